// Tovrin综合应用: the launcher's entry point.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "forms/desktop_opener.h"
#include "forms/event_edge.h"
#include "launcher/about_window.h"
#include "launcher/command_line.h"
#include "launcher/design_error.h"
#include "launcher/design_export.h"
#include "launcher/design_file.h"
#include "launcher/first_paint_report.h"
#include "launcher/font_setup.h"
#include "launcher/launch_executor.h"
#include "launcher/main_window.h"
#include "launcher/qt_translations.h"
#include "launcher/screenshot.h"
#include "launcher/single_instance.h"
#include "launcher/user_design.h"
#include "launcher/version_info.h"
#include "launcher/window_activation.h"
#ifdef TOVRIN_WITH_BROWSER
#include "browser/browser_window.h"
#include "launcher/browser_window_target.h"
#include "launcher/page_warming.h"
#include "launcher/warming_hookup.h"
#endif

namespace {

using launcher::CommandLine;

// Through stdio: the iostreams would cost every start their set-up, for a few lines that most
// starts never write.
void say(std::FILE* stream, const std::string& text) { std::fputs(text.c_str(), stream); }

void setApplicationInfo() {
    QCoreApplication::setApplicationName(QStringLiteral("tovrin"));
    QCoreApplication::setOrganizationName(QString::fromUtf8(launcher::kVersionInfo.companyName));
    QCoreApplication::setApplicationVersion(
        QString::fromUtf8(launcher::kVersionInfo.productVersion));
    // Ties the windows to the installed desktop entry (the Wayland app id, task switchers).
    QGuiApplication::setDesktopFileName(QStringLiteral(TOVRIN_APP_ID));
}

// The designs a start uses; problems with the user's files go to standard error.
launcher::StartDesigns loadDesigns() {
    launcher::StartDesigns designs = launcher::loadStartDesigns();
    launcher::printDesignProblems(designs.problems);
    return designs;
}

int takeScreenshot(const std::string& file) {
    const QImage picture = launcher::drawMainWindow(loadDesigns().main);
    const QString path = QString::fromLocal8Bit(file.c_str());
    if (!picture.save(path, "PNG")) {
        say(stderr, "tovrin: cannot write " + file + "\n");
        return 1;
    }
    return 0;
}

#ifndef TOVRIN_WITH_BROWSER
// Built without the browser window: browser pages go to the desktop's own browser.
class ExternalBrowser : public launcher::BrowserTarget {
  public:
    void show() override {}
    void maximize() override {}
    void setOuterWidth(int) override {}
    void setOuterHeight(int) override {}
    void navigate(const QString& address) override { forms::openExternally(address); }
};
#endif

int exportDesign(const std::string& directory) {
    launcher::exportDesign(QString::fromLocal8Bit(directory.c_str()));
    say(stdout, "tovrin: the built-in design is in " + directory + "\n");
    return 0;
}

// Off screen nobody could dismiss a message box, so there standard error says it all.
bool onDesktop() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// A later start in this session asked for the main window: restore it if minimized and bring
// it to the front, with the start's activation token where it had one.
void bringForward(QWidget& window, const QByteArray& activationToken) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    launcher::activateWindow(window, activationToken);
}

int runLauncher(QApplication& app, launcher::SingleInstance& instance) {
    const launcher::StartDesigns designs = loadDesigns();
    launcher::startup::markPhase("design-data-and-pictures");
    const launcher::MainWindowDesign& mainDesign = designs.main;
    launcher::AboutWindow about(designs.about);
    QApplication::setWindowIcon(mainDesign.window.icon);
#ifdef TOVRIN_WITH_BROWSER
    launcher::BrowserWindowTarget browser;
    // The engine is warmed while the pointer rests on a page button (page_warming.h).
    launcher::BrowserEngineWarming engine;
    launcher::QtWarmingTimers warmingTimers;
    launcher::PageWarmer warmer(warmingTimers, engine);
    warmingTimers.setWarmer(&warmer);
#else
    ExternalBrowser browser;
#endif
    launcher::LaunchExecutor executor(browser, about);
    launcher::startup::markPhase("about-window-and-actions");
    const auto newMainWindow = [&] {
        auto* window =
            new launcher::MainWindow(mainDesign, [&](const launcher::LaunchAction& action) {
#ifdef TOVRIN_WITH_BROWSER
                if (launcher::opensBrowserPage(action)) {
                    warmer.handle(launcher::WarmingEvent::PageOpened);
                }
#endif
                executor.run(action);
            });
#ifdef TOVRIN_WITH_BROWSER
        launcher::watchPageButtons(*window, mainDesign, warmer);
#endif
        return window;
    };
    QPointer<launcher::MainWindow> mainWindow = newMainWindow();
    launcher::startup::markPhase("main-window-and-buttons");
    // While the browser or About window keeps the process alive, a closed main window is built
    // again.
    QObject::connect(&instance, &launcher::SingleInstance::activationRequested, &app,
                     forms::guardedCallback("second start", [&](const QByteArray& activationToken) {
                         if (!mainWindow) {
                             mainWindow = newMainWindow();
                             mainWindow->open();
                         }
                         bringForward(*mainWindow, activationToken);
                     }));
    // For the start-up benchmark: report the first painted frame of the main window and quit.
    if (launcher::startup::reportingFirstPaint()) {
        new launcher::startup::FirstPaintReporter(mainWindow);
    }
    mainWindow->open();
    launcher::startup::markPhase("shown");
    if (!designs.problems.empty() && onDesktop()) {
        QTimer::singleShot(0, mainWindow, forms::guardedCallback("design problems", [&designs] {
                               launcher::showDesignProblems(designs.problems);
                           }));
    }
    // The process ends when the last of the main, browser and About windows is closed.
    app.setQuitOnLastWindowClosed(true);
    return app.exec();
}

// Another launcher runs in this session: it shows its main window, and this start ends.
int handOver(launcher::SingleInstance& instance) {
    if (instance.handOver(launcher::kHandOverWaitMilliseconds, qgetenv("XDG_ACTIVATION_TOKEN"))) {
        return 0;
    }
    say(stderr, "tovrin: a launcher already runs in this session but does not answer\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    launcher::startup::markPhase("loaded");
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const CommandLine command = launcher::parseCommandLine(arguments);
    switch (command.mode) {
        case CommandLine::Mode::Version:
            say(stdout, launcher::versionText());
            return 0;
        case CommandLine::Mode::Help:
            say(stdout, launcher::helpText("tovrin"));
            return 0;
        case CommandLine::Mode::Invalid:
            say(stderr, "tovrin: " + command.error + "\n" + launcher::helpText("tovrin"));
            return 2;
        case CommandLine::Mode::Screenshot:
        case CommandLine::Mode::ExportDesign:
            qputenv("QT_QPA_PLATFORM", "offscreen");
            break;
        case CommandLine::Mode::Run:
            break;
    }
    if (!launcher::haveDisplay()) {
        say(stderr, std::string("tovrin: ") + launcher::kNoDisplayMessage + "\n");
        return 1;
    }
#ifdef TOVRIN_WITH_BROWSER
    browser::prepareEnvironment();
#endif
    // Before the application object: the fonts are set up while Qt connects to the display.
    const launcher::FontSetupInBackground fontSetup;
    QApplication app(argc, argv);
    setApplicationInfo();
    launcher::startup::markPhase("qt-application");
    launcher::useChineseQtTexts(app);
    launcher::startup::markPhase("qt-texts");
    try {
        if (command.mode == CommandLine::Mode::Screenshot) {
            return takeScreenshot(command.screenshotFile);
        }
        if (command.mode == CommandLine::Mode::ExportDesign) {
            return exportDesign(command.exportDirectory);
        }
        launcher::SingleInstance instance(launcher::sessionInstancePaths());
        if (!instance.claim()) return handOver(instance);
        launcher::startup::markPhase("single-instance");
        return runLauncher(app, instance);
    } catch (const std::exception& error) {
        // A built-in design that cannot be used, or an export that cannot be written.
        say(stderr, std::string("tovrin: ") + error.what() + "\n");
        return 1;
    }
}
