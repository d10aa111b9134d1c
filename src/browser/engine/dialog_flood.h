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
    void closed(qint64 nowMs) { m_lastClosedMs = nowMs; }

    // The user chose to stop the page's dialogs; they stay stopped until the page changes.
    void stop() { m_stopped = true; }
    bool stopped() const { return m_stopped; }
    // A new document: it starts with a clean slate.
    void reset() { *this = DialogFlood(); }

  private:
    std::optional<qint64> m_lastClosedMs;
    int m_quickInARow = 0;
    bool m_stopped = false;
};

}  // namespace browser
