#pragma once
// A stand-in for the event log that keeps the lines written to it, for as long as it lives.
#include <string>
#include <vector>

#include "forms/services.h"

namespace tovrin_test {

class LogRecorder : public forms::EventLog {
  public:
    LogRecorder() : m_previous(forms::setEventLog(this)) {}
    ~LogRecorder() override { forms::setEventLog(m_previous); }
    void error(const std::string& text) override { lines.push_back(text); }
    std::vector<std::string> lines;

  private:
    forms::EventLog* m_previous;
};

}  // namespace tovrin_test
