// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Saving whole or not at all: a failed save says why and leaves the old
// file as it was.
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "editor/save_file.h"
#include "tests/support/scratch_dir.h"

namespace {

// Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
// string, which matches none of the contents the tests expect.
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
        // The group goes first: once setuid has given up root, setgid would no longer be allowed.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        const std::string why = saveAtomically(path, bytes);
        const ssize_t written = write(fds[1], why.data(), why.size());
        // _exit leaves without running the exit handlers or flushing the stdio buffers that the
        // child copied from the test process.
        _exit(written == static_cast<ssize_t>(why.size()) ? 0 : 2);
    }
    // The parent's own copy of the write end must be closed, or the read loop below would never
    // see the end of the pipe.
    close(fds[1]);
    std::string why;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) why.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    // Waiting comes after the pipe is drained, so a child with much to write cannot block on a
    // full pipe while the parent waits for it.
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

namespace {

// The names in the folder other than the file's own.
std::vector<std::string> othersIn(const std::filesystem::path& dir, const std::string& name)
{
    std::vector<std::string> others;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename() != name) others.push_back(entry.path().filename().string());
    return others;
}

// From here on the process is ended at once, as by kill -9, when it comes to
// rename a file: the moment a save puts its new file in the old one's place.
bool dieAtRename()
{
#define BRIMVALE_KILL_AT(call) BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1), \
                               BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS)
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
#ifdef __NR_rename
        BRIMVALE_KILL_AT(__NR_rename),
#endif
        BRIMVALE_KILL_AT(__NR_renameat),
        BRIMVALE_KILL_AT(__NR_renameat2),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
#undef BRIMVALE_KILL_AT
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

enum class KilledAt { Writing, Renaming };

// Saves in a child process that is killed in the middle: while it writes
// (past its limit of file size, where SIGXFSZ ends it) or as it renames.
// Either way it has no chance to tidy up.
void saveAndBeKilled(const std::string& path, KilledAt at, SaveWay way)
{
    const std::string bytes(1 << 20, 'n');
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit small{4096, 4096};
        if (at == KilledAt::Writing ? setrlimit(RLIMIT_FSIZE, &small) != 0 : !dieAtRename()) _exit(3);
        saveAtomically(path, bytes, way);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the save was not killed: exit status " << WEXITSTATUS(status);
}

}  // namespace

TEST(SaveFile, ASaveKilledMidwayLeavesTheOldFileAndNoStrayOne)
{
    struct Case {
        const char* what;
        KilledAt at;
        SaveWay way;
    };
    const Case cases[] = {
        {"killed while it writes", KilledAt::Writing, SaveWay::Unnamed},
        {"killed as it renames", KilledAt::Renaming, SaveWay::Unnamed},
        {"killed while it writes a named file", KilledAt::Writing, SaveWay::Named},
        {"killed as it renames a named file", KilledAt::Renaming, SaveWay::Named},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        const auto file = dir.path / "set.txt";
        std::ofstream(file) << "old";
        saveAndBeKilled(file.string(), c.at, c.way);
        EXPECT_EQ(contents(file), "old") << c.what;
        // What it wrote had no name yet: nothing is left of it.
        if (c.at == KilledAt::Writing && c.way == SaveWay::Unnamed) {
            EXPECT_EQ(othersIn(dir.path, "set.txt"), std::vector<std::string>{}) << c.what;
        }
        // Killed later, it may leave a file that the next save takes away.
        EXPECT_EQ(saveAtomically(file.string(), "new"), "") << c.what;
        EXPECT_EQ(contents(file), "new") << c.what;
        EXPECT_EQ(othersIn(dir.path, "set.txt"), std::vector<std::string>{}) << c.what;
    }
}

TEST(SaveFile, TheNextSaveTakesAwayOnlyWhatAKilledSaveLeft)
{
    ScratchDir dir;
    const auto file = dir.path / "set.txt";
    std::ofstream(file) << "old";
    saveAndBeKilled(file.string(), KilledAt::Writing, SaveWay::Named);
    ASSERT_EQ(othersIn(dir.path, "set.txt").size(), 1u);
    // A save under way in a process that still runs, and the designer's own
    // files, whatever their names, are left alone.
    const std::vector<std::string> kept = {
        ".set.txt.saving-" + std::to_string(getppid()) + "-0",
        "set.txt.QkD2a9",
        ".set.txt.saving-notes",
        ".other.txt.saving-999999999-0",
    };
    for (const std::string& name : kept) std::ofstream(dir.path / name) << "kept";
    EXPECT_EQ(saveAtomically(file.string(), "new"), "");
    std::vector<std::string> left = othersIn(dir.path, "set.txt");
    std::sort(left.begin(), left.end());
    std::vector<std::string> sorted = kept;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(left, sorted);
}

TEST(SaveFile, SavingThroughALinkChangesTheFileItPointsTo)
{
    ScratchDir dir;
    std::filesystem::create_directories(dir.path / "sets");
    std::ofstream(dir.path / "sets" / "set.txt") << "old";
    std::filesystem::create_symlink("sets/set.txt", dir.path / "link.txt");
    for (const SaveWay way : {SaveWay::Unnamed, SaveWay::Named}) {
        const std::string bytes = way == SaveWay::Unnamed ? "unnamed" : "named";
        EXPECT_EQ(saveAtomically((dir.path / "link.txt").string(), bytes, way), "");
        EXPECT_TRUE(std::filesystem::is_symlink(dir.path / "link.txt"));
        EXPECT_EQ(contents(dir.path / "sets" / "set.txt"), bytes);
        EXPECT_EQ(othersIn(dir.path / "sets", "set.txt"), std::vector<std::string>{});
    }
}
