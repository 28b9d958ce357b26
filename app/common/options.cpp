/*
 * Turns the command line into an Options object and stops at the first bad argument with a
 * one-sentence error. Each argument is split from an inline value, matched by exact name, given
 * its value if it needs one, checked and stored. Accepted arguments that change play are also
 * collected in one uniform spelling, for recording. Conflicts between options are checked after
 * the loop, so their order on the command line does not matter. The help text is a separate
 * string, so a changed option, range or default has to be edited there too.
 */
#include "app/common/options.h"

#include "game/core/constants_remote_settings_vexlo.h"
#include "game/util/unified_date_time.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vexlo::app {
namespace {

// Accepts a decimal whole number only if the entire text is used and the result lies within min
// and max, both included. On failure `out` keeps its old value. "12" passes, while "12a" stops at
// the 'a' and fails.
bool ParseInt(const std::string& text, long long min, long long max, long long& out)
{
    // Without this test an empty text would pass as 0, because strtoll would leave `end` on the
    // terminating zero.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would reject a good number.
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

// Works like ParseInt for fractions: whole text, inclusive range, `out` written only on success.
// Exponents are accepted, so "1e3" reads as 1000.
bool ParseDouble(const std::string& text, double min, double max, double& out)
{
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    // The range test is written as a negated "inside" because strtod also accepts "nan". Each
    // comparison with NaN is false, so this form rejects it, whereas `v < min || v > max` would
    // let it through.
    if (errno != 0 || *end != '\0' || !(v >= min && v <= max)) return false;
    out = v;
    return true;
}

// Splits at the first lowercase 'x' and requires both sides to be whole numbers from 64 to 16384:
// "1080x1920" gives 1080 and 1920. In "1080x1920x2" the second part is "1920x2", which fails.
bool ParseSize(const std::string& text, int& w, int& h)
{
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    // Both halves are parsed into locals first, so a bad height cannot leave a new width beside
    // the old height. The upper limit also makes the casts to int exact.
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
    // Settings are applied from left to right straight into `sdk`, so a later one overrides an
    // earlier one, and those before a bad item stay applied when the function returns false.
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // One past the size is the end mark. In "a,b" (size 3) the comma at 1 moves start to 2;
        // "b" has no comma after it, so start becomes 4 and the loop ends.
        start = comma == std::string::npos ? list.size() + 1 : comma + 1;
        // Empty items are skipped, so a trailing or doubled comma does no harm and an empty list
        // changes nothing.
        if (item.empty()) continue;
        auto eq = item.find('=');
        // Without an '=' `eq` is npos, so substr takes the whole item as the key and the value
        // stays empty. That is how the bare words "instant" and "screen" are matched.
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
                // The outcome is left as it was, as only availability is switched off here. The
                // other three values switch it back on, so the last "rewarded" in the list
                // decides.
                sdk.rewardedAvailable = false;
            } else {
                error = "--ads: rewarded must be watched, closed, fails or unavailable, not '" + value + "'";
                return false;
            }
        } else if (key == "interstitial") {
            // Either value forces the outcome: the SDK's own pacing is off.
            sdk.interstitialPacing.enabled = false;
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
            // Undoes an "instant" given earlier in the list or in a previous --ads.
            sdk.instantAds = false;
        } else {
            error = "--ads: unknown setting '" + key +
                    "' (expected rewarded=, interstitial=, seconds=, instant or screen)";
            return false;
        }
    }
    return true;
}

// A language code is letters in dash-separated groups ("en", "pt-BR", "es-419" after the
// first group): never a path, so it cannot name a file outside the translation tables.
bool IsLanguageCode(const std::string& code)
{
    if (code.empty() || code.size() > 35) return false;
    // `group` counts the characters since the last dash, which catches empty groups: "-en" and
    // "en--US" fail at a dash, "en-" at the final return. `first` bars digits until one dash has
    // passed, so "es-419" is accepted and "419-es" is not.
    size_t group = 0;
    bool first = true;
    for (char c : code) {
        if (c == '-') {
            if (group == 0) return false;
            group = 0;
            first = false;
            continue;
        }
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool digit = c >= '0' && c <= '9';
        // Dots, slashes and backslashes all fail here, which is what keeps a path from passing as
        // a code.
        if (!letter && !(digit && !first)) return false;
        ++group;
    }
    return group > 0;
}

// Keys are matched exactly, including case. A new remote setting has to be added here to be
// accepted, and to the "known" list in the --remote error message.
bool IsKnownRemoteKey(const std::string& key)
{
    return key == vexlo::ConstantsRemoteSettings_Vexlo::AddRigidbody ||
           key == vexlo::ConstantsRemoteSettings_Vexlo::HolidayMessage;
}

// Options that change the game being played: a replay records them.
bool ChangesPlay(const std::string& name)
{
    // An option missing from this list is neither collected for a recording nor refused beside
    // --replay, so each new option that affects play belongs here. Names are compared after any
    // "=value" has been cut off.
    static const char* const names[] = {"--seed",   "--dt",      "--screen", "--platform", "--steering",
                                        "--shop-layout", "--cohort", "--premium", "--ads", "--remote",
                                        "--date",   "--lang",    "--no-haptics"};
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

} // namespace

// Writes into `o` as it goes, with later arguments overriding earlier ones. When it returns false,
// `o` may be partly filled and `error` holds the reason. --help only sets a flag: parsing goes on,
// so a bad argument after it still fails.
bool ParseOptions(int argc, const char* const* argv, Options& o, std::string& error)
{
    // Starts at 1 because argv[0] is by convention the program's name.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasInline = false;
        if (arg.rfind("--", 0) == 0) {
            // Cuts at the first '=' only, so the value may contain more of them:
            // "--ads=rewarded=closed" becomes "--ads" with the value "rewarded=closed".
            auto eq = arg.find('=');
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                hasInline = true;
            }
        }
        // Supplies the option's value, either the inline one or the next argument, and moves `i`
        // past the latter so that the loop does not read it as an option. The next argument is
        // taken whatever it looks like: "--seed --headless" tries "--headless" as the seed and
        // fails there. An inline value counts as present even when empty, as in "--script=", so
        // options that need text test for that themselves.
        auto need = [&](const char* what) -> bool {
            if (hasInline) return true;
            if (i + 1 >= argc) {
                error = arg + " needs " + what;
                return false;
            }
            value = argv[++i];
            return true;
        };
        // Returns false each time, so a caller can report the problem and leave in one statement.
        // It reads `arg` and `value` by reference, so the message shows the text just rejected.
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
            // The upper limit fits in an int, so the cast below is exact. With 1 as the lowest
            // count, a given --frames counts as true in the checks after the loop.
            if (!ParseInt(value, 1, 100000000, n)) return bad("a whole number of frames from 1");
            o.frames = int(n);
        } else if (arg == "--seconds") {
            if (!need("a number of seconds")) return false;
            // The lower limit is above zero for the same reason: a given --seconds has to count as
            // true in the later checks.
            if (!ParseDouble(value, 0.001, 1e7, d)) return bad("a positive number of seconds");
            o.seconds = d;
        } else if (arg == "--seed") {
            if (!need("a seed")) return false;
            // 4294967295 is the largest 32-bit unsigned value, so the cast to uint32_t loses
            // nothing. As 0 is a valid seed, seedGiven is what tells a chosen seed from a default.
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
            if (value.empty()) return bad("a PNG file name");
            o.screenshotPath = value;
        } else if (arg == "--cohort") {
            if (!need("a cohort name")) return false;
            // Any name is a cohort the SDK could report; one the game does not know plays the
            // default game (logged at start-up). An empty name is a mistake on the command line.
            if (value.empty()) return bad("a cohort name");
            o.sdk.cohort = value;
        } else if (arg == "--premium") {
            o.sdk.premium = true;
        } else if (arg == "--ads") {
            if (!need("an advert behaviour, e.g. rewarded=closed,interstitial=skipped")) return false;
            // ParseAds writes its own message naming the faulty setting, so `bad` is not used
            // here.
            if (!ParseAds(value, o.sdk, error)) return false;
        } else if (arg == "--remote") {
            if (!need("KEY=true|false")) return false;
            // With no '=' the key is the whole value and `v` is empty, which the next test
            // rejects. Only the exact words "true" and "false" pass, so "KEY=1" is refused.
            auto eq = value.find('=');
            std::string key = value.substr(0, eq);
            std::string v = eq == std::string::npos ? "" : value.substr(eq + 1);
            if (key.empty() || (v != "true" && v != "false")) return bad("KEY=true or KEY=false");
            if (!IsKnownRemoteKey(key)) {
                error = "--remote: unknown setting '" + key +
                        "' (known: " + vexlo::ConstantsRemoteSettings_Vexlo::AddRigidbody + ", " +
                        vexlo::ConstantsRemoteSettings_Vexlo::HolidayMessage + ")";
                return false;
            }
            // Repeated keys are all kept, in command-line order.
            o.remote.emplace_back(key, v == "true");
        } else if (arg == "--save-dir") {
            if (!need("a directory")) return false;
            // An empty directory is accepted, and the replay check below then treats it as not
            // given.
            o.saveDir = value;
        } else if (arg == "--date") {
            if (!need("a local date YYYY-MM-DDTHH:MM:SS or now")) return false;
            uint64_t raw = 0;
            // The parse only validates: `raw` is dropped and the text itself is stored. "now"
            // skips the parse because it is not a date.
            if (value != "now" && !vexlo::UnifiedDateTime::ParseLocal(value.c_str(), raw)) {
                error = "--date: expected a local date YYYY-MM-DDTHH:MM:SS or now, not '" + value + "'";
                return false;
            }
            o.date = value;
        } else if (arg == "--lang") {
            if (!need("a language code")) return false;
            if (!IsLanguageCode(value)) return bad("a language code of letters and dashes, e.g. en or pt-BR");
            o.language = value;
        } else if (arg == "--script") {
            if (!need("a script file")) return false;
            if (value.empty()) return bad("a script file name");
            o.scriptPath = value;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--dump") {
            if (!need("a file name or -")) return false;
            if (value.empty()) return bad("a file name or - for standard output");
            o.dumpPath = value;
        } else if (arg == "--dump-bodies") {
            o.dumpDetail.bodies = true;
        } else if (arg == "--dump-orbs") {
            o.dumpDetail.orbs = true;
        } else if (arg == "--dump-ai") {
            o.dumpDetail.ai = true;
        } else if (arg == "--dump-events") {
            o.dumpDetail.events = true;
        } else if (arg == "--dump-all") {
            // Precision is left alone, so --dump-precision works the same before or after this
            // option.
            o.dumpDetail.bodies = o.dumpDetail.orbs = o.dumpDetail.ai = o.dumpDetail.events = true;
        } else if (arg == "--dump-precision") {
            if (!need("short or full")) return false;
            if (value == "short")
                o.dumpDetail.fullPrecision = false;
            else if (value == "full")
                o.dumpDetail.fullPrecision = true;
            else
                return bad("short (three decimals) or full (every bit)");
        } else if (arg == "--platform") {
            if (!need("desktop, android or ios")) return false;
            // Keywords are compared exactly, here and in the options like this one, so "Android"
            // is refused.
            if (value == "desktop")
                o.platform = vx::Platform::Desktop;
            else if (value == "android")
                o.platform = vx::Platform::Android;
            else if (value == "ios")
                o.platform = vx::Platform::IPhone;
            else
                return bad("desktop, android or ios");
        } else if (arg == "--color-vision") {
            if (!need("off, red-weak, green-weak or blue-weak")) return false;
            if (value == "off")
                o.colorVision = ColorVisionMode::Off;
            else if (value == "red-weak")
                o.colorVision = ColorVisionMode::RedWeak;
            else if (value == "green-weak")
                o.colorVision = ColorVisionMode::GreenWeak;
            else if (value == "blue-weak")
                o.colorVision = ColorVisionMode::BlueWeak;
            else
                return bad("off, red-weak, green-weak or blue-weak");
        } else if (arg == "--steering") {
            if (!need("joystick, mouse or arrows")) return false;
            if (value == "joystick")
                o.steering = PlayerSteering::Joystick;
            else if (value == "mouse")
                o.steering = PlayerSteering::Mouse;
            else if (value == "arrows")
                o.steering = PlayerSteering::Arrows;
            else
                return bad("joystick, mouse or arrows");
        } else if (arg == "--shop-layout") {
            if (!need("grid or arrows")) return false;
            if (value == "grid")
                o.shopArrowsLayout = false;
            else if (value == "arrows")
                o.shopArrowsLayout = true;
            else
                return bad("grid or arrows");
        } else if (arg == "--dump-every") {
            if (!need("a frame count")) return false;
            if (!ParseInt(value, 1, 100000000, n)) return bad("a whole number of frames from 1");
            o.dumpEvery = int(n);
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else if (arg == "--record") {
            if (!need("a replay file name")) return false;
            if (value.empty()) return bad("a replay file name");
            o.recordPath = value;
        } else if (arg == "--replay") {
            if (!need("a replay file")) return false;
            if (value.empty()) return bad("a replay file name");
            o.replayPath = value;
        } else if (arg == "--no-haptics") {
            o.noHaptics = true;
        } else {
            // Quotes argv[i] rather than `arg`, which has lost any "=value". No value was fetched
            // on this path, so `i` still points at the unknown option.
            error = "unknown option '" + std::string(argv[i]) + "' (see vexlo --help)";
            return false;
        }
        // Reached only by arguments that passed their checks. "--seed 7" and "--seed=7" are both
        // stored as "--seed=7", a single string that this parser can read back. The two options
        // without a value are stored bare; another such option added to ChangesPlay has to be
        // named here too, or it would be stored with a trailing '='. Order and repeats are kept,
        // so overriding works the same when the list is parsed again.
        if (ChangesPlay(arg))
            o.playArgs.push_back(arg == "--premium" || arg == "--no-haptics" ? arg : arg + "=" + value);
    }
    // The first match in this chain is the one named in the error: --replay with both --seed and
    // --autoplay reports the options that change play. Options outside the chain, such as
    // --headless or --dump, may accompany a replay.
    if (!o.replayPath.empty()) {
        // A replay brings its own game: its options, saves, input and length.
        const char* clash = !o.playArgs.empty()      ? "options that change play"
                            : !o.scriptPath.empty()  ? "--script"
                            : o.autoplay             ? "--autoplay"
                            : o.frames || o.seconds  ? "--frames or --seconds"
                            : !o.saveDir.empty()     ? "--save-dir"
                            : !o.recordPath.empty()  ? "--record"
                                                     : nullptr;
        if (clash) {
            error = std::string("--replay plays the recorded game as it was: it cannot be used with ") + clash;
            return false;
        }
    }
    // Both set the length of the run, so giving the two together would leave its end ambiguous.
    if (o.frames && o.seconds) {
        error = "--frames and --seconds cannot be used together";
        return false;
    }
    if (o.headless && !o.screenshotPath.empty()) {
        error = "--screenshot needs the window; it cannot be used with --headless";
        return false;
    }
    return true;
}

// Returns a string literal, which lives as long as the program and must not be freed. The text
// starts right after the opening parenthesis, so no blank line comes first, and it ends with a
// newline. Being a raw string, it takes quotes and backslashes as they are, but a closing
// parenthesis directly followed by a double quote would end it early.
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
  --platform KIND        desktop, android or ios: phones boost by double tap and hold
                         (default: desktop, boost with the right mouse button)
  --no-haptics           the device has no haptic feedback (headless runs record every
                         haptic by default; the window rumbles a connected gamepad)
  --steering KIND        how the player steers: joystick (default), mouse or arrows
  --shop-layout KIND     the skin shop's layout: grid (default) or arrows
  --color-vision MODE    palette for colour vision: off, red-weak, green-weak or
                         blue-weak (kept in the settings, as the settings screen keeps it)

Publisher SDK (simulated) and settings
  --cohort NAME          experiment cohort the SDK reports
  --premium              the player owns the no-ads purchase
  --ads LIST             advert behaviour, a comma list of:
                           rewarded=watched|closed|fails|unavailable
                           interstitial=shown|skipped (forced; by default the SDK paces them)
                           seconds=S   (length of a simulated advert)
                           instant     (no advert screen; callbacks at the end of the frame)
  --remote KEY=BOOL      override a remote setting, e.g. --remote AddRigidbody=false
  --save-dir DIR         where saves live (default $XDG_DATA_HOME/vexlo)
  --date D               headless: the local date the run's clock starts at,
                           YYYY-MM-DDTHH:MM:SS or now (default 2026-01-01T00:00:00)
  --lang CODE            language of the texts (default from the system locale)

Scripted play
  --script FILE          timed input commands (see README.md, "Input scripts")
  --autoplay             a bot plays the player's side through every screen
  --dump FILE|-          write the game state as JSON lines (- is standard output)
  --dump-every N         frames between state lines (default 60; one line always at the end)
  --dump-bodies          add every body part's position to each snake
  --dump-orbs            add every orb: position, level, free or dropped
  --dump-ai              add each computer snake's brain state and turn rate
  --dump-events          add the events since the previous line (deaths, kills, respawns,
                         pickups, game flow, scene loads)
  --dump-all             all four of the above
  --dump-precision P     short (default: three decimals) or full (numbers that read back
                         to the exact values, for comparing builds and platforms)

Replays
  --record FILE          write this game as a replay file (the window also keeps the last
                         game's as last.replay in the save folder)
  --replay FILE          play a replay back, headless or in the window; it brings its own
                         options, saves and input (see README.md, "Replays")

Window
  --window WxH           window size (default 540x960)
  --fullscreen           start in full screen (F11 toggles)
  --screenshot FILE      render the run's frames, then write the last one as a PNG and exit
  --quiet                no summary at the end
  --help                 this text

Environment
  VEXLO_DATA_DIR         where the game's data is (default: data/ beside the binary, then
                         ../share/vexlo from it, then the source tree)
  VEXLO_SAVE_DIR         where saves live when --save-dir is not given
)";
}

} // namespace vexlo::app
