// A bare Qt WebEngine program: one view, the page named on the command line; prints the
// milliseconds from the start of main to loadFinished and exits. The baseline for
// browser_first_page.sh.
#include <QApplication>
#include <QElapsedTimer>
#include <QUrl>
#include <QWebEngineView>
#include <cstdio>

int main(int argc, char** argv) {
    QElapsedTimer timer;
    timer.start();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s URL\n", argv[0]);
        return 2;
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWebEngineView view;
    view.resize(312, 206);
    QObject::connect(&view, &QWebEngineView::loadFinished, [&timer](bool ok) {
        std::printf("%lld\n", static_cast<long long>(timer.elapsed()));
        std::fflush(stdout);
        QCoreApplication::exit(ok ? 0 : 1);
    });
    view.show();
    view.load(QUrl(QString::fromLocal8Bit(argv[1])));
    return app.exec();
}
