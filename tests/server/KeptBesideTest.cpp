// What the server kept beside its database, a copy of a lost file or a log that was not the file's own, is said at
// every start until it is gone, with what it holds; a copy that a kill left half written is told apart.
#include "server/frame/Database.h"
#include "server/frame/Hold.h"
#include "tests/support/DatabaseFile.h"
#include "tests/support/Folders.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace vaq::test {
namespace {
namespace fs = std::filesystem;
constexpr int kKeptAccounts = 4;
constexpr int kStarts = 2;

std::string startOn(const std::string& file)
{
    testing::internal::CaptureStderr();
    {
        const server::DatabaseHold hold(file);
        const server::Database database(file);
    }
    return testing::internal::GetCapturedStderr();
}

TEST(KeptBeside, EachStartSaysWhatIsKeptBesideTheFileUntilItIsGone)
{
    const ScratchFolder scratch;
    const std::string file = fs::canonical(scratch.path()).string() + "/a.db";
    {
        server::Database kept(file + ".kept-Ab12Cd");
        for (int i = 0; i < kKeptAccounts; ++i) {
            kept.transaction([&] {
                kept.query(
                    "INSERT INTO accounts (zone, name, password_hash) VALUES (1, ?, '')", {fmt::format("player{}", i)});
            });
        }
    }
    std::ofstream(file + ".writing-Ef34Gh") << "SQLite format 3";
    std::ofstream(file + "-wal.kept-1") << "no whole commit";
    std::ofstream(file + ".keptnot") << "another name";

    const std::string said[] = {
        file + ".kept-Ab12Cd: a copy of " + file + " kept aside whole, with 4 accounts",
        "to take it back, stop the server and move it to " + file,
        file + ".writing-Ef34Gh: a copy of " + file
            + " that was being written out when the server was ended, and so "
              "is not whole",
        file + "-wal.kept-1: a log of " + file + " kept aside, with no whole commit",
    };
    for (int start = 0; start < kStarts; ++start) {
        SCOPED_TRACE(start);
        const std::string log = startOn(file);
        for (const std::string& each : said)
            EXPECT_NE(log.find(each), std::string::npos) << each << "\n" << log;
        EXPECT_EQ(log.find("keptnot"), std::string::npos) << log;
    }
    for (const char* end : {".kept-Ab12Cd", ".writing-Ef34Gh", "-wal.kept-1"})
        fs::remove(file + end);
    EXPECT_EQ(startOn(file), "");
}

} // namespace
} // namespace vaq::test
