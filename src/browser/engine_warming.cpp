#include "browser/engine_warming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include "browser/browser_view.h"
#include "browser/engine_loader.h"
#include "browser/graphics_sharing.h"

namespace browser {

Q_LOGGING_CATEGORY(lcWarming, "tovrin.warming", QtWarningMsg)

namespace {

qint64 nowNs() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.nsecsElapsed();
}

void runEntry(const char* name) {
    if (auto step = reinterpret_cast<EngineStepFunction>(engineEntry(name))) step();
}

}  // namespace

EngineWarming::EngineWarming() {
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &EngineWarming::endWithTheApplication);
}

// A spare view is a window: it must go while the application object still exists, as a closed
// browser window does. A load still under way on the worker thread is waited for.
void EngineWarming::endWithTheApplication() {
    if (m_worker) m_worker->wait();
    letGo();
}

EngineWarming& EngineWarming::instance() {
    static EngineWarming warming;
    return warming;
}

void EngineWarming::warm() {
    if (m_warmth != EngineWarmth::Cold || m_failed) return;
    setWarmth(EngineWarmth::Warming);
    scheduleNext();
}

void EngineWarming::letGo() {
    if (m_warmth != EngineWarmth::Warming && m_warmth != EngineWarmth::Ready) return;
    // A step under way on the worker thread finishes; the steps after it wait for the next warm().
    if (m_next == Step::Done) m_next = Step::SpareView;
    runEntry(kDropSpareViewSymbol);
    setWarmth(EngineWarmth::Cold);
    qCDebug(lcWarming) << "let go";
}

void EngineWarming::windowBuilt() { setWarmth(EngineWarmth::InUse); }

void EngineWarming::setWarmth(EngineWarmth warmth) {
    if (m_warmth == warmth) return;
    m_warmth = warmth;
    emit warmthChanged(warmth);
}

// One step at each turn of the event loop, after the input and paints waiting there.
void EngineWarming::scheduleNext() {
    if (m_scheduled) return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        runStep();
    });
}

void EngineWarming::runStep() {
    if (m_warmth != EngineWarmth::Warming) return;
    const qint64 started = nowNs();
    switch (m_next) {
        case Step::SharedContext:
            ensureSharedGraphicsContext();
            m_next = Step::LoadModule;
            stepDone("shared graphics context", started);
            break;
        case Step::LoadModule:
            loadModuleInBackground();
            return;  // goes on when the worker thread is done
        case Step::Profile:
            chooseEngineDrawing();
            runEntry(kPrepareProfileSymbol);
            m_next = Step::SpareView;
            stepDone("profile (Chromium's start)", started);
            break;
        case Step::SpareView:
            runEntry(kStartSpareViewSymbol);
            m_next = Step::Done;
            stepDone("spare view", started);
            break;
        case Step::Done:
            break;
    }
    if (m_next == Step::Done) {
        setWarmth(EngineWarmth::Ready);
    } else {
        scheduleNext();
    }
}

// Loading the module maps Qt WebEngine and Chromium and runs their initializers: the longest
// step, and one that needs no UI thread.
void EngineWarming::loadModuleInBackground() {
    if (m_worker) return;  // warmed again while the load of an earlier warming runs
    const qint64 started = nowNs();
    QThread* worker = QThread::create([] { loadEngineModule(); });
    m_worker = worker;
    connect(worker, &QThread::finished, this, [this, worker, started] {
        worker->deleteLater();
        m_worker = nullptr;
        if (!engineModuleLoaded()) {
            m_failed = true;  // the window reports it when it is built
            if (m_warmth == EngineWarmth::Warming) setWarmth(EngineWarmth::Cold);
            return;
        }
        m_next = Step::Profile;
        stepDone("module load (worker thread)", started);
        if (m_warmth == EngineWarmth::Warming) scheduleNext();
    });
    worker->start(QThread::LowPriority);
}

void EngineWarming::stepDone(const char* name, qint64 startedNs) {
    qCDebug(lcWarming).nospace() << name << ": " << (nowNs() - startedNs) / 1000000.0 << " ms";
}

}  // namespace browser
