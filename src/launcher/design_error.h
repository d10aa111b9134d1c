#pragma once
// A design file that cannot be used: the message names the file and what is wrong with it.
#include <stdexcept>
#include <string>

namespace launcher {

class DesignError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace launcher
