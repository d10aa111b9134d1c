#pragma once
// A page that shows dialog after dialog (alert() in a loop) must not hold the user: after a few
// in quick succession the next one offers to stop the page from showing more, as browsers do.
#include <QtGlobal>
#include <optional>

namespace browser {

class DialogFlood {
  public:
    // A dialog that opens within this time of the previous one closing follows it quickly.
    static constexpr qint64 kQuickGapMs = 1000;
    // The dialog that makes this many in quick succession offers the choice.
    static constexpr int kOfferAfter = 3;

    // A dialog is about to open at `nowMs` (any monotonic clock): whether it offers the choice.
    bool opening(qint64 nowMs);
    void closed(qint64 nowMs) { lastClosedMs_ = nowMs; }

    // The user chose to stop the page's dialogs; they stay stopped until the page changes.
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }
    // A new document: it starts with a clean slate.
    void reset() { *this = DialogFlood(); }

  private:
    std::optional<qint64> lastClosedMs_;
    int quickInARow_ = 0;
    bool stopped_ = false;
};

}  // namespace browser
