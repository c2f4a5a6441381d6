// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Saving whole or not at all: a failed save says why and leaves the old
// file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/save_file.h"
#include "tests/support/scratch_dir.h"

namespace {

std::string contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(SaveFile, ReplacesTheFileWholeAndKeepsItsPermissions)
{
    ScratchDir dir;
    const auto file = dir.path / "set.txt";
    std::ofstream(file) << "old contents that are longer than the new";
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    EXPECT_EQ(saveAtomically(file.string(), "new"), "");
    EXPECT_EQ(contents(file), "new");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    // Nothing but the file is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);
}

namespace {

// Saves as an unprivileged user: root may write into any folder. The
// answer comes back through a pipe from a child process.
std::string saveAsUnprivileged(const std::string& path, const std::string& bytes)
{
    if (geteuid() != 0) return saveAtomically(path, bytes);
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        const std::string why = saveAtomically(path, bytes);
        const ssize_t written = write(fds[1], why.data(), why.size());
        _exit(written == static_cast<ssize_t>(why.size()) ? 0 : 2);
    }
    close(fds[1]);
    std::string why;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) why.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return why;
}

}  // namespace

TEST(SaveFile, AFailedSaveSaysWhyAndChangesNothing)
{
    ScratchDir dir;
    const auto kept = dir.path / "set.txt";
    const auto readOnly = dir.path / "read-only";
    std::filesystem::create_directories(readOnly);
    std::ofstream(kept) << "kept";
    std::ofstream(readOnly / "set.txt") << "kept";
    std::filesystem::permissions(dir.path, std::filesystem::perms::all);
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                               std::filesystem::perms::group_exec |
                                               std::filesystem::perms::others_read |
                                               std::filesystem::perms::others_exec);
    struct Case {
        const char* what;
        std::filesystem::path target;
        bool unprivileged;
    };
    const Case cases[] = {
        {"a folder that is not there", dir.path / "no" / "set.txt", false},
        {"a folder that is a file", kept / "inner.txt", false},
        {"a file that is a folder", readOnly, false},
        {"a new file in a read-only folder", readOnly / "new.txt", true},
        {"a file in a read-only folder", readOnly / "set.txt", true},
    };
    for (const Case& c : cases) {
        const std::string why = c.unprivileged ? saveAsUnprivileged(c.target.string(), "lost")
                                               : saveAtomically(c.target.string(), "lost");
        EXPECT_NE(why, "") << c.what;
    }
    EXPECT_EQ(contents(kept), "kept");
    EXPECT_EQ(contents(readOnly / "set.txt"), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(readOnly), {}), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 2);
}
