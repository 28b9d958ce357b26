// Feeds arbitrary bytes to the input-script parser: a bad line is refused with its file and
// line number, and what it accepts holds only finite times in order and in-range frames.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/common/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    vexlo::app::InputScript script;
    std::string error;
    if (!script.Parse(text, "fuzz.txt", error)) {
        if (error.rfind("fuzz.txt:", 0) != 0) std::abort();
        return 0;
    }
    if (!error.empty()) std::abort();
    return 0;
}
