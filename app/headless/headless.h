#pragma once
// The headless runner: the game without a window, seeded and stepped with a fixed frame time.

#include "app/common/options.h"

namespace vexlo::app {

/// Runs the game for the requested length; returns the process exit status.
int RunHeadless(const Options& options);

} // namespace vexlo::app
