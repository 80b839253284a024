#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {

TEST(MessageBox, BreaksLongLinesAtSpacesOrInAWordLongerThanTheLineAndKeepsItsOwnBreaks)
{
    struct Case {
        std::string text;
        std::string wrapped;
    };
    const std::vector<Case> cases = {
        {"short enough", "short enough"},
        {"one two three four", "one two\nthree four"},
        {"first\nsecond line here", "first\nsecond line\nhere"},
        // A word longer than the line is cut: a path after a slash, anything else where the line is full.
        {"/a/path/longer/than/the/line stays", "/a/path/\nlonger/than/\nthe/line\nstays"},
        {"see /a/path/longer/than/the/line", "see /a/path/\nlonger/than/\nthe/line"},
        {"an unbrokenwordthatgoeson", "an\nunbrokenword\nthatgoeson"},
        {"/avery/longfoldername", "/avery/\nlongfolderna\nme"},
        {"ภาษาไทยยาวมากเกินบรรทัด", "ภาษาไทยยาวมา\nกเกินบรรทัด"},
        // Thai letters count as one each, though they take three bytes.
        {"น้ำใจ ดีมาก", "น้ำใจ ดีมาก"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(wrapForBox(each.text, 12), each.wrapped) << each.text;
}

} // namespace
} // namespace vaq::test
