/*
 * Builds small folder trees on disk and checks which pack folder is chosen for a program folder in
 * them.
 */
#include "base/PackFolder.h"
#include "tests/support/Folders.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace vaq::test {
namespace {

namespace fs = std::filesystem;

TEST(PackFolder, ABuildTreeReadsItsOwnPackAndAnInstalledProgramItsShareFolder)
{
    struct Case {
        const char* programs;
        std::vector<const char*> folders;
        std::vector<const char*> files;
        const char* pack;
    };
    // CMakeCache.txt one level above the programs marks a build tree, whose pack lies two levels
    // above them. The last case has the mark but no pack, so the answer is the share folder,
    // although that does not exist either.
    const Case cases[] = {
        {"repo/build/release/bin", {"repo/build/pack"}, {"repo/build/release/CMakeCache.txt"}, "repo/build/pack"},
        // A folder named pack two levels above an installed program is someone else's.
        {"home/.local/bin", {"home/pack", "home/.local/share/vaq"}, {}, "home/.local/share/vaq"},
        {"repo/build/release/bin", {}, {"repo/build/release/CMakeCache.txt"}, "repo/build/release/share/vaq"},
    };
    for (const Case& each : cases) {
        // A fresh root for each case: the pack folder of the first would otherwise still be there
        // for the last, which has the same paths.
        const ScratchFolder root;
        const fs::path base(root.path());
        fs::create_directories(base / each.programs);
        for (const char* folder : each.folders)
            fs::create_directories(base / folder);
        for (const char* file : each.files)
            std::ofstream(base / file) << "";
        EXPECT_EQ(packFolderBeside((base / each.programs).string()), (base / each.pack).string()) << each.programs;
    }
}

} // namespace
} // namespace vaq::test
