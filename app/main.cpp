// vexlo: the game. A window by default; `--headless` runs the same game without one.
#include "app/common/game_session.h"
#include "app/common/options.h"
#include "app/headless/headless.h"
#include "engine/log/log.h"
#include "engine/storage/printable_text.h"

#ifdef VEXLO_HAS_DESKTOP
#include "app/desktop/desktop.h"
#endif

#include <cstdio>

int main(int argc, char** argv)
{
    vexlo::app::Options options;
    std::string error;
    if (!vexlo::app::ParseOptions(argc, argv, options, error)) {
        // Arguments are echoed in the message: keep terminal control bytes out of it.
        std::fprintf(stderr, "vexlo: %s\n", vx::PrintableText(error).c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(vexlo::app::HelpText(), stdout);
        return 0;
    }
#ifdef VEXLO_HAS_DESKTOP
    if (!options.headless) {
        // The window keeps the last game as a replay a player can share (not for a screenshot,
        // a tool's run).
        options.keepLastReplay = options.screenshotPath.empty();
        vexlo::app::GameSession session(options);
        if (!session.Start(error)) {
            std::fprintf(stderr, "vexlo: %s\n", error.c_str());
            return 2;
        }
        return vexlo::desktop::RunDesktop(session);
    }
#else
    if (!options.headless) std::fprintf(stderr, "vexlo: built without a window; running headless\n");
#endif
    return vexlo::app::RunHeadless(options);
}
