/*
 * Replaces a file through a temp file in the same folder, and reads whole files into memory. A
 * write runs as a chain in which the first failing step sets the error text and the later ones are
 * skipped, except for closing and unlinking the temp file. The helpers return only a bool and
 * leave the cause in errno, so the message must be built before another system call changes it.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may accept fewer bytes than offered: if 4096 of 10000 go out, the next round
        // offers the remaining 5904.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Leftovers of writes that never reached their rename (the writer was killed).
void RemoveStaleTemps(const std::string& folder, const std::string& path) {
    // For "a/prefs.json" this is "prefs.json.tmp-", so temp files of other targets in the folder
    // stay.
    const std::string prefix = std::filesystem::path(path).filename().string() + std::string(kAtomicTempMarker);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.path().filename().string().starts_with(prefix)) continue;
        std::error_code removeError;
        std::filesystem::remove(entry.path(), removeError);
    }
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    RemoveStaleTemps(folder, path);
    // mkostemp replaces the six X's in place, so `temp` then holds the real name that rename and
    // unlink need.
    std::string temp = path + std::string(kAtomicTempMarker) + "XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = Errno("cannot create temp file");
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok) error = Errno("write failed");
    if (ok && ::fsync(fd) != 0) {
        error = Errno("fsync failed");
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = Errno("close failed");
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = Errno("rename failed");
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The new content is in place; a failed folder sync only weakens crash safety.
    if (!SyncFolder(folder)) error = Errno("folder fsync failed");
    // True with a non-empty `error` means written, but with a failed folder sync.
    return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    // An empty file sets the fail bit on `buffer`, not on `in`, so it yields an empty string
    // rather than nullopt.
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(buffer).str();
}
