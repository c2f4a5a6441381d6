// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The recovery files: kept while an editor runs, offered back only once the
// editor that wrote them is gone, gone themselves once saved or dropped.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "editor/recovery_store.h"
#include "tests/support/scratch_dir.h"

namespace {

std::size_t filesIn(const std::filesystem::path& folder)
{
    if (!std::filesystem::exists(folder)) return 0;
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// An editor that writes its edits and then dies at once, as in a crash: no
// destructor runs, its lock is left behind with its process gone.
void crashAfterWriting(const QString& folder, const std::string& bytes, const QString& original)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto* store = new RecoveryStore(folder);
        _exit(store->write(bytes, original).empty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace

TEST(RecoveryStore, ARunningEditorsEditsAreNotOfferedAndGoWhenDropped)
{
    ScratchDir dir;
    const QString folder = QString::fromStdString((dir.path / "recovery").string());
    RecoveryStore running(folder);
    EXPECT_FALSE(running.holdsEdits());
    ASSERT_EQ(running.write("first", QStringLiteral("/levels/mine.txt")), "");
    ASSERT_EQ(running.write("second", QStringLiteral("/levels/mine.txt")), "");
    EXPECT_TRUE(running.holdsEdits());
    // Another editor, or this one, sees nothing to recover while it runs.
    EXPECT_TRUE(RecoveryStore(folder).leftBehind().empty());
    EXPECT_TRUE(running.leftBehind().empty());
    running.discard();
    EXPECT_FALSE(running.holdsEdits());
    EXPECT_EQ(filesIn(dir.path / "recovery"), 0u);
}

TEST(RecoveryStore, ACrashedEditorsEditsAreOfferedOnceWithTheirFile)
{
    ScratchDir dir;
    const QString folder = QString::fromStdString((dir.path / "recovery").string());
    crashAfterWriting(folder, "edited levels", QStringLiteral("/levels/mine.txt"));
    crashAfterWriting(folder, "a new set", QString());

    RecoveryStore next(folder);
    std::vector<RecoveryStore::LeftBehind> left = next.leftBehind();
    ASSERT_EQ(left.size(), 2u);
    std::sort(left.begin(), left.end(), [](const auto& a, const auto& b) { return a.originalPath < b.originalPath; });
    EXPECT_EQ(left[0].originalPath, QString());
    EXPECT_EQ(left[1].originalPath, QStringLiteral("/levels/mine.txt"));
    EXPECT_EQ(RecoveryStore::take(left[1]), "edited levels");
    RecoveryStore::remove(left[0]);
    EXPECT_TRUE(next.leftBehind().empty());
    // Nothing stays behind, the dead editors' locks included.
    EXPECT_EQ(filesIn(dir.path / "recovery"), 0u);
}
