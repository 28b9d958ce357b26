/*
 * Reads whole files under a size limit and replaces, renames or removes them through POSIX calls.
 * A write goes to a temporary file that is flushed and then renamed over the target, so a failure
 * before the rename leaves the old contents in place. Most failures come back as a result value
 * plus an error text built from errno.
 */
#include "engine/storage/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx::storage_detail {
namespace {

// Reads errno when called, so callers build the text before close or unlink can overwrite it.
std::string ErrnoText(const char* what, const std::string& path)
{
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

bool PathExists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// Loops because write may accept only part of the data: if 4096 of 10000 bytes go out, the next
// call starts at offset 4096 with 5904 left. A call interrupted by a signal is retried.
bool WriteAll(int fd, std::string_view bytes)
{
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; failure only weakens the guarantee on power loss.
void SyncDirectory(const std::string& directory)
{
    int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Gives "saves" for "saves/a.json" and an empty string for "a.json", which SyncDirectory takes as
// the current directory.
std::string ParentOf(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

std::string JoinPath(const std::string& directory, std::string_view name)
{
    if (directory.empty()) return std::string(name);
    if (directory.back() == '/') return directory + std::string(name);
    return directory + "/" + std::string(name);
}

ReadResult ReadWholeFile(const std::string& path, std::string& out, std::string& error, std::size_t maxBytes)
{
    out.clear();
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means a parent in the path is not a directory, so the file cannot exist either.
        // Missing leaves error untouched, unlike the failures below.
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
        error = ErrnoText("cannot open", path);
        return ReadResult::Failed;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        error = ErrnoText("cannot inspect", path);
        ::close(fd);
        return ReadResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        error = path + (S_ISDIR(info.st_mode) ? " is a directory" : " is not a regular file");
        ::close(fd);
        return ReadResult::Failed;
    }
    // Checked before reserve, so an oversized file is refused without allocating memory for it.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        error = path + " holds " + std::to_string(static_cast<long long>(info.st_size)) +
                " bytes, more than the " + std::to_string(maxBytes) + " a file of the game may hold";
        ::close(fd);
        return ReadResult::TooLarge;
    }
    out.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            error = ErrnoText("cannot read", path);
            ::close(fd);
            out.clear();
            return ReadResult::Failed;
        }
        if (got == 0) break;
        out.append(buffer, static_cast<std::size_t>(got));
        // The size from fstat was only a snapshot, so the limit is checked again after each chunk.
        // The excess held in memory is at most one 16384-byte buffer.
        if (out.size() > maxBytes) { // grew while being read
            error = path + " holds more than the " + std::to_string(maxBytes) +
                    " bytes a file of the game may hold";
            ::close(fd);
            out.clear();
            out.shrink_to_fit();
            return ReadResult::TooLarge;
        }
    }
    ::close(fd);
    return ReadResult::Ok;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error)
{
    std::string directory = ParentOf(path);
    if (!directory.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(directory, ec);
        if (ec) {
            error = "cannot create directory " + directory + ": " + ec.message();
            return false;
        }
    }
    // The temporary file sits beside the target because rename cannot move a file across file
    // systems.
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        error = ErrnoText("cannot create", tmp);
        return false;
    }
    if (!WriteAll(fd, bytes)) {
        error = ErrnoText("cannot write", tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    // The contents must reach the disk before the rename; otherwise a power loss could leave the
    // final name pointing at incomplete data.
    if (::fsync(fd) != 0) {
        error = ErrnoText("cannot flush", tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    // Close can still report a delayed write error, so the rename waits for its success too.
    if (::close(fd) != 0) {
        error = ErrnoText("cannot close", tmp);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + tmp + " to " + path + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    SyncDirectory(directory);
    return true;
}

bool MoveAside(const std::string& path, std::string& asidePath, std::string& error)
{
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &local);
    std::string base = path + ".corrupt-" + stamp;
    asidePath = base;
    // Rename would silently replace an existing file, so a second move within the same second gets
    // the suffix "-2", the next "-3".
    for (int n = 2; PathExists(asidePath); ++n) asidePath = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), asidePath.c_str()) != 0) {
        error = "cannot rename " + path + " to " + asidePath + ": " + std::strerror(errno);
        return false;
    }
    SyncDirectory(ParentOf(path));
    return true;
}

// False covers both a missing file and a failed removal; errno is left for a caller that must tell
// them apart.
bool RemoveFileIfPresent(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

} // namespace vx::storage_detail
