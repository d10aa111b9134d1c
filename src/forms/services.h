#pragma once
// Platform services that the application reaches through small interfaces, so that tests can
// observe them without a person at the screen. The real implementations use Qt (a modal
// QMessageBox, a detached process, a log file plus stderr); tests install recorders.
#include <string>
#include <vector>

namespace forms {

enum class MessageIcon { None, Warning };

class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    // Modal, OK button only; returns when the box is dismissed. Texts are UTF-8.
    virtual void show(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
};

// Show states requested for a started process (the classic numbers).
enum class ShowState : int { Hidden = 0, Normal = 1, MinimizedFocus = 2, Maximized = 3 };

class ProcessStarter {
  public:
    virtual ~ProcessStarter() = default;
    // Starts `program` with `arguments` (each handed over as one argument, never through a
    // shell) and does not wait for it. Returns false when the process could not be started.
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments,
                       ShowState show) = 0;
};

class EventLog {
  public:
    virtual ~EventLog() = default;
    virtual void error(const std::string& text) = 0;
};

// The services in use. Each defaults to the real implementation; tests replace them and
// restore the previous one afterwards (the setters return it). Passing nullptr restores
// the real implementation. With TOVRIN_UNATTENDED=1 in the environment (tests, unattended
// runs) the real message boxes write their text to standard error and end the program with
// exit code 1 instead of waiting for an answer.
MessageBoxService& messageBoxes();
MessageBoxService* setMessageBoxes(MessageBoxService* service);
ProcessStarter& processStarter();
ProcessStarter* setProcessStarter(ProcessStarter* service);
EventLog& eventLog();
EventLog* setEventLog(EventLog* service);

}  // namespace forms
