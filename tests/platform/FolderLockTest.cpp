#include "platform/FolderLock.h"
#include "tests/support/Folders.h"

#include <fstream>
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

} // namespace
} // namespace vaq::test
