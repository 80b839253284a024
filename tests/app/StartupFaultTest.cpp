#include "app/StartupFault.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {

// A player who reads only Thai learns first what happened; the detail follows as a sentence.
TEST(StartupFault, TheBoxSaysItsFirstLineInThaiThenTheDetail)
{
    EXPECT_EQ(faultBoxText(kCannotStart, "the content pack's embed/skin.ui is missing"),
        "เกมเริ่มไม่ได้\n\nThe content pack's embed/skin.ui is missing.");
    EXPECT_EQ(faultBoxText(kAlreadyOpen, "the game is already running."),
        std::string(kAlreadyOpen) + "\n\nThe game is already running.");
}

} // namespace
} // namespace vaq::test
