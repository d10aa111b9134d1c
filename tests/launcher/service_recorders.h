#pragma once
// Stand-ins for the message boxes and the process starter that record what they were asked.
#include <string>
#include <vector>

#include "forms/services.h"

namespace launcher::testing {

struct ShownMessage {
    std::string text;
    std::string caption;
    forms::MessageIcon icon;
};

class MessageRecorder : public forms::MessageBoxService {
  public:
    MessageRecorder() : previous_(forms::setMessageBoxes(this)) {}
    ~MessageRecorder() override { forms::setMessageBoxes(previous_); }
    void show(const std::string& text, const std::string& caption,
              forms::MessageIcon icon) override {
        shown.push_back({text, caption, icon});
    }
    std::vector<ShownMessage> shown;

  private:
    forms::MessageBoxService* previous_;
};

struct StartedProcess {
    std::string program;
    std::vector<std::string> arguments;
    forms::ShowState show;
};

class ProcessRecorder : public forms::ProcessStarter {
  public:
    ProcessRecorder() : previous_(forms::setProcessStarter(this)) {}
    ~ProcessRecorder() override { forms::setProcessStarter(previous_); }
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               forms::ShowState show) override {
        started.push_back({program, arguments, show});
        return succeed;
    }
    std::vector<StartedProcess> started;
    bool succeed = true;

  private:
    forms::ProcessStarter* previous_;
};

}  // namespace launcher::testing
