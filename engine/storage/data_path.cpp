#include "engine/storage/data_path.h"

#include <cstdlib>

#include <sys/stat.h>

#include "engine/storage/file_io.h"

namespace vx {
namespace {

[[maybe_unused]] bool IsDirectory(const char* path)
{
    struct stat info;
    return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::string DataDirectory()
{
    const char* fromEnv = std::getenv("VEXLO_DATA_DIR");
    if (fromEnv != nullptr && fromEnv[0] != '\0') return fromEnv;
#ifdef VEXLO_DATA_DIR
    if (IsDirectory(VEXLO_DATA_DIR)) return VEXLO_DATA_DIR;
#endif
    return "data";
}

std::string DataPath(std::string_view relative)
{
    return storage_detail::JoinPath(DataDirectory(), relative);
}

} // namespace vx
