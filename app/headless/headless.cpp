#include "app/headless/headless.h"

#include "app/common/game_session.h"
#include "engine/storage/printable_text.h"

#include <chrono>
#include <cstdio>

namespace vexlo::app {

int RunHeadless(const Options& options)
{
    Options o = options;
    o.headless = true;
    if (!o.frames && !o.seconds) o.seconds = 60; // a bounded run by default
    GameSession session(o);
    std::string error;
    if (!session.Start(error)) {
        std::fprintf(stderr, "vexlo: %s\n", vx::PrintableText(error).c_str());
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    while (!session.Finished()) session.Frame(o.dt);
    if (!session.Finish()) {
        // The run's record is incomplete: say where and why, and fail the run.
        std::fprintf(stderr, "vexlo: %s\n", session.Failure().c_str());
        return 1;
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!o.quiet) std::fputs(session.Summary(wall).c_str(), stderr);
    return 0;
}

} // namespace vexlo::app
