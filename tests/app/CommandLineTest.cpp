/*
 * Runs command lines through reading and applying, and compares the resulting error text with what
 * is expected. A valid line must yield no complaint; the failing ones rely on broken files and a
 * data folder set up beforehand.
 */
#include "app/CommandLine.h"

#include "base/Text.h"
#include "platform/Files.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

namespace vaq::test {
namespace {
using namespace testing;

// Turns the outcome into text: empty on success, otherwise the exception's message. Words are
// split at single spaces, so a path containing a space would fall apart into several arguments.
std::string complaintAbout(const std::string& words)
{
    try {
        CommandLine::read(split(words, " ")).apply();
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST(CommandLine, SaysInOneLineWhatIsWrong)
{
    const ScratchFolder scratch;
    const std::string& root = scratch.path();
    Files::folders().storage = root + "/data";
    EXPECT_EQ(complaintAbout("--zones http://127.0.0.1:1/ --size 720x1280"), "");

    for (const char* file : {"embed/lang.json", "embed/skin.ui", "embed/skin.png", "assets/sql.json"})
        Files::replace(root + "/broken/" + file, "{");
    // This path runs through skin.ui, a regular file, so no folder can be created there. It must
    // be set before the table, whose last entry reads it.
    Files::folders().storage = root + "/broken/embed/skin.ui/data";
    const std::pair<std::string, std::string> cases[] = {
        {"--fullscreen", "unknown option --fullscreen"},
        {"--size", "--size needs a value"},
        {"--size 720", "--size takes"},
        {"--size 0x1280", "--size takes"},
        {"--zones file:///etc/passwd", "--zones takes"},
        {"--content " + root + "/none", "lacks " + root + "/none/embed/lang.json"},
        {"--content " + root + "/broken", "cannot read the language table " + root + "/broken/embed/lang.json"},
        {"--content " + packFolder(), "cannot write to the data folder " + Files::folders().storage},
    };
    for (const auto& [words, complaint] : cases)
        EXPECT_THAT(complaintAbout(words), HasSubstr(complaint));
}

} // namespace
} // namespace vaq::test
