#include "engine/storage/data_path.h"

#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/file_io.h"

namespace vx {
namespace {

bool IsDirectory(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A directory counts as the game's data when it holds the size table every start reads, so
// an unrelated "data" folder beside the binary is not taken for it.
bool LooksLikeGameData(const std::string& directory)
{
    struct stat info;
    return IsDirectory(directory) &&
           ::stat(storage_detail::JoinPath(directory, "snake_sizes.json").c_str(), &info) == 0;
}

// The directory of the running binary, or "" where the system does not say.
std::string ExecutableDirectory()
{
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    char buffer[4096];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    std::string path(buffer, static_cast<std::size_t>(n));
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
#else
    return {};
#endif
}

} // namespace

std::string DataDirectory()
{
    const char* fromEnv = std::getenv("VEXLO_DATA_DIR");
    if (fromEnv != nullptr && fromEnv[0] != '\0') return fromEnv;
    std::string exe = ExecutableDirectory();
    if (!exe.empty()) {
        std::string beside = exe + "/data";
        if (LooksLikeGameData(beside)) return beside;
#ifdef VEXLO_INSTALLED_DATA_FROM_BIN
        std::string installed = storage_detail::JoinPath(exe, VEXLO_INSTALLED_DATA_FROM_BIN);
        if (LooksLikeGameData(installed)) return installed;
#endif
    }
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
