#pragma once
// Warming: the engine made ready before the first browser window asks for it, so that the click
// that opens the first page does not wait for it. The steps run one at a time, each at a turn
// of the event loop, so that input and painting go on between them: the shared graphics context,
// the module's load (on a worker thread), the profile (which starts Chromium), then a spare view
// whose page starts a renderer process. The first window adopts the spare view.
#include <QLoggingCategory>
#include <QObject>
#include <QString>

class QThread;

namespace browser {

// QT_LOGGING_RULES="tovrin.warming.debug=true" prints what each step of warming and of the first
// window cost.
Q_DECLARE_LOGGING_CATEGORY(lcWarming)

enum class EngineWarmth {
    Cold,     // nothing warmed (or let go again)
    Warming,  // steps under way
    Ready,    // every step done: a spare view waits for the first window
    InUse,    // a browser window was built; warming has nothing more to do
};

class EngineWarming : public QObject {
    Q_OBJECT
  public:
    static EngineWarming& instance();

    // Starts the steps not done yet; returns at once. Nothing when warming, ready or in use.
    void warm();
    // Lets a warmed engine go: the spare view and its renderer process end. The module and the
    // Chromium it started stay: a loaded Chromium can be neither unloaded nor started again.
    void letGo();
    // A browser window is being built: it takes what is ready, and warming stops.
    void windowBuilt();

    EngineWarmth warmth() const { return m_warmth; }

  signals:
    void warmthChanged(browser::EngineWarmth warmth);

  private:
    enum class Step { SharedContext, LoadModule, Profile, SpareView, Done };

    EngineWarming();
    void endWithTheApplication();
    void setWarmth(EngineWarmth warmth);
    void scheduleNext();
    void runStep();
    void loadModuleInBackground();
    void stepDone(const char* name, qint64 startedNs);

    EngineWarmth m_warmth = EngineWarmth::Cold;
    Step m_next = Step::SharedContext;
    bool m_scheduled = false;
    QThread* m_worker = nullptr;  // while the module's load runs
    bool m_failed = false;        // the module cannot be loaded: nothing to warm
};

}  // namespace browser
