// Feeds arbitrary command lines to the option parser: the input is split at NUL bytes into
// arguments. A refusal names what was wrong; an accepted line holds only values in range.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/common/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> words{"vexlo"};
    std::string word;
    for (size_t i = 0; i < size && words.size() < 64; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += char(data[i]);
        }
    }
    if (!word.empty()) words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words)
        argv.push_back(w.c_str());

    vexlo::app::Options o;
    std::string error;
    if (!vexlo::app::ParseOptions(int(argv.size()), argv.data(), o, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (o.frames && *o.frames < 1) std::abort();
    if (o.seconds && !(std::isfinite(*o.seconds) && *o.seconds > 0)) std::abort();
    if (!(o.dt > 0 && o.dt <= 1) || o.dumpEvery < 1) std::abort();
    // A language is a code, never a path.
    if (o.language.find_first_of("./\\") != std::string::npos) std::abort();
    if (o.headless && !o.screenshotPath.empty()) std::abort();
    return 0;
}
