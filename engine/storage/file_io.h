#pragma once
// File operations of the stores: whole-file reads, atomic replacement and setting a damaged
// file aside. All report failures through their return value and a reason; none throws.

#include <cstddef>
#include <string>
#include <string_view>

namespace vx::storage_detail {

/// TooLarge: above the size limit, so not read (nothing the game writes comes near it).
enum class ReadResult { Ok, Missing, Failed, TooLarge };

/// The largest file the stores and tables read: 16 MiB.
inline constexpr std::size_t kMaxReadBytes = std::size_t(16) << 20;

/// Reads the whole file into `out`. Missing is not an error: a store that was never written.
/// Only a regular file is read (a FIFO or device in its place is Failed, without blocking);
/// one above `maxBytes` is TooLarge and costs no more than its first `maxBytes` + 1 bytes.
ReadResult ReadWholeFile(const std::string& path, std::string& out, std::string& error,
                         std::size_t maxBytes = kMaxReadBytes);

/// Replaces `path` by `bytes` so that a crash at any moment leaves either the old or the new
/// file: writes `<path>.tmp`, flushes it to the device, renames it over `path`. Creates the
/// parent directory when needed.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

/// Renames `path` to `<path>.corrupt-<local time>` (with a counter if that name is taken) and
/// returns the new name in `asidePath`.
bool MoveAside(const std::string& path, std::string& asidePath, std::string& error);

/// Removes a file; true when it existed and is gone.
bool RemoveFileIfPresent(const std::string& path);

/// Joins a directory and a file name with one '/'.
std::string JoinPath(const std::string& directory, std::string_view name);

} // namespace vx::storage_detail
