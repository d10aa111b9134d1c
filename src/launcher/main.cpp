// Tovrin综合应用: the launcher's entry point.
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "launcher/command_line.h"
#include "launcher/design_error.h"
#include "launcher/design_file.h"
#include "launcher/external_opener.h"
#include "launcher/first_paint_report.h"
#include "launcher/form1.h"
#include "launcher/form3.h"
#include "launcher/launch_executor.h"
#include "launcher/screenshot.h"
#include "launcher/single_instance.h"
#include "launcher/version_info.h"
#ifdef TOVRIN_WITH_BROWSER
#include "browser/form2.h"
#include "launcher/form2_browser_target.h"
#endif

namespace {

using launcher::CommandLine;

void SetApplicationInfo() {
    QCoreApplication::setApplicationName(QStringLiteral("tovrin"));
    QCoreApplication::setOrganizationName(QString::fromUtf8(launcher::kVersionInfo.companyName));
    QCoreApplication::setApplicationVersion(
        QString::fromUtf8(launcher::kVersionInfo.productVersion));
    // Ties the windows to the installed desktop entry (the Wayland app id, task switchers).
    QGuiApplication::setDesktopFileName(QStringLiteral(TOVRIN_APP_ID));
}

int TakeScreenshot(const std::string& file) {
    const launcher::Form1Design design =
        launcher::LoadForm1Design(launcher::ResourceDirectory() + "/form1.json");
    const QImage picture = launcher::DrawMainWindow(design);
    const QString path = QString::fromLocal8Bit(file.c_str());
    if (!picture.save(path, "PNG")) {
        std::cerr << "tovrin: cannot write " << file << '\n';
        return 1;
    }
    return 0;
}

#ifndef TOVRIN_WITH_BROWSER
// Built without the browser window: browser pages go to the desktop's own browser.
class ExternalBrowser : public launcher::BrowserTarget {
  public:
    void Show() override {}
    void Maximize() override {}
    void SetOuterWidth(int) override {}
    void SetOuterHeight(int) override {}
    void Navigate(const QString& address) override { launcher::OpenExternally(address); }
};
#endif

// A later start in this session asked for the main window: restore it if minimized and bring
// it to the front.
void BringForward(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

int RunLauncher(QApplication& app, launcher::SingleInstance& instance) {
    const QString dir = launcher::ResourceDirectory();
    const launcher::Form1Design mainDesign = launcher::LoadForm1Design(dir + "/form1.json");
    launcher::Form3 about(launcher::LoadForm3Design(dir + "/form3.json"));
    QApplication::setWindowIcon(mainDesign.window.icon);
#ifdef TOVRIN_WITH_BROWSER
    launcher::Form2BrowserTarget browser;
#else
    ExternalBrowser browser;
#endif
    launcher::LaunchExecutor executor(browser, about);
    const auto newMainWindow = [&] {
        return new launcher::Form1(mainDesign, [&executor](const launcher::LaunchAction& action) {
            executor.Run(action);
        });
    };
    QPointer<launcher::Form1> form1 = newMainWindow();
    // While the browser or About window keeps the process alive, a closed main window is built
    // again.
    QObject::connect(&instance, &launcher::SingleInstance::activationRequested, &app, [&] {
        if (!form1) {
            form1 = newMainWindow();
            form1->Show();
        }
        BringForward(*form1);
    });
    // For the start-up benchmark: report the first painted frame of the main window and quit.
    if (qEnvironmentVariableIntValue("TOVRIN_REPORT_FIRST_PAINT") == 1) {
        new launcher::startup::FirstPaintReporter(form1);
    }
    form1->Show();
    // The process ends when the last of the main, browser and About windows is closed.
    app.setQuitOnLastWindowClosed(true);
    return app.exec();
}

// Another launcher runs in this session: it shows its main window, and this start ends.
int HandOver(launcher::SingleInstance& instance) {
    if (instance.handOver(800)) return 0;
    std::cerr << "tovrin: a launcher already runs in this session but does not answer\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const CommandLine command = launcher::ParseCommandLine(arguments);
    switch (command.mode) {
        case CommandLine::Mode::Version:
            std::cout << launcher::VersionText();
            return 0;
        case CommandLine::Mode::Help:
            std::cout << launcher::HelpText("tovrin");
            return 0;
        case CommandLine::Mode::Invalid:
            std::cerr << "tovrin: " << command.error << "\n" << launcher::HelpText("tovrin");
            return 2;
        case CommandLine::Mode::Screenshot:
            qputenv("QT_QPA_PLATFORM", "offscreen");
            break;
        case CommandLine::Mode::Run:
            break;
    }
    if (!launcher::HaveDisplay()) {
        std::cerr << "tovrin: " << launcher::kNoDisplayMessage << '\n';
        return 1;
    }
#ifdef TOVRIN_WITH_BROWSER
    browser::PrepareEnvironment();
#endif
    QApplication app(argc, argv);
    SetApplicationInfo();
    try {
        if (command.mode == CommandLine::Mode::Screenshot) {
            return TakeScreenshot(command.screenshotFile);
        }
        launcher::SingleInstance instance(launcher::SessionInstancePaths());
        if (!instance.claim()) return HandOver(instance);
        return RunLauncher(app, instance);
    } catch (const std::exception& error) {
        // A design file that cannot be used, or a stored button property of the wrong type.
        std::cerr << "tovrin: " << error.what() << '\n';
        return 1;
    }
}
