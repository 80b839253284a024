#include "platform/FolderLock.h"
#include "tests/support/Folders.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vaq::test {
namespace {

TEST(FolderLock, WhatARunLeftInTheFileDoesNotHoldTheFolderAndAFolderThatCannotLockIsToldApart)
{
    const ScratchFolder folder;
    // A run that was killed leaves its id behind, or half of it.
    std::ofstream(folder.path() + "/" + FolderLock::kFileName) << "99999999";
    EXPECT_EQ(FolderLock::holdForLife(folder.path()).outcome, FolderLock::Outcome::Held);
    std::ifstream file(folder.path() + "/" + FolderLock::kFileName);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), std::to_string(getpid()) + "\n");

    const FolderLock::Result missing = FolderLock::holdForLife(folder.path() + "/missing");
    EXPECT_EQ(missing.outcome, FolderLock::Outcome::Unlockable);
    EXPECT_FALSE(missing.reason.empty());
}

// The id is never written through a link in the file's place: not over the file it points to, nor where it points to
// nothing.
TEST(FolderLock, ALinkInTheFilesPlaceIsLeftAloneAndWhatItPointsToToo)
{
    const ScratchFolder folder;
    const std::string lock = folder.path() + "/" + FolderLock::kFileName;
    const std::string other = folder.path() + "/notes.txt";
    std::ofstream(other) << "the player's own";
    std::filesystem::create_symlink(other, lock);
    const FolderLock::Result linked = FolderLock::holdForLife(folder.path());
    EXPECT_EQ(linked.outcome, FolderLock::Outcome::Unlockable);
    EXPECT_THAT(linked.reason, testing::HasSubstr("symbolic link"));
    std::ifstream file(other);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "the player's own");

    std::filesystem::remove(lock);
    const std::string nowhere = folder.path() + "/nowhere";
    std::filesystem::create_symlink(nowhere, lock);
    EXPECT_EQ(FolderLock::holdForLife(folder.path()).outcome, FolderLock::Outcome::Unlockable);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    EXPECT_TRUE(std::filesystem::is_symlink(lock));
}

} // namespace
} // namespace vaq::test
