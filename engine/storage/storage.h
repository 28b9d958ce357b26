#pragma once
// Storage: where the player's files live, plus the stores kept there.
//
//   SaveGame        savegame.json          typed progress values and records (save_game.h)
//   StoredSettings  settings.json          the engine's key-value preferences (stored_settings.h)
//   RemoteSettings  remote_settings.json   read-only switches with overrides (remote_settings.h)
//
// Stores load on first use and are written only when the game saves (SaveGame::Flush,
// StoredSettings::Save), atomically, so a crash never leaves a half-written file.

#include <string>

#include "engine/storage/remote_settings.h"
#include "engine/storage/save_game.h"
#include "engine/storage/stored_settings.h"

namespace vx {

/// The data directory of the stores.
class Storage {
public:
    /// The directory in use: the one set by SetDirectory, else $VEXLO_SAVE_DIR, else
    /// $XDG_DATA_HOME/vexlo, else $HOME/.local/share/vexlo, else ./saves. Created on first write.
    static std::string Directory();

    /// Uses `path` from now on (the command line's save directory). Every store forgets its
    /// memory, unsaved changes included, and loads from the new place on next use. An empty
    /// path returns to the environment's choice.
    static void SetDirectory(const std::string& path);

    /// Forgets every store's memory (unsaved changes, remote overrides, logged-once warnings) so
    /// the next use reads the files again, as after a restart. For tests and the debug panel.
    static void Reset();
};

} // namespace vx
