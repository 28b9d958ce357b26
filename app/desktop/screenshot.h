#pragma once
// Screenshots: the current back buffer as an RGB PNG, top row first as image viewers expect.

#include <string>

namespace vexlo::desktop {

/// Reads the `width` x `height` pixels of the bound framebuffer and writes them to `path`.
/// False, with the reason in `error`, when the file cannot be written.
bool WriteScreenshot(const std::string& path, int width, int height, std::string& error);

} // namespace vexlo::desktop
