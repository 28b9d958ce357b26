#pragma once
// Timed input for headless and screenshot runs: one command a line, executed when the run's
// simulated time reaches it. Screen points are pixels with the origin at the bottom-left.
//
//   # comment
//   0.5  tap 540 400                  touch down now, up next frame (finger 0)
//   1.0  touch down 1 540 400          finger id, x, y   (also: move, up)
//   1.0  drag 540 400 740 400 0.5      from, to, seconds (finger 0; optional finger id last)
//   2.0  joystick 1 0 3                hold the joystick at (x, y) for 3 seconds
//   2.0  mouse down 1                  button 0 left, 1 right, 2 middle (also: up)
//   2.0  mouse move 300 200
//   3.0  key down space                (also: up, press = down now and up next frame)
//   4.0  button PlayButton             click the active button with that object name
//   5.0  dump                          write a state line now
//   f120 tap 540 400                   a time can also be a frame number

#include <string>
#include <vector>

namespace vexlo::app {

struct ScriptCommand {
    int line = 0;
    double time = -1; // seconds; < 0 when `frame` is used
    int frame = -1;
    std::string verb;               // tap, touch, drag, joystick, mouse, key, button, dump
    std::vector<std::string> words; // the rest of the line
    std::vector<double> numbers;    // numeric words, for convenience
};

class InputScript {
public:
    /// Parses the whole file; false with "FILE:LINE: what" in `error` on the first bad line.
    bool Load(const std::string& path, std::string& error);
    bool Parse(const std::string& text, const std::string& name, std::string& error);

    /// Runs the commands due at `time` / `frame` (before that frame); `dumpNow` is set when a
    /// dump command ran. Ongoing drags and joystick holds move every frame until they end.
    void Step(int frame, double time, double dt, bool& dumpNow);

    bool Done() const { return next >= commands.size() && gestures.empty(); }

private:
    struct Gesture {
        int finger;
        float x0, y0, x1, y1;
        double start, duration;
    };
    void Execute(const ScriptCommand& c, double time, bool& dumpNow);

    std::vector<ScriptCommand> commands;
    size_t next = 0;
    std::vector<Gesture> gestures;
    std::vector<int> pendingTapUps;
    std::vector<std::string> pendingKeyUps;
};

} // namespace vexlo::app
