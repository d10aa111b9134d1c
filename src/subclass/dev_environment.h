#pragma once
// The development-environment guard. Inside a development environment a hook must not call
// into code that the environment has stopped or paused; the environment offers a run-mode
// query for that. The built application runs outside any development environment, so no
// query is available and the guard never acts. Tests may provide one.
#include <cstdint>

namespace subclass {

// Run mode of the development environment: 1 running, 0 stopped, anything else paused.
using ModeQuery = std::int32_t (*)();

// The mode query of the development environment the process runs in, or null.
ModeQuery findDevEnvironmentModeQuery();

// Makes `query` the development environment's mode query (null: none); returns the previous.
ModeQuery setDevEnvironmentModeQuery(ModeQuery query);

}  // namespace subclass
