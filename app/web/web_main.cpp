// The game in a browser page. Options come as the binary's own (the page passes its URL's
// `arg` parameters), saves live in /save (IndexedDB, mounted by the page before main runs),
// the data package is preloaded at /data.
#include "app/common/game_session.h"
#include "app/common/options.h"
#include "app/web/page_bridge.h"
#include "app/web/web_app.h"
#include "engine/storage/printable_text.h"
#include "engine/storage/storage.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
    setenv("VEXLO_DATA_DIR", "/data", 0);
    vexlo::app::Options options;
    std::string error;
    if (!vexlo::app::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "vexlo: %s\n", vx::PrintableText(error).c_str());
        vexlo::web::NotifyRunEnded(2);
        return 2;
    }
    if (options.saveDir.empty()) options.saveDir = "/save";
    // The session is the page's for as long as the tab lives.
    static std::unique_ptr<vexlo::app::GameSession> session;
    session = std::make_unique<vexlo::app::GameSession>(options);
    if (!session->Start(error) || !vexlo::web::RunInPage(*session, error)) {
        std::fprintf(stderr, "vexlo: %s\n", error.c_str());
        vexlo::web::NotifyRunEnded(2);
        return 2;
    }
    return 0;
}
