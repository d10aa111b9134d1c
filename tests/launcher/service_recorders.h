/*
 * Replace the global message-box and process-start services for the lifetime of a recorder object,
 * and log each request instead of carrying it out. Each constructor installs itself and keeps the
 * service it replaced, and its destructor restores that one. Nested recorders of one kind must
 * therefore be destroyed in reverse order of creation, or the wrong service is left in place.
 */
#pragma once
// Stand-ins for the message boxes, the process starter and the event log that record what
// they were asked.
#include <string>
#include <vector>

#include "common/log_recorder.h"
#include "forms/services.h"

namespace launcher::testing {

struct ShownMessage {
    std::string text;
    std::string caption;
    forms::MessageIcon icon;
};

class MessageRecorder : public forms::MessageBoxService {
  public:
    MessageRecorder() : m_previous(forms::setMessageBoxes(this)) {}
    ~MessageRecorder() override { forms::setMessageBoxes(m_previous); }
    void show(const std::string& text, const std::string& caption,
              forms::MessageIcon icon) override {
        shown.push_back({text, caption, icon});
    }
    std::vector<ShownMessage> shown;

  private:
    forms::MessageBoxService* m_previous;
};

struct StartedProcess {
    std::string program;
    std::vector<std::string> arguments;
    forms::ShowState show;
};

class ProcessRecorder : public forms::ProcessStarter {
  public:
    ProcessRecorder() : m_previous(forms::setProcessStarter(this)) {}
    ~ProcessRecorder() override { forms::setProcessStarter(m_previous); }
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               forms::ShowState show) override {
        started.push_back({program, arguments, show});
        return succeed;
    }
    std::vector<StartedProcess> started;
    // Returned by every start; set it to false to make a start report failure.
    bool succeed = true;

  private:
    forms::ProcessStarter* m_previous;
};

using tovrin_test::LogRecorder;

}  // namespace launcher::testing
