// Feeds arbitrary bytes to the loader of the save-game and settings files: it must reject bad
// input with a reason and never crash, and what it accepts must survive a write and re-read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/storage/store_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    vx::StoredValues values;
    std::string error;
    if (!vx::storage_detail::ParseStore(text, values, error)) {
        if (error.empty() || !values.empty()) std::abort();
        return 0;
    }
    std::string written = vx::storage_detail::SerializeStore(values);
    vx::StoredValues again;
    if (!vx::storage_detail::ParseStore(written, again, error)) std::abort();
    if (again.size() != values.size()) std::abort();
    return 0;
}
