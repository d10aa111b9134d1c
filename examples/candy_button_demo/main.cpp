// The candy button demo: a form from Qt Designer with candy buttons of several styles and
// schemes, and a line that reports their signals.
//   candy_button_demo                   shows the window
//   candy_button_demo --selftest FILE   clicks every button as a mouse would, saves the
//                                       window as a PNG and exits: 0 when every click was
//                                       reported
//   candy_button_demo --print-events    also prints each button's place in the window and
//                                       every reported event on standard output
#include <tovrin/candy_button_widget.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QMouseEvent>
#include <QTextStream>

#include "demo_window.h"

namespace {

void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButtons buttons) {
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent event(type, centre, widget->mapToGlobal(centre), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

bool clickReported(DemoWindow& window, tovrin::CandyButtonWidget* button) {
    sendMouse(button, QEvent::MouseButtonPress, Qt::LeftButton);
    sendMouse(button, QEvent::MouseButtonRelease, Qt::NoButton);
    QApplication::processEvents();
    const QString expected = button->text() + QStringLiteral(": clicked");
    if (window.lastEvent().startsWith(expected)) {
        return true;
    }
    QTextStream(stderr) << "no click reported for \"" << button->text() << "\": \""
                        << window.lastEvent() << "\"\n";
    return false;
}

int runSelfTest(DemoWindow& window, const QString& screenshotFile) {
    QApplication::processEvents();
    bool allReported = !window.candyButtons().isEmpty();
    for (tovrin::CandyButtonWidget* button : window.candyButtons()) {
        allReported = clickReported(window, button) && allReported;
    }
    if (!window.grab().save(screenshotFile, "PNG")) {
        QTextStream(stderr) << "cannot write " << screenshotFile << "\n";
        return 1;
    }
    return allReported ? 0 : 1;
}

// "button NAME: x y width height" in window coordinates, then each event as it is reported.
void printEvents(DemoWindow& window) {
    for (tovrin::CandyButtonWidget* button : window.candyButtons()) {
        const QRect place(button->mapTo(&window, QPoint(0, 0)), button->size());
        QTextStream(stdout) << "button " << button->text() << ": " << place.x() << ' ' << place.y()
                            << ' ' << place.width() << ' ' << place.height() << Qt::endl;
    }
    QObject::connect(&window, &DemoWindow::eventReported, &window,
                     [](const QString& event) { QTextStream(stdout) << event << Qt::endl; });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption selfTest(
        QStringLiteral("selftest"),
        QStringLiteral("Clicks every candy button, saves the window to <file> and exits."),
        QStringLiteral("file"));
    parser.addOption(selfTest);
    const QCommandLineOption print(
        QStringLiteral("print-events"),
        QStringLiteral("Prints where each button is and every event on standard output."));
    parser.addOption(print);
    parser.process(app);

    DemoWindow window;
    window.show();
    if (parser.isSet(print)) {
        QApplication::processEvents();
        printEvents(window);
    }
    if (parser.isSet(selfTest)) {
        return runSelfTest(window, parser.value(selfTest));
    }
    return app.exec();
}
