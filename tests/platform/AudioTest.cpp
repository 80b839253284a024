#include "platform/Audio.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace vaq::test {
namespace {

/// Silence as MPEG 1 frames of 24 ms each (48 kHz, 128 kbit/s), after an ID3 tag.
std::string silence(int frames)
{
    std::string bytes("ID3\3\0\0\0\0\0\4\0\0\0\0", 14);
    for (int i = 0; i < frames; ++i)
        bytes += "\xFF\xFB\x94\x04" + std::string(380, '\0');
    return bytes;
}

TEST(AudioTest, WithoutADeviceSoundsRunOnTheClock)
{
    EXPECT_FALSE(Sound::fromBytes("noise", "\xFF\xFB\x94 is no sound"));
    const auto sound = Sound::fromBytes("bell", silence(50));
    EXPECT_DOUBLE_EQ(sound->length(), 1200);

    const auto whole = sound->play();
    const auto tail = sound->play(1000, 0.8, -1);
    Clock::advance(200);
    EXPECT_TRUE(whole->isPlaying());
    EXPECT_FALSE(tail->isPlaying());
    whole->setTransform(0.1, 0);
    whole->stop();
    EXPECT_FALSE(Audio::history()[0].isPlaying());
    EXPECT_EQ(Audio::history()[0].volume, 0.1);
    EXPECT_EQ(Audio::history()[1].location, "bell");
}

// Its worth is under the sanitizers: the mixer's thread reads what the voices own.
TEST(AudioTest, SoundsNobodyKeepsMayOverlapOnADevice)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::open());
    const auto music = Sound::fromBytes("music", silence(500))->play(3000);
    Sound::fromBytes("more music", silence(500))->play();
    for (int i = 0; i < 40; ++i)
        Sound::fromBytes("click", silence(5))->play(i * 5, 1, 0.5);
    music->stop();
    music->setTransform(0, 0);
    Audio::close();
    EXPECT_FALSE(Audio::history()[1].isPlaying());
}

} // namespace
} // namespace vaq::test
