/*
 * Reads a text script of timed input commands and plays it into the game through ScriptInput. Load
 * checks the file and hands its text to Parse, which checks each line and fills the command list.
 * After that Step is to be called once per frame: it sends pending releases, runs the commands
 * that are due through Execute, and then advances the running gestures. Execute indexes words and
 * numbers without checks of its own, so it depends on what Parse has verified.
 */
#include "app/common/input_script.h"

#include "app/common/script_input.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace vexlo::app {
namespace {

// Script numbers are finite and of a size a screen or a run can have: "nan", "inf" or 1e300
// would stall the schedule or reach the game as positions that overflow a float.
bool ToNumber(const std::string& w, double& out)
{
    // An empty word has to be refused first, because strtod reads nothing from it and the end test
    // below would then pass with a value of 0. That end test is what refuses trailing text, as in
    // "12px".
    if (w.empty()) return false;
    char* end = nullptr;
    out = std::strtod(w.c_str(), &end);
    return *end == '\0' && std::isfinite(out) && std::fabs(out) <= 1e9;
}

// A whole number in [min, max], digits only (no sign, exponent or fraction).
bool ToWhole(const std::string& w, long long min, long long max, long long& out)
{
    // Eighteen digits fit in a long long, so strtoll cannot overflow here. "007" is accepted as 7,
    // while "+5" and "1.0" are refused.
    if (w.empty() || w.size() > 18) return false;
    for (char c : w)
        if (c < '0' || c > '9') return false;
    out = std::strtoll(w.c_str(), nullptr, 10);
    return out >= min && out <= max;
}

// Times beyond this are refused: a float frame clock cannot tell them apart from their
// neighbours, and no run lasts that long.
constexpr double kMaxScriptSeconds = 1e7;
// The limit is well inside the range of a 32-bit int, so Parse can narrow an accepted frame number
// without loss.
constexpr long long kMaxScriptFrame = 100000000;
constexpr long long kMaxFinger = 63;

// Both bounds are inclusive, and equal bounds mean a fixed number of words.
struct VerbShape {
    const char* verb;
    int minWords;
    int maxWords;
};

// Word counts after the verb.
constexpr VerbShape kShapes[] = {
    {"tap", 2, 2},    {"touch", 4, 4}, {"drag", 5, 6},   {"joystick", 3, 3},
    {"mouse", 2, 3},  {"key", 2, 2},   {"button", 1, 1}, {"dump", 0, 0},
};

} // namespace

bool InputScript::Load(const std::string& path, std::string& error)
{
    // Only a regular file: a directory reads as empty and a FIFO blocks the run before it starts.
    struct stat info;
    // stat follows symbolic links, so a link to a regular file is accepted. errno has to be read
    // straight after the failed call, before another one can change it.
    if (::stat(path.c_str(), &info) != 0) {
        error = "cannot read input script '" + path + "': " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "input script '" + path + "' is " +
                (S_ISDIR(info.st_mode) ? "a directory" : "not a regular file");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read input script '" + path + "': " + std::strerror(errno);
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path, error);
}

// Checks the script line by line and stops at the first error, which is reported as name:line:
// message. A script without commands is valid and gives an empty list.
bool InputScript::Parse(const std::string& text, const std::string& name, std::string& error)
{
    commands.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Times and frames are checked for order separately, as they cannot be compared with each
    // other while parsing. "f10", "1.5", "f20" passes, and "f10", "1.5", "f5" fails on its last
    // line. Starting at -1 lets the first command be at 0.
    double lastTime = -1;
    int lastFrame = -1;
    while (std::getline(lines, line)) {
        // Blank and comment lines are counted too, so the numbers in messages match the file.
        ++number;
        auto hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        // Splitting on whitespace also drops the carriage return that a file with Windows line
        // endings leaves at the end of a line.
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        // Stores the message and returns false, so a check can leave Parse with a single return
        // statement.
        auto fail = [&](const std::string& what) {
            error = name + ":" + std::to_string(number) + ": " + what;
            return false;
        };
        ScriptCommand c;
        c.line = number;
        // A leading f selects the frame clock, and other first words have to be a time in seconds.
        // Step later tells the two apart by whether frame is 0 or more.
        if (w[0][0] == 'f') {
            long long f = 0;
            if (!ToWhole(w[0].substr(1), 0, kMaxScriptFrame, f))
                return fail("bad frame number '" + w[0] + "' (a whole number from 0 to " +
                            std::to_string(kMaxScriptFrame) + " after the f)");
            c.frame = int(f);
            if (c.frame < lastFrame) return fail("frames must not go backwards");
            lastFrame = c.frame;
        } else {
            if (!ToNumber(w[0], c.time) || c.time < 0 || c.time > kMaxScriptSeconds)
                return fail("expected a time in seconds (0 to 1e7) or fN for a frame, got '" + w[0] + "'");
            if (c.time < lastTime) return fail("times must not go backwards");
            lastTime = c.time;
        }
        if (w.size() < 2) return fail("missing command after the time");
        c.verb = w[1];
        c.words.assign(w.begin() + 2, w.end());
        const VerbShape* shape = nullptr;
        for (const VerbShape& s : kShapes)
            if (c.verb == s.verb) shape = &s;
        if (!shape)
            return fail("unknown command '" + c.verb + "' (tap, touch, drag, joystick, mouse, key, button, dump)");
        int n = int(c.words.size());
        if (n < shape->minWords || n > shape->maxWords)
            return fail("'" + c.verb + "' takes " + std::to_string(shape->minWords) +
                        (shape->maxWords != shape->minWords ? " to " + std::to_string(shape->maxWords) : "") +
                        " arguments, got " + std::to_string(n));
        // Validate numbers where the command expects them.
        size_t firstNumeric = 0;
        // The first word of touch and mouse is an action, so numbers start one word later than
        // words. "touch down 3 100 200" gives words[1] = "3" but numbers[0] = 3, with x and y in
        // numbers[1] and numbers[2]. button has no numbers, and key leaves the loop before the
        // conversion.
        if (c.verb == "touch" || c.verb == "mouse" || c.verb == "key") firstNumeric = 1;
        if (c.verb == "button") firstNumeric = c.words.size();
        for (size_t i = firstNumeric; i < c.words.size(); ++i) {
            if (c.verb == "key") break;
            double v = 0;
            if (!ToNumber(c.words[i], v)) return fail("expected a finite number, got '" + c.words[i] + "'");
            c.numbers.push_back(v);
        }
        if (c.verb == "touch" && c.words[0] != "down" && c.words[0] != "move" && c.words[0] != "up")
            return fail("touch takes down, move or up");
        if (c.verb == "mouse" && c.words[0] != "down" && c.words[0] != "up" && c.words[0] != "move")
            return fail("mouse takes down, up or move");
        if (c.verb == "mouse" && c.words[0] == "move" && c.words.size() != 3) return fail("mouse move takes x y");
        if (c.verb == "mouse" && c.words[0] != "move" && c.words.size() != 2) return fail("mouse down/up take a button");
        // ToNumber also lets through "1.5" or "-1", which is no button or finger, so these words
        // are checked again as whole numbers. The parsed value is not used further: Execute takes
        // it from numbers.
        long long whole = 0;
        if (c.verb == "mouse" && c.words[0] != "move" && !ToWhole(c.words[1], 0, 2, whole))
            return fail("mouse button must be 0 (left), 1 (right) or 2 (middle), got '" + c.words[1] + "'");
        if (c.verb == "touch" && !ToWhole(c.words[1], 0, kMaxFinger, whole))
            return fail("finger id must be a whole number from 0 to " + std::to_string(kMaxFinger) +
                        ", got '" + c.words[1] + "'");
        if (c.verb == "drag" && c.words.size() == 6 && !ToWhole(c.words[5], 0, kMaxFinger, whole))
            return fail("finger id must be a whole number from 0 to " + std::to_string(kMaxFinger) +
                        ", got '" + c.words[5] + "'");
        if (c.verb == "key") {
            if (c.words[0] != "down" && c.words[0] != "up" && c.words[0] != "press")
                return fail("key takes down, up or press");
            if (!ScriptInput::IsKnownKey(c.words[1])) return fail("unknown key '" + c.words[1] + "'");
        }
        if ((c.verb == "drag" || c.verb == "joystick") && c.numbers.back() < 0)
            return fail("a duration cannot be negative");
        commands.push_back(std::move(c));
    }
    // Playback starts from the first command after a successful parse.
    next = 0;
    return true;
}

// The order of the three stages matters. Releases go first, so a tap or key press made during one
// Step is held until the next. Gestures go last, so a drag with no duration starts and ends in the
// same Step.
void InputScript::Step(int frame, double time, double dt, bool& dumpNow)
{
    // Releases asked for by last frame's taps and key presses.
    for (int finger : pendingTapUps) ScriptInput::TouchUp(finger);
    pendingTapUps.clear();
    for (const std::string& key : pendingKeyUps) ScriptInput::Key(key, false);
    pendingKeyUps.clear();

    // Half a frame of tolerance runs a command on the nearest frame, not on the first one after
    // its time. With dt = 0.02 a command for 1.0 runs at time 0.992, since 0.992 + 0.01 reaches
    // 1.0, and does not wait for 1.012.
    const double eps = dt * 0.5;
    while (next < commands.size()) {
        const ScriptCommand& c = commands[next];
        bool due = c.frame >= 0 ? frame >= c.frame : time + eps >= c.time;
        // Commands run strictly in script order. The first one that is not due holds back those
        // behind it, even if their own time or frame has come, while several due commands run in
        // the same Step.
        if (!due) break;
        Execute(c, time, dumpNow);
        ++next;
    }

    for (size_t i = 0; i < gestures.size();) {
        Gesture& g = gestures[i];
        // The progress t is the elapsed share of the duration, and a duration of 0 counts as
        // finished, which also avoids a division by zero.
        double t = g.duration > 0 ? (time - g.start) / g.duration : 1.0;
        if (t >= 1.0) {
            // The last move lands exactly on the end point before the finger lifts, however the
            // frames fell.
            ScriptInput::TouchMove(g.finger, g.x1, g.y1);
            ScriptInput::TouchUp(g.finger);
            gestures.erase(gestures.begin() + long(i));
            // Erasing shifts the next gesture into slot i, so the index must not advance here.
            continue;
        }
        if (t > 0) {
            float k = float(t);
            // Moves along a straight line at constant speed. A drag from x = 100 to 300 over 0.5 s
            // is at t = 0.2 after 0.1 s, so x = 100 + 200 * 0.2 = 140.
            ScriptInput::TouchMove(g.finger, g.x0 + (g.x1 - g.x0) * k, g.y0 + (g.y1 - g.y0) * k);
        }
        ++i;
    }
}

void InputScript::Execute(const ScriptCommand& c, double time, bool& dumpNow)
{
    const auto& n = c.numbers;
    if (c.verb == "tap") {
        ScriptInput::TouchDown(0, float(n[0]), float(n[1]));
        // The finger stays down for now, and the next Step lifts it before it runs new commands.
        pendingTapUps.push_back(0);
    } else if (c.verb == "touch") {
        int finger = int(n[0]);
        float x = float(n[1]), y = float(n[2]);
        if (c.words[0] == "down")
            ScriptInput::TouchDown(finger, x, y);
        else if (c.words[0] == "move")
            ScriptInput::TouchMove(finger, x, y);
        else
            ScriptInput::TouchUp(finger, x, y);
    } else if (c.verb == "drag") {
        // The sixth word is optional, and without it the drag uses finger 0, the same one as tap.
        int finger = n.size() > 5 ? int(n[5]) : 0;
        ScriptInput::TouchDown(finger, float(n[0]), float(n[1]));
        gestures.push_back(Gesture{finger, float(n[0]), float(n[1]), float(n[2]), float(n[3]), time, n[4]});
    } else if (c.verb == "joystick") {
        // A finger goes down on the joystick's area and holds the offset for the duration.
        float ax = 0, ay = 0, radius = 0;
        ScriptInput::JoystickAnchor(ax, ay, radius);
        // The offsets are fractions of the joystick's radius. With the anchor at (200, 150) and a
        // radius of 80, the input 0.5 and -1 puts the finger at (240, 70).
        float tx = ax + float(n[0]) * radius, ty = ay + float(n[1]) * radius;
        const int finger = 9; // a finger of its own, so taps can happen meanwhile
        ScriptInput::TouchDown(finger, ax, ay);
        // Start and end are the same point, so each later move repeats the held position until the
        // duration is over and the finger lifts.
        gestures.push_back(Gesture{finger, tx, ty, tx, ty, time, n[2]});
    } else if (c.verb == "mouse") {
        if (c.words[0] == "move")
            ScriptInput::MouseMove(float(n[0]), float(n[1]));
        else
            ScriptInput::MouseButton(int(n[0]), c.words[0] == "down");
    } else if (c.verb == "key") {
        if (c.words[0] == "press") {
            ScriptInput::Key(c.words[1], true);
            pendingKeyUps.push_back(c.words[1]);
        } else {
            ScriptInput::Key(c.words[1], c.words[0] == "down");
        }
    } else if (c.verb == "button") {
        ScriptInput::PressButton(c.words[0]);
    } else if (c.verb == "dump") {
        // The flag is just set here. Clearing it between frames is left to the caller of Step.
        dumpNow = true;
    }
}

} // namespace vexlo::app
