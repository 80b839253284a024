#include "platform/Mp3.h"
#include "platform/Files.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>
#include <random>

namespace vaq::test {
namespace {

// The pack's music, as its encoder wrote it: whole, and damaged in the ways a disk or a download damages a file.
TEST(Mp3, AFileIsWholeOnlyAsItsEncoderWroteIt)
{
    const std::string whole = Files::readPath(packFolder() + "/assets/music/background/login.mp3").value();
    ASSERT_TRUE(isWholeMp3(whole));
    EXPECT_TRUE(isWholeMp3(whole + "TAG" + std::string(125, ' '))) << "a closing tag";

    // Its frames are alike: half of it ends where a frame does.
    EXPECT_FALSE(isWholeMp3(whole.substr(0, whole.size() / 2))) << "cut where a frame ends";
    EXPECT_FALSE(isWholeMp3(whole.substr(0, whole.size() / 2 + 7))) << "cut inside a frame";
    EXPECT_FALSE(isWholeMp3(whole + "more")) << "bytes after the frames";
    EXPECT_FALSE(isWholeMp3("junk" + whole)) << "bytes before the frames";
    EXPECT_FALSE(isWholeMp3(""));

    std::string noise(whole.size(), '\0');
    std::mt19937 random(7);
    for (char& byte : noise)
        byte = static_cast<char>(random());
    EXPECT_FALSE(isWholeMp3(noise));
    EXPECT_GT(mp3LengthMs(whole.substr(0, whole.size() / 2)), 0) << "still playable, as far as it goes";
}

} // namespace
} // namespace vaq::test
