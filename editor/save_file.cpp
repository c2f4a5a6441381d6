// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLeftoverMark = ".saving-";

// The name a save gives its new file just before it takes the old one's
// place: hidden, and saying which process wrote it, so that a later save
// can tell the leftover of a killed save from anything else in the folder.
fs::path leftoverName(const fs::path& file)
{
    static std::atomic<unsigned> saves{0};
    return file.parent_path() / ("." + file.filename().string() + std::string(kLeftoverMark) +
                                 std::to_string(getpid()) + "-" + std::to_string(saves++));
}

// Takes away what saves of `file` killed before they could tidy up have
// left: only files of this form whose process is gone.
void removeLeftovers(const fs::path& file)
{
    const std::string prefix = "." + file.filename().string() + std::string(kLeftoverMark);
    std::error_code failed;
    for (fs::directory_iterator entry(file.parent_path(), failed), end; !failed && entry != end;
         entry.increment(failed)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string rest = name.substr(prefix.size());
        const std::size_t dash = rest.find('-');
        if (dash == 0 || dash > 9 || dash + 1 >= rest.size() || rest.find_first_not_of("0123456789-") != std::string::npos ||
            rest.find('-', dash + 1) != std::string::npos)
            continue;
        const pid_t writer = static_cast<pid_t>(std::stoll(rest.substr(0, dash)));
        if (writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH) unlink(entry->path().c_str());
    }
}

// The file a path names, through its symbolic links, so that saving over a
// link changes the file it points to and keeps the link.
fs::path resolved(fs::path path)
{
    std::error_code failed;
    for (int links = 0; links < 40 && fs::is_symlink(path, failed); ++links) {
        const fs::path target = fs::read_symlink(path, failed);
        if (failed) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

std::string why(int error)
{
    return std::strerror(error);
}

bool writeAll(int fd, const std::string& bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return fdatasync(fd) == 0;
}

// Gives the unnamed file `fd` the name `name`.
bool name(int fd, const fs::path& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
           linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

}  // namespace

std::string saveAtomically(const std::string& path, const std::string& bytes, SaveWay way)
{
    std::error_code failed;
    const fs::path file = resolved(fs::absolute(fs::path(path), failed));
    if (failed) return failed.message();
    const fs::path folder = file.parent_path();
    removeLeftovers(file);
    struct stat old {};
    const bool existed = stat(file.c_str(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode)) return why(EISDIR);

    // The new contents go into a file with no name, which a kill takes away
    // with the process; where the file system has no such files, into one
    // named as a leftover from the start.
    const fs::path temporary = leftoverName(file);
    int fd = way == SaveWay::Unnamed ? open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666) : -1;
    bool named = fd < 0;
    if (named) fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return why(errno);
    const auto fail = [&](int error) {
        if (named) unlink(temporary.c_str());
        close(fd);
        return why(error);
    };
    if (existed && fchmod(fd, old.st_mode & 07777) != 0) return fail(errno);
    if (!writeAll(fd, bytes)) return fail(errno ? errno : EIO);

    // Complete: a new file takes its name at once; the old one is replaced
    // by a rename, the one step that can leave a leftover when a kill falls
    // right before it, for the next save to take away.
    if (!named && !existed && name(fd, file)) {
        close(fd);
        return {};
    }
    if (!named) {
        if (!name(fd, temporary)) return fail(errno);
        named = true;
    }
    if (rename(temporary.c_str(), file.c_str()) != 0) return fail(errno);
    close(fd);
    return {};
}
