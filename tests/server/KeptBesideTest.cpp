// What the server kept beside its database, a copy of a lost file or a log that was not the file's own, is said at
// every start until it is gone, with what it holds; a copy that a kill left half written, or a loss of power short,
// is told apart.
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
        // Pages after those of the accounts, which a copy cut short loses first.
        kept.query("CREATE TABLE later (bytes BLOB)");
        kept.query("WITH RECURSIVE row (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM row WHERE n < 100) "
                   "INSERT INTO later SELECT randomblob(1000) FROM row");
    }
    // As a loss of power may leave a copy that took its name before it was synced: its last pages never written.
    fs::copy_file(file + ".kept-Ab12Cd", file + ".kept-Ij56Kl");
    const uintmax_t size = fs::file_size(file + ".kept-Ij56Kl");
    fs::resize_file(file + ".kept-Ij56Kl", size / 2);
    fs::resize_file(file + ".kept-Ij56Kl", size);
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
        file + ".kept-Ij56Kl: a copy of " + file + " kept aside, which is not whole",
    };
    for (int start = 0; start < kStarts; ++start) {
        SCOPED_TRACE(start);
        const std::string log = startOn(file);
        for (const std::string& each : said)
            EXPECT_NE(log.find(each), std::string::npos) << each << "\n" << log;
        EXPECT_EQ(log.find("keptnot"), std::string::npos) << log;
    }
    for (const char* end : {".kept-Ab12Cd", ".kept-Ij56Kl", ".writing-Ef34Gh", "-wal.kept-1"})
        fs::remove(file + end);
    EXPECT_EQ(startOn(file), "");
}

} // namespace
} // namespace vaq::test
