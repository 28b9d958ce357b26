#include "app/common/options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vexlo::app {
namespace {

bool ParseInt(const std::string& text, long long min, long long max, long long& out)
{
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

bool ParseDouble(const std::string& text, double min, double max, double& out)
{
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !(v >= min && v <= max)) return false;
    out = v;
    return true;
}

bool ParseSize(const std::string& text, int& w, int& h)
{
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    long long a = 0, b = 0;
    if (!ParseInt(text.substr(0, x), 64, 16384, a) || !ParseInt(text.substr(x + 1), 64, 16384, b)) return false;
    w = int(a);
    h = int(b);
    return true;
}

// "--ads" takes a comma list: rewarded=watched|closed|fails|unavailable, interstitial=shown|skipped,
// seconds=S, instant.
bool ParseAds(const std::string& list, vx::SdkConfig& sdk, std::string& error)
{
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? list.size() + 1 : comma + 1;
        if (item.empty()) continue;
        auto eq = item.find('=');
        std::string key = item.substr(0, eq);
        std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
        if (key == "rewarded") {
            if (value == "watched") {
                sdk.rewardedAvailable = true;
                sdk.rewardedOutcome = vx::RewardedOutcome::Watched;
            } else if (value == "closed") {
                sdk.rewardedAvailable = true;
                sdk.rewardedOutcome = vx::RewardedOutcome::ClosedEarly;
            } else if (value == "fails") {
                sdk.rewardedAvailable = true;
                sdk.rewardedOutcome = vx::RewardedOutcome::Fails;
            } else if (value == "unavailable") {
                sdk.rewardedAvailable = false;
            } else {
                error = "--ads: rewarded must be watched, closed, fails or unavailable, not '" + value + "'";
                return false;
            }
        } else if (key == "interstitial") {
            if (value == "shown")
                sdk.interstitialShown = true;
            else if (value == "skipped")
                sdk.interstitialShown = false;
            else {
                error = "--ads: interstitial must be shown or skipped, not '" + value + "'";
                return false;
            }
        } else if (key == "seconds") {
            double s = 0;
            if (!ParseDouble(value, 0, 600, s)) {
                error = "--ads: seconds must be a number from 0 to 600, not '" + value + "'";
                return false;
            }
            sdk.adSeconds = float(s);
        } else if (key == "instant") {
            sdk.instantAds = true;
        } else if (key == "screen") {
            sdk.instantAds = false;
        } else {
            error = "--ads: unknown setting '" + key +
                    "' (expected rewarded=, interstitial=, seconds=, instant or screen)";
            return false;
        }
    }
    return true;
}

} // namespace

bool ParseOptions(int argc, const char* const* argv, Options& o, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasInline = false;
        if (arg.rfind("--", 0) == 0) {
            auto eq = arg.find('=');
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                hasInline = true;
            }
        }
        auto need = [&](const char* what) -> bool {
            if (hasInline) return true;
            if (i + 1 >= argc) {
                error = arg + " needs " + what;
                return false;
            }
            value = argv[++i];
            return true;
        };
        auto bad = [&](const std::string& expected) {
            error = arg + ": expected " + expected + ", got '" + value + "'";
            return false;
        };
        long long n = 0;
        double d = 0;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            if (!need("a frame count")) return false;
            if (!ParseInt(value, 1, 100000000, n)) return bad("a whole number of frames from 1");
            o.frames = int(n);
        } else if (arg == "--seconds") {
            if (!need("a number of seconds")) return false;
            if (!ParseDouble(value, 0.001, 1e7, d)) return bad("a positive number of seconds");
            o.seconds = d;
        } else if (arg == "--seed") {
            if (!need("a seed")) return false;
            if (!ParseInt(value, 0, 4294967295LL, n)) return bad("a whole number from 0 to 4294967295");
            o.seed = uint32_t(n);
            o.seedGiven = true;
        } else if (arg == "--dt") {
            if (!need("a frame time in seconds")) return false;
            if (!ParseDouble(value, 0.0001, 1.0, d)) return bad("a frame time from 0.0001 to 1 second");
            o.dt = d;
            o.dtGiven = true;
        } else if (arg == "--screen") {
            if (!need("a size WxH")) return false;
            if (!ParseSize(value, o.screenWidth, o.screenHeight)) return bad("WIDTHxHEIGHT, e.g. 1080x1920");
            o.screenGiven = true;
        } else if (arg == "--window") {
            if (!need("a size WxH")) return false;
            if (!ParseSize(value, o.windowWidth, o.windowHeight)) return bad("WIDTHxHEIGHT, e.g. 540x960");
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--screenshot") {
            if (!need("a PNG file name")) return false;
            o.screenshotPath = value;
        } else if (arg == "--cohort") {
            if (!need("a cohort name")) return false;
            o.sdk.cohort = value;
        } else if (arg == "--premium") {
            o.sdk.premium = true;
        } else if (arg == "--ads") {
            if (!need("an advert behaviour, e.g. rewarded=closed,interstitial=skipped")) return false;
            if (!ParseAds(value, o.sdk, error)) return false;
        } else if (arg == "--remote") {
            if (!need("KEY=true|false")) return false;
            auto eq = value.find('=');
            std::string key = value.substr(0, eq);
            std::string v = eq == std::string::npos ? "" : value.substr(eq + 1);
            if (key.empty() || (v != "true" && v != "false")) return bad("KEY=true or KEY=false");
            o.remote.emplace_back(key, v == "true");
        } else if (arg == "--save-dir") {
            if (!need("a directory")) return false;
            o.saveDir = value;
        } else if (arg == "--lang") {
            if (!need("a language code")) return false;
            o.language = value;
        } else if (arg == "--script") {
            if (!need("a script file")) return false;
            o.scriptPath = value;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--dump") {
            if (!need("a file name or -")) return false;
            o.dumpPath = value;
        } else if (arg == "--dump-every") {
            if (!need("a frame count")) return false;
            if (!ParseInt(value, 1, 100000000, n)) return bad("a whole number of frames from 1");
            o.dumpEvery = int(n);
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else {
            error = "unknown option '" + std::string(argv[i]) + "' (see vexlo --help)";
            return false;
        }
    }
    if (o.frames && o.seconds) {
        error = "--frames and --seconds cannot be used together";
        return false;
    }
    return true;
}

const char* HelpText()
{
    return R"(vexlo - an arcade snake game

Usage: vexlo [options]            open the game window
       vexlo --headless [options] run the game without a window (tests, bots, soak runs)

Run length
  --frames N             run N frames, then exit
  --seconds S            run S simulated seconds, then exit
  --dt S                 fixed frame time in seconds (headless default 1/60)
  --seed N               random seed (headless default 1)
  --screen WxH           screen size the game lays out for (headless default 1080x1920)

Publisher SDK (simulated) and settings
  --cohort NAME          experiment cohort the SDK reports
  --premium              the player owns the no-ads purchase
  --ads LIST             advert behaviour, a comma list of:
                           rewarded=watched|closed|fails|unavailable
                           interstitial=shown|skipped
                           seconds=S   (length of a simulated advert)
                           instant     (no advert screen; callbacks at the end of the frame)
  --remote KEY=BOOL      override a remote setting, e.g. --remote AddRigidbody=false
  --save-dir DIR         where saves live (default $XDG_DATA_HOME/vexlo)
  --lang CODE            language of the texts (default from the system locale)

Scripted play
  --script FILE          timed input commands (see README.md, "Input scripts")
  --autoplay             a bot plays the player's side through every screen
  --dump FILE|-          write the game state as JSON lines (- is standard output)
  --dump-every N         frames between state lines (default 60; one line always at the end)

Window
  --window WxH           window size (default 540x960)
  --fullscreen           start in full screen (F11 toggles)
  --screenshot FILE      render the run's frames, then write the last one as a PNG and exit
  --quiet                no summary at the end
  --help                 this text
)";
}

} // namespace vexlo::app
