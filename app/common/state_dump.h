#pragma once
// The state dump: one JSON object per line with the game's state, for tests and tools.
// Fields are documented in README.md ("State dump").

#include "app/common/options.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

namespace vexlo::app {

class DumpEvents;

/// Writes state lines to a file or standard output. Every write and the final flush are
/// checked: after the first failure nothing more is written and `Error` says what went wrong.
class StateDump {
public:
    /// "-" writes to standard output. False with the path and the reason when the file cannot
    /// be opened for writing.
    bool Open(const std::string& path, const DumpDetail& detail, std::string& error);
    ~StateDump();

    /// Builds and writes one line for the current frame, with the events `events` gathered
    /// since the last line (when given). False once a write has failed.
    bool Write(DumpEvents* events = nullptr);

    /// Flushes and closes the file; false (see Error) when the data did not reach it.
    bool Close();

    /// "cannot write the state dump to 'PATH': reason" after a failure, else empty.
    const std::string& Error() const { return error; }

    /// Builds the state object without writing it (tests, the summary).
    static nlohmann::ordered_json Collect(const DumpDetail& detail = {});

private:
    bool Fail();

    std::FILE* out = nullptr;
    bool ownsFile = false;
    std::string path;
    DumpDetail detail;
    std::string error;
};

} // namespace vexlo::app
