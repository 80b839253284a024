#include "platform/Memory.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The sanitizers bring an allocator of their own, and nothing is set aside under them.
#ifndef VAQ_SANITIZE
namespace vaq::test {
namespace {

using namespace std::chrono_literals;

// A page of the atlas in 16-bit colour, and what the driver asks for it: rows and height padded.
constexpr std::size_t kPicture = 2043 * 2046 * 2;
constexpr std::size_t kDriverAsks = 4096 * 2048;

bool waitFor(int count, std::chrono::milliseconds patience = 3s)
{
    const auto until = std::chrono::steady_clock::now() + patience;
    while (Memory::setAsideCount() != count) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Whether every page of the first `bytes` is in memory already.
bool isResident(void* block, std::size_t bytes)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> pages((bytes + page - 1) / page);
    if (mincore(block, bytes, pages.data()) != 0)
        return false;
    for (const unsigned char each : pages)
        if (!(each & 1))
            return false;
    return true;
}

struct MemoryTest : testing::Test {
    // Each test starts and ends with nothing set aside.
    MemoryTest() { drain(); }
    ~MemoryTest() override { drain(); }
    static void drain()
    {
        while (void* block = Memory::takeSetAside(64, kDriverAsks))
            std::free(block);
        EXPECT_TRUE(waitFor(0, Memory::kSetAsideLifetime * 2));
    }
};

TEST_F(MemoryTest, TheDriversRequestTakesTheTouchedBlockSetAsideForItsPicture)
{
    void* fresh = nullptr;
    ASSERT_EQ(posix_memalign(&fresh, 64, kDriverAsks), 0);
    EXPECT_FALSE(isResident(fresh, kPicture));
    std::free(fresh);

    Memory::setAside(kPicture);
    ASSERT_TRUE(waitFor(1));
    void* block = nullptr;
    ASSERT_EQ(posix_memalign(&block, 64, kDriverAsks), 0);
    EXPECT_EQ(Memory::setAsideCount(), 0);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 64, 0u);
    EXPECT_TRUE(isResident(block, kPicture));
    std::memset(block, 0, kDriverAsks);
    std::free(block);
}

TEST_F(MemoryTest, ARequestTakesOnlyABlockThatItWouldNearlyFill)
{
    Memory::setAside(kPicture);
    ASSERT_TRUE(waitFor(1));
    const struct {
        std::size_t alignment;
        std::size_t size;
    } others[] = {{64, kPicture / 2}, {64, kPicture * 3 / 2}, {8192, kDriverAsks}, {64, 512 * 1024}};
    for (const auto& other : others) {
        void* block = nullptr;
        ASSERT_EQ(posix_memalign(&block, other.alignment, other.size), 0);
        EXPECT_EQ(Memory::setAsideCount(), 1) << other.size << " aligned to " << other.alignment;
        std::free(block);
    }
    void* block = Memory::takeSetAside(64, kPicture);
    EXPECT_NE(block, nullptr);
    std::free(block);
}

TEST_F(MemoryTest, BlocksAreBoundedInNumberAndTimeAndSmallPicturesGetNone)
{
    Memory::setAside(Memory::kLeastSetAside - 1);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Memory::setAsideCount(), 0);

    for (int at = 0; at < Memory::kMostSetAside + 2; ++at)
        Memory::setAside(kPicture);
    ASSERT_TRUE(waitFor(Memory::kMostSetAside));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Memory::setAsideCount(), Memory::kMostSetAside);
    // None taken: all go back.
    EXPECT_TRUE(waitFor(0, Memory::kSetAsideLifetime * 2));
}

TEST_F(MemoryTest, AForkedProcessAllocatesWhileItsParentKeepsItsBlock)
{
    Memory::setAside(kPicture);
    ASSERT_TRUE(waitFor(1));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        void* block = nullptr;
        const bool made = posix_memalign(&block, 64, kDriverAsks) == 0 && Memory::setAsideCount() == 0;
        if (made)
            std::memset(block, 1, kDriverAsks);
        _exit(made ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Memory::setAsideCount(), 1);
}

} // namespace
} // namespace vaq::test
#endif
