// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show a window
// as large as the launcher's main window (client area 545 × 426 pixels). It reports its first
// painted frame with the launcher's own reporter and exits.
#include <QApplication>
#include <QWidget>

#include "../src/launcher/first_paint_report.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(545, 426);
    new launcher::startup::FirstPaintReporter(&window);
    window.show();
    return app.exec();
}
