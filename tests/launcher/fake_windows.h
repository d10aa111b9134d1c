#pragma once
// A browser window modelled by its state alone (not open, normal, maximized, minimized), with
// the sizing rule of the real one, and an About window that counts what it was asked.
#include <QString>
#include <exception>
#include <optional>
#include <stdexcept>

#include "forms/form.h"
#include "launcher/action_targets.h"

namespace launcher::testing {

enum class BrowserState { NotOpen, Normal, Maximized, Minimized };

class FakeBrowser : public BrowserTarget {
  public:
    static constexpr int kDesignWidth = 4800;  // outer size of a newly opened window
    static constexpr int kDesignHeight = 3500;

    BrowserState state = BrowserState::NotOpen;
    int width = 0;
    int height = 0;
    QString page;
    int windowsBuilt = 0;
    // Makes the named step fail ("Show", "Maximize", "Navigate"): with `stepFailure` when
    // set, else with a generic runtime error.
    std::optional<QString> failingStep;
    std::exception_ptr stepFailure;

    void show() override {
        fail("Show");
        if (state == BrowserState::NotOpen) {
            state = BrowserState::Normal;
            width = kDesignWidth;
            height = kDesignHeight;
            page.clear();
            ++windowsBuilt;
        }
    }
    void maximize() override {
        fail("Maximize");
        requireOpen();
        state = BrowserState::Maximized;
    }
    void setOuterWidth(int twips) override {
        requireSizable();
        width = twips;
    }
    void setOuterHeight(int twips) override {
        requireSizable();
        height = twips;
    }
    void navigate(const QString& address) override {
        fail("Navigate");
        requireOpen();
        page = address;
    }
    // The user's close box.
    void close() {
        state = BrowserState::NotOpen;
        page.clear();
    }

  private:
    void fail(const char* step) const {
        if (failingStep != QLatin1String(step)) return;
        if (stepFailure) std::rethrow_exception(stepFailure);
        throw std::runtime_error("step failed");
    }
    void requireOpen() const {
        if (state == BrowserState::NotOpen) throw std::logic_error("browser window not open");
    }
    void requireSizable() const {
        requireOpen();
        if (state == BrowserState::Maximized || state == BrowserState::Minimized) {
            throw forms::InvalidStateError("cannot size a maximized or minimized window");
        }
    }
};

class FakeAbout : public AboutTarget {
  public:
    void show() override { ++shows; }
    int shows = 0;
};

}  // namespace launcher::testing
