#pragma once
// The state dump: one JSON object per line with the game's state, for tests and tools.
// Fields are documented in README.md ("State dump").

#include <nlohmann/json.hpp>

#include <cstdio>
#include <functional>
#include <string>

namespace vexlo::app {

class StateDump {
public:
    /// "-" writes to standard output. False with a message when the file cannot be opened.
    bool Open(const std::string& path, std::string& error);
    ~StateDump();

    /// Builds and writes one line for the current frame.
    void Write();

    /// Builds the state object without writing it (tests, the summary).
    static nlohmann::ordered_json Collect();

private:
    std::FILE* out = nullptr;
    bool ownsFile = false;
};

} // namespace vexlo::app
