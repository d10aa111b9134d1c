// Opens the browser window as the launcher does (show(), then navigate()), waits for the page named
// on the command line and prints the milliseconds from the start of main to its loadFinished.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "browser/browser_view.h"
#include "browser/browser_window.h"

namespace {

class LoadWatcher : public QObject {
    Q_OBJECT
  public:
    explicit LoadWatcher(const QElapsedTimer& timer) : m_timer(timer) {}

  public slots:
    void loadFinished(bool ok) {
        std::printf("%lld\n", static_cast<long long>(m_timer.elapsed()));
        std::fflush(stdout);
        QCoreApplication::exit(ok ? 0 : 1);
    }

  private:
    const QElapsedTimer& m_timer;
};

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer timer;
    timer.start();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s URL\n", argv[0]);
        return 2;
    }
    browser::prepareEnvironment();
    QApplication app(argc, argv);
    browser::BrowserWindow& form = browser::BrowserWindow::instance();
    form.show();
    browser::BrowserView* browserView = form.browserView();
    if (!browserView) return 1;
    LoadWatcher watcher(timer);
    QObject::connect(browserView->widget(), SIGNAL(loadFinished(bool)), &watcher,
                     SLOT(loadFinished(bool)));
    form.navigate(QString::fromLocal8Bit(argv[1]));
    return app.exec();
}

#include "first_page_probe.moc"
