/*
 * Decides where the stores live and owns the two StoreFile instances, each built on first call.
 * Directory is worked out afresh on each call, but a StoreFile keeps the path it loaded from, so a
 * change of directory has to unload it.
 */
#include "engine/storage/storage.h"

#include <cstdlib>

#include "engine/storage/store_file.h"

namespace vx {
namespace {

std::string& DirectoryOverride()
{
    static std::string directory;
    return directory;
}

const char* NonEmptyEnv(const char* name)
{
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, so the search moves on to the next one.
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

} // namespace

namespace storage_detail {

StoreFile& SaveGameStore()
{
    static StoreFile store("savegame.json");
    return store;
}

StoreFile& SettingsStore()
{
    static StoreFile store("settings.json");
    return store;
}

} // namespace storage_detail

std::string Storage::Directory()
{
    if (!DirectoryOverride().empty()) return DirectoryOverride();
    if (const char* dir = NonEmptyEnv("VEXLO_SAVE_DIR")) return dir;
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME")) return std::string(xdg) + "/vexlo";
    if (const char* home = NonEmptyEnv("HOME")) return std::string(home) + "/.local/share/vexlo";
    return "saves";
}

void Storage::SetDirectory(const std::string& path)
{
    DirectoryOverride() = path;
    // Without this, a loaded store would go on writing to the old directory.
    Reset();
}

void Storage::Reset()
{
    storage_detail::SaveGameStore().Unload();
    storage_detail::SettingsStore().Unload();
    storage_detail::ResetRemoteSettings();
}

} // namespace vx
