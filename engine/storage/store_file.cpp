/*
 * Keeps one file's typed values in memory between a lazy load and an explicit Flush. The public
 * operations on values call EnsureLoaded first, which reads and parses the file once and settles
 * whether it may be written later. Changes set dirty, and Flush writes only when that flag is set
 * and writeBlocked is not. Unload returns the object to its unloaded state, so the next use picks
 * up the current directory.
 */
#include "engine/storage/store_file.h"

#include "engine/log/log.h"
#include "engine/storage/file_io.h"
#include "engine/storage/printable_text.h"
#include "engine/storage/storage.h"

namespace vx::storage_detail {

void StoreFile::EnsureLoaded()
{
    if (loaded) return;
    // Set first, so a missing or unreadable file counts as loaded and is not tried again on each
    // access.
    loaded = true;
    dirty = false;
    writeBlocked = false;
    values.clear();
    warned.clear();
    path = JoinPath(Storage::Directory(), fileName);

    std::string tmp = path + ".tmp";
    if (RemoveFileIfPresent(tmp)) {
        Log::WarningFormat("Removed {0}, left by a save that was interrupted; {1} is loaded as it was",
                           tmp, fileName);
    }

    std::string text;
    std::string error;
    ReadResult read = ReadWholeFile(path, text, error);
    if (read == ReadResult::Missing) return;
    if (read == ReadResult::Failed) {
        // The contents were never seen, so a later Flush would replace them with defaults plus a
        // few new values.
        writeBlocked = true;
        Log::ErrorFormat("{0} cannot be read ({1}); starting with defaults and leaving the file untouched",
                         PrintableText(path), PrintableText(error));
        return;
    }
    // A file too large to be ours is handled as a corrupt one: set aside, never read whole.
    if (read == ReadResult::Ok && ParseStore(text, values, error)) return;
    // The text can be up to 16 MiB and is no longer needed.
    text.clear();
    text.shrink_to_fit();

    std::string aside;
    std::string moveError;
    // Once the move succeeds the path is free, so writing stays allowed and the next Flush creates
    // a new file.
    if (MoveAside(path, aside, moveError)) {
        Log::ErrorFormat("{0} is corrupt ({1}); moved aside as {2}, starting with defaults",
                         PrintableText(path), PrintableText(error), PrintableText(aside));
    } else {
        writeBlocked = true;
        Log::ErrorFormat("{0} is corrupt ({1}) and could not be moved aside ({2}); starting with defaults "
                         "and leaving the file untouched",
                         PrintableText(path), PrintableText(error), PrintableText(moveError));
    }
}

void StoreFile::Set(const std::string& key, StoredType type, nlohmann::json value)
{
    EnsureLoaded();
    StoredValue& slot = values[key];
    slot.type = type;
    slot.value = std::move(value);
    // Set even when the new value equals the old one; nothing is compared.
    dirty = true;
}

const nlohmann::json* StoreFile::Get(const std::string& key, StoredType type)
{
    EnsureLoaded();
    auto it = values.find(key);
    if (it == values.end()) return nullptr;
    if (it->second.type != type) {
        // The tag includes the requested type: an int read as long and then as float warns twice,
        // but repeated long reads warn once.
        WarnOnce(key + '\n' + ToString(type),
                 Format("{0}: key \"{1}\" is stored as {2}, read as {3}; using the default", fileName,
                        PrintableText(key), ToString(it->second.type), ToString(type)));
        return nullptr;
    }
    // Points into the map, so use it before the key is changed or removed or the store is
    // unloaded.
    return &it->second.value;
}

bool StoreFile::Has(const std::string& key)
{
    EnsureLoaded();
    return values.count(key) != 0;
}

bool StoreFile::Remove(const std::string& key)
{
    EnsureLoaded();
    if (values.erase(key) == 0) return false;
    dirty = true;
    return true;
}

void StoreFile::Clear()
{
    EnsureLoaded();
    // Clearing an empty store leaves it clean and causes no write.
    if (!values.empty()) dirty = true;
    values.clear();
}

bool StoreFile::Flush()
{
    EnsureLoaded();
    // Tested before writeBlocked, so a blocked store with no changes still reports success.
    if (!dirty) return true;
    if (writeBlocked) {
        WarnOnce("\nblocked", Format("{0} was not saved: the file on disk could not be loaded and is kept "
                                     "as it is",
                                     PrintableText(path)));
        return false;
    }
    std::string error;
    if (!WriteFileAtomically(path, SerializeStore(values), error)) {
        Log::ErrorFormat("Saving {0} failed ({1}); the changes are kept in memory", path, error);
        return false;
    }
    // Cleared only after a successful write, so a failed save is tried again by the next Flush.
    dirty = false;
    return true;
}

void StoreFile::Unload()
{
    loaded = false;
    dirty = false;
    writeBlocked = false;
    values.clear();
    warned.clear();
}

const StoredValues& StoreFile::Values()
{
    EnsureLoaded();
    return values;
}

// Does not load the store. Loading empties the tag set, so a warning given before the first load
// could appear again after it.
void StoreFile::WarnOnce(const std::string& tag, const std::string& message)
{
    if (warned.insert(tag).second) Log::Warning(message);
}

} // namespace vx::storage_detail
