#include "forms/services.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QWindow>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace forms {
namespace {

// Set where nobody can answer a box, as in tests: a box would wait for ever, so its text goes
// to standard error instead and the program ends with a failure at once.
constexpr char kUnattendedVariable[] = "TOVRIN_UNATTENDED";
constexpr int kUnattendedBoxExitCode = 1;

class QtMessageBoxes : public MessageBoxService {
  public:
    void show(const std::string& text, const std::string& caption, MessageIcon icon) override {
        if (qEnvironmentVariableIntValue(kUnattendedVariable) == 1) {
            std::fprintf(stderr, "message box while unattended: %s: %s\n", caption.c_str(),
                         text.c_str());
            std::fflush(stderr);
            std::_Exit(kUnattendedBoxExitCode);
        }
        QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                        QString::fromStdString(caption), QString::fromStdString(text),
                        QMessageBox::Ok);
        keepAboveActiveWindow(box);
        box.exec();
    }

  private:
    // The box belongs to the window the user works in: it stays above it, and a compositor
    // that places windows (Wayland) centres it over it. Only the platform windows are tied, so
    // that the window may close while the box is up without taking the box with it.
    static void keepAboveActiveWindow(QWidget& box) {
        const QWidget* active = QApplication::activeWindow();
        if (active == nullptr || active->windowHandle() == nullptr) return;
        box.winId();
        box.windowHandle()->setTransientParent(active->windowHandle());
    }
};

class DetachedProcesses : public ProcessStarter {
  public:
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               ShowState) override {
        QStringList list;
        for (const std::string& argument : arguments) list << QString::fromStdString(argument);
        return QProcess::startDetached(QString::fromStdString(program), list);
    }
};

class FileEventLog : public EventLog {
  public:
    void error(const std::string& text) override {
        const QString line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs) +
                             QStringLiteral(" ERROR ") + QString::fromStdString(text);
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (folder.isEmpty() || !QDir().mkpath(folder)) return;
        QFile file(QDir(folder).filePath(QStringLiteral("events.log")));
        if (!file.open(QIODevice::Append | QIODevice::Text)) return;
        file.write(line.toUtf8());
        file.write("\n");
    }
};

template <typename Interface, typename Real>
struct Slot {
    Real real;
    Interface* current = &real;

    Interface* replace(Interface* service) {
        Interface* previous = current;
        current = service ? service : &real;
        return previous;
    }
};

Slot<MessageBoxService, QtMessageBoxes>& boxes() {
    static Slot<MessageBoxService, QtMessageBoxes> slot;
    return slot;
}
Slot<ProcessStarter, DetachedProcesses>& starter() {
    static Slot<ProcessStarter, DetachedProcesses> slot;
    return slot;
}
Slot<EventLog, FileEventLog>& log() {
    static Slot<EventLog, FileEventLog> slot;
    return slot;
}

}  // namespace

MessageBoxService& messageBoxes() { return *boxes().current; }
MessageBoxService* setMessageBoxes(MessageBoxService* service) { return boxes().replace(service); }
ProcessStarter& processStarter() { return *starter().current; }
ProcessStarter* setProcessStarter(ProcessStarter* service) { return starter().replace(service); }
EventLog& eventLog() { return *log().current; }
EventLog* setEventLog(EventLog* service) { return log().replace(service); }

}  // namespace forms
