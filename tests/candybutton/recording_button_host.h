#pragma once
// A CandyButtonHost for tests: records, in one sequence, what the button tells its host —
// property notifications ("notify:Caption", "notify:m_ColorScheme"), the state of each paint
// ("paint:3"), window region changes ("region:set" / "region:none"), pointer settings
// ("pointer:99") and events
// ("event:MouseDown(1,0,0,0)"), and error reports of the platform services
// ("messagebox:Error in CandyButton.sc_Subclass"). The host owns a registered window that the
// button may intercept.
#include <QString>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "candybutton/candy_button_host.h"
#include "forms/services.h"
#include "forms/window_registry.h"

namespace candy::testing {

// A window of our own, registered with the forms layer; messages that reach its end do
// nothing.
class FakeWindow : public forms::WindowTarget {
  public:
    FakeWindow() : handle(forms::registerWindow(this)) {}
    ~FakeWindow() override { forms::unregisterWindow(handle); }
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;
    forms::LRESULT defaultProc(forms::UINT, forms::WPARAM, forms::LPARAM) override { return 0; }
    const forms::HWND handle;
};

class RecordingButtonHost : public CandyButtonHost,
                            private forms::MessageBoxService,
                            private forms::EventLog {
  public:
    RecordingButtonHost()
        : m_previousBoxes(forms::setMessageBoxes(this)), m_previousLog(forms::setEventLog(this)) {}
    ~RecordingButtonHost() override {
        forms::setMessageBoxes(m_previousBoxes);
        forms::setEventLog(m_previousLog);
    }
    RecordingButtonHost(const RecordingButtonHost&) = delete;
    RecordingButtonHost& operator=(const RecordingButtonHost&) = delete;

    // Ambient and container settings the test may change; the host's getters answer them.
    struct Settings {
        bool userMode = true;
        QString extenderName = QStringLiteral("CandyButton1");
        FontDesc ambientFont{QStringLiteral("SimSun"), 9.0, 400, 134, false, false, false};
        std::optional<ColorValue> parentBackColor = kSystemButtonFace;
        double scaleWidth = 89;
        double scaleHeight = 33;
        double devicePixelRatio = 1.0;
    };
    Settings settings;
    FakeWindow ownWindow;
    forms::HWND window = ownWindow.handle;
    // Runs inside the mouseMove event; may change it.
    std::function<void(MouseEventArgs&)> onMouseMove;

    std::vector<std::string> log;
    std::optional<QRegion> lastRegion;
    QImage lastFace;

    void clear() { log.clear(); }

    // Only the entries that start with `prefix` (for example "paint:").
    std::vector<std::string> entries(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : log) {
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        }
        return out;
    }

    void propertyChanged(CandyProperty property) override {
        log.push_back("notify:" + notificationName(property));
    }
    FontDesc ambientFont() const override { return settings.ambientFont; }
    bool userMode() const override { return settings.userMode; }
    QString extenderName() const override { return settings.extenderName; }
    std::optional<ColorValue> parentBackColor() const override { return settings.parentBackColor; }
    forms::HWND windowHandle() const override { return window; }
    void setMousePointer(int pointer) override {
        log.push_back("pointer:" + std::to_string(pointer));
    }
    void facePublished(const QImage& face) override { lastFace = face; }
    void faceRendering(std::int32_t state) override {
        log.push_back("paint:" + std::to_string(state));
    }
    double scaleWidth() const override { return settings.scaleWidth; }
    double scaleHeight() const override { return settings.scaleHeight; }
    double devicePixelRatio() const override { return settings.devicePixelRatio; }
    void setWindowRegion(const std::optional<QRegion>& region, bool redraw) override {
        lastRegion = region;
        log.push_back(std::string(region ? "region:set" : "region:none") +
                      (redraw ? "" : ":noredraw"));
    }

    void clicked() override { log.push_back("event:Click"); }
    void doubleClicked() override { log.push_back("event:DblClick"); }
    void mouseDown(MouseEventArgs& e) override {
        log.push_back(mouseEvent("MouseDown", e.button, e.modifiers, e.x, e.y));
    }
    void mouseMove(MouseEventArgs& e) override {
        log.push_back(mouseEvent("MouseMove", e.button, e.modifiers, e.x, e.y));
        if (onMouseMove) onMouseMove(e);
    }
    void mouseUp(MouseEventArgs& e) override {
        log.push_back(mouseEvent("MouseUp", e.button, e.modifiers, e.x, e.y));
    }
    void mouseEnter() override { log.push_back("event:MouseEnter"); }
    void mouseLeave() override { log.push_back("event:MouseLeave"); }
    void status(const QString& s) override {
        log.push_back("event:Status(" + s.toStdString() + ")");
    }

    void show(const std::string&, const std::string& caption, forms::MessageIcon) override {
        log.push_back("messagebox:" + caption);
    }
    void error(const std::string&) override {}

    // The property as a property browser knows it: the stored name, or for the face colours,
    // the scheme and the border brightness the name of the member behind them.
    static std::string notificationName(CandyProperty property) {
        switch (property) {
            case CandyProperty::Caption:
                return "Caption";
            case CandyProperty::Font:
                return "Font";
            case CandyProperty::ForeColor:
                return "ForeColor";
            case CandyProperty::Picture:
                return "Picture";
            case CandyProperty::PictureAlignment:
                return "PictureAlignment";
            case CandyProperty::Style:
                return "Style";
            case CandyProperty::Checked:
                return "Checked";
            case CandyProperty::ColorScheme:
                return "m_ColorScheme";
            case CandyProperty::ColorButtonUp:
                return "m_ColorButtonUp";
            case CandyProperty::ColorButtonHover:
                return "m_ColorButtonHover";
            case CandyProperty::ColorButtonDown:
                return "m_ColorButtonDown";
            case CandyProperty::ColorBright:
                return "m_ColorBright";
            case CandyProperty::BorderBrightness:
                return "m_BorderBrightness";
        }
        return "?";
    }

    static std::string mouseEvent(const char* name, short b, short s, float x, float y) {
        std::ostringstream out;
        out << "event:" << name << '(' << b << ',' << s << ',' << x << ',' << y << ')';
        return out.str();
    }

  private:
    forms::MessageBoxService* m_previousBoxes;
    forms::EventLog* m_previousLog;
};

}  // namespace candy::testing
