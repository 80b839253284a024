#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {

TEST(MessageBox, BreaksLongLinesAtSpacesAndKeepsItsOwnBreaks)
{
    struct Case {
        std::string text;
        std::string wrapped;
    };
    const std::vector<Case> cases = {
        {"short enough", "short enough"},
        {"one two three four", "one two\nthree four"},
        {"first\nsecond line here", "first\nsecond line\nhere"},
        {"/a/path/longer/than/the/line stays", "/a/path/longer/than/the/line\nstays"},
        // Thai letters count as one each, though they take three bytes.
        {"น้ำใจ ดีมาก", "น้ำใจ ดีมาก"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(wrapForBox(each.text, 12), each.wrapped) << each.text;
}

} // namespace
} // namespace vaq::test
