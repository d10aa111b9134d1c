// What Qt tells a widget program on a Wayland desktop, one line at a time on standard output:
// the events that reach a top-level widget and its QWindow, the screens' and the window's
// signals, the device pixel ratio each paint sees, the focus, and what became of
// XDG_ACTIVATION_TOKEN. The Wayland tests read it to learn how Qt follows a change of the
// output's scale and how it activates a window; it uses Qt's public API only, as the program
// must.
//
// Usage: wayland_qt_probe [--title TITLE]
// Standard input takes commands, one a line:
//   activate        QWidget::activateWindow() (QWindow::requestActivate())
//   raise           QWidget::raise()
//   maximize, minimize, normal   showMaximized(), showMinimized(), showNormal()
//   open-second     shows a second window titled "TITLE second"
//   activate-second activateWindow() on the second window
//   token TOKEN     sets XDG_ACTIVATION_TOKEN in the running program's environment
//   state           prints the window's device pixel ratio, screen and focus
//   update          schedules a repaint
//   hide-show       hides and shows the window again
//   recreate        hides the window, destroys its platform window and shows it again
//   quit            ends the program
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QMetaEnum>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>
#include <iostream>

namespace {

QElapsedTimer probeClock;

void report(const QString& line) {
    std::cout << probeClock.elapsed() << ' ' << line.toStdString() << std::endl;
}

QString eventName(QEvent::Type type) {
    const char* key = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    return key ? QString::fromLatin1(key) : QString::number(type);
}

// Events that come by the hundred and say nothing about screens or focus.
bool isNoise(QEvent::Type type) {
    switch (type) {
        case QEvent::Timer:
        case QEvent::MetaCall:
        case QEvent::MouseMove:
        case QEvent::HoverMove:
        case QEvent::DeferredDelete:
        case QEvent::UpdateLater:
            return true;
        default:
            return false;
    }
}

QString tokenState() {
    return qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN")
               ? QStringLiteral("XDG_ACTIVATION_TOKEN=%1")
                     .arg(qEnvironmentVariable("XDG_ACTIVATION_TOKEN"))
               : QStringLiteral("XDG_ACTIVATION_TOKEN unset");
}

class ProbeWindow : public QWidget {
  public:
    ProbeWindow() { resize(300, 200); }

    QString state() const {
        const QWindow* window = windowHandle();
        return QStringLiteral(
                   "state widget-dpr=%1 window-dpr=%2 screen=%3 screen-dpr=%4 "
                   "active=%5 focus-window=%6 %7 size=%8x%9 window-state=%10")
            .arg(devicePixelRatioF())
            .arg(window ? window->devicePixelRatio() : 0)
            .arg(screen() ? screen()->name() : QString())
            .arg(screen() ? screen()->devicePixelRatio() : 0)
            .arg(isActiveWindow())
            .arg(QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->title()
                                                : QStringLiteral("none"))
            .arg(tokenState())
            .arg(width())
            .arg(height())
            .arg(int(windowState()));
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x20, 0x80, 0x40));
        // A diagonal and a circle show at a glance whether the picture is sharp at the
        // output's scale or pixel-doubled.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawLine(0, 0, width(), height());
        painter.drawEllipse(QPointF(width() / 2.0, height() / 2.0), 60, 60);
        report(QStringLiteral("paint rect=%1x%2 painter-dpr=%3 widget-dpr=%4 window-dpr=%5")
                   .arg(event->rect().width())
                   .arg(event->rect().height())
                   .arg(painter.device()->devicePixelRatioF())
                   .arg(devicePixelRatioF())
                   .arg(windowHandle()->devicePixelRatio()));
    }
};

// Reports every event of interest that reaches the probe's widget or its QWindow.
class EventReporter : public QObject {
  public:
    EventReporter(QWidget* widget) : m_widget(widget) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool isWidget = watched == m_widget;
        const bool isWindow = watched == m_widget->windowHandle();
        if ((isWidget || isWindow) && !isNoise(event->type())) {
            report(QStringLiteral("event %1 %2 widget-dpr=%3 window-dpr=%4")
                       .arg(isWidget ? QStringLiteral("widget") : QStringLiteral("window"),
                            eventName(event->type()))
                       .arg(m_widget->devicePixelRatioF())
                       .arg(m_widget->windowHandle() ? m_widget->windowHandle()->devicePixelRatio()
                                                     : 0));
        }
        return false;
    }

  private:
    QWidget* m_widget;
};

void watchScreen(QScreen* screen) {
    const QString name = screen->name();
    QObject::connect(screen, &QScreen::geometryChanged, [name](const QRect& r) {
        report(QStringLiteral("screen %1 geometryChanged %2x%3")
                   .arg(name)
                   .arg(r.width())
                   .arg(r.height()));
    });
    QObject::connect(screen, &QScreen::availableGeometryChanged, [name](const QRect& r) {
        report(QStringLiteral("screen %1 availableGeometryChanged %2x%3")
                   .arg(name)
                   .arg(r.width())
                   .arg(r.height()));
    });
    QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, [name](qreal dpi) {
        report(QStringLiteral("screen %1 logicalDotsPerInchChanged %2").arg(name).arg(dpi));
    });
    QObject::connect(screen, &QScreen::physicalDotsPerInchChanged, [name](qreal dpi) {
        report(QStringLiteral("screen %1 physicalDotsPerInchChanged %2").arg(name).arg(dpi));
    });
    QObject::connect(screen, &QScreen::physicalSizeChanged, [name](const QSizeF& size) {
        report(QStringLiteral("screen %1 physicalSizeChanged %2x%3")
                   .arg(name)
                   .arg(size.width())
                   .arg(size.height()));
    });
    QObject::connect(screen, &QScreen::virtualGeometryChanged, [name](const QRect& r) {
        report(QStringLiteral("screen %1 virtualGeometryChanged %2x%3")
                   .arg(name)
                   .arg(r.width())
                   .arg(r.height()));
    });
    QObject::connect(screen, &QScreen::refreshRateChanged, [name](qreal rate) {
        report(QStringLiteral("screen %1 refreshRateChanged %2").arg(name).arg(rate));
    });
    report(QStringLiteral("screen %1 dpr=%2 logical-dpi=%3 geometry=%4x%5")
               .arg(name)
               .arg(screen->devicePixelRatio())
               .arg(screen->logicalDotsPerInch())
               .arg(screen->geometry().width())
               .arg(screen->geometry().height()));
}

// A second top-level window of the same program, for activation between its own windows.
QWidget& secondWindow(const ProbeWindow& first) {
    static QWidget second;
    if (second.windowTitle().isEmpty()) {
        second.setWindowTitle(first.windowTitle() + QStringLiteral(" second"));
        second.resize(200, 120);
    }
    return second;
}

void runCommand(ProbeWindow& window, const QString& line) {
    const QString command = line.section(' ', 0, 0);
    const QString argument = line.section(' ', 1);
    if (command == QLatin1String("activate")) {
        window.activateWindow();
    } else if (command == QLatin1String("open-second")) {
        secondWindow(window).show();
    } else if (command == QLatin1String("activate-second")) {
        secondWindow(window).activateWindow();
    } else if (command == QLatin1String("raise")) {
        window.raise();
    } else if (command == QLatin1String("maximize")) {
        window.showMaximized();
    } else if (command == QLatin1String("minimize")) {
        window.showMinimized();
    } else if (command == QLatin1String("normal")) {
        window.showNormal();
    } else if (command == QLatin1String("token")) {
        qputenv("XDG_ACTIVATION_TOKEN", argument.toUtf8());
    } else if (command == QLatin1String("update")) {
        window.update();
    } else if (command == QLatin1String("hide-show")) {
        window.hide();
        window.show();
    } else if (command == QLatin1String("recreate")) {
        // A new platform window reads the screen's scale afresh.
        window.hide();
        window.windowHandle()->destroy();
        window.show();
    } else if (command == QLatin1String("quit")) {
        QCoreApplication::quit();
        return;
    } else if (command != QLatin1String("state")) {
        report(QStringLiteral("unknown command %1").arg(command));
        return;
    }
    report(QStringLiteral("done %1; ").arg(command) + window.state());
}

}  // namespace

int main(int argc, char** argv) {
    probeClock.start();
    report(QStringLiteral("start ") + tokenState());
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("title"), QStringLiteral("window title"),
                      QStringLiteral("title"), QStringLiteral("wayland qt probe")});
    parser.process(app);
    report(QStringLiteral("platform %1 app-dpr=%2")
               .arg(QGuiApplication::platformName())
               .arg(app.devicePixelRatio()));

    for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
    QObject::connect(&app, &QGuiApplication::screenAdded, [](QScreen* screen) {
        report(QStringLiteral("screenAdded %1").arg(screen->name()));
        watchScreen(screen);
    });
    QObject::connect(&app, &QGuiApplication::screenRemoved, [](QScreen* screen) {
        report(QStringLiteral("screenRemoved %1").arg(screen->name()));
    });
    QObject::connect(&app, &QGuiApplication::primaryScreenChanged, [](QScreen* screen) {
        report(QStringLiteral("primaryScreenChanged %1").arg(screen ? screen->name() : QString()));
    });
    QObject::connect(&app, &QGuiApplication::focusWindowChanged, [](QWindow* window) {
        report(QStringLiteral("focusWindowChanged %1")
                   .arg(window ? window->title() : QStringLiteral("none")));
    });

    ProbeWindow window;
    window.setWindowTitle(parser.value(QStringLiteral("title")));
    EventReporter reporter(&window);
    app.installEventFilter(&reporter);
    window.show();
    QObject::connect(window.windowHandle(), &QWindow::screenChanged, [](QScreen* screen) {
        report(QStringLiteral("window screenChanged %1").arg(screen ? screen->name() : QString()));
    });
    report(QStringLiteral("shown; ") + window.state());

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&window, &input, &pending] {
        // Read what is there without a stream buffer, which would hide further lines from
        // the notifier.
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, count);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            runCommand(window, QString::fromUtf8(pending.left(end)).trimmed());
        }
    });
    return app.exec();
}
