// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show a window
// as large as the launcher's main window (client area 545 × 426 pixels). It reports its first
// painted frame with the launcher's own reporter and exits; with TOVRIN_REPORT_FIRST_PAINT=1 it
// marks the phases it shares with the launcher.
//
// With --text the window also shows a line of Latin and Chinese text, so that the cost of Qt's
// font system (font database, CJK fallback, shaping) can be told apart from the launcher's own.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "../src/launcher/first_paint_report.h"

int main(int argc, char** argv) {
    using launcher::startup::markPhase;
    // The launcher's phases that a bare window has too, for the side-by-side breakdown.
    markPhase("loaded");
    QApplication app(argc, argv);
    markPhase("qt-application");
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(545, 426);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* label =
            new QLabel(QString::fromUtf8("163邮箱 QQ工具箱 优酷视频 酷狗音乐 webQQ"), &window);
        label->move(20, 20);
    }
    new launcher::startup::FirstPaintReporter(&window);
    window.show();
    markPhase("shown");
    return app.exec();
}
