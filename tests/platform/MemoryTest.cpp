#include "platform/Memory.h"
#include "tests/support/Patience.h"

#include <atomic>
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

bool waitFor(int count, std::chrono::milliseconds patience = kHangPatience)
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

// A block goes back once its lifetime is over, which starts after it was asked for: a round that a loaded machine held
// up that long from its first ask tells nothing of the blocks, and is played again. The replays are bounded in number
// and in time, so that a test whose every round is held up still ends with its own message before the runner's
// time-out; a round whose blocks never came has its verdict, since playing it again would only wait as long again.
constexpr int kMostRounds = 20;
constexpr auto kReplayTime = kRunnerTimeout / 4;

struct MemoryTest : testing::Test {
    // Each test starts and ends with nothing set aside.
    MemoryTest() { drain(); }
    ~MemoryTest() override { drain(); }
    static void drain()
    {
        while (void* block = Memory::takeSetAside(64, kDriverAsks))
            std::free(block);
        EXPECT_TRUE(waitFor(0, Memory::kSetAsideLifetime + kHangPatience)) << "blocks set aside never went back";
    }

    // What `round` found in the first of its plays that ended within the lifetime of the blocks it asked for.
    template <typename Round>
    static auto withinLifetime(const Round& round)
    {
        const auto started = std::chrono::steady_clock::now();
        for (int played = 1;; ++played) {
            const auto asked = std::chrono::steady_clock::now();
            auto found = round();
            const auto now = std::chrono::steady_clock::now();
            if (now - asked < Memory::kSetAsideLifetime || !found.isSetAside)
                return found;
            if (played == kMostRounds || now - started >= kReplayTime) {
                ADD_FAILURE() << "each of " << played << " rounds was held up beyond the blocks' lifetime";
                return found;
            }
            drain();
        }
    }
};

TEST_F(MemoryTest, TheDriversRequestTakesTheTouchedBlockSetAsideForItsPicture)
{
    void* fresh = nullptr;
    ASSERT_EQ(posix_memalign(&fresh, 64, kDriverAsks), 0);
    EXPECT_FALSE(isResident(fresh, kPicture));
    std::free(fresh);

    struct Found {
        bool isSetAside = false;
        int leftAside = -1;
        bool isAligned = false;
        bool isResident = false;
    };
    const Found found = withinLifetime([] {
        Found found;
        Memory::setAside(kPicture);
        found.isSetAside = waitFor(1);
        void* block = nullptr;
        if (posix_memalign(&block, 64, kDriverAsks) != 0)
            return found;
        found.leftAside = Memory::setAsideCount();
        found.isAligned = reinterpret_cast<std::uintptr_t>(block) % 64 == 0;
        found.isResident = isResident(block, kPicture);
        std::memset(block, 0, kDriverAsks);
        std::free(block);
        return found;
    });
    ASSERT_TRUE(found.isSetAside) << "no block was set aside";
    EXPECT_EQ(found.leftAside, 0);
    EXPECT_TRUE(found.isAligned);
    EXPECT_TRUE(found.isResident);
}

TEST_F(MemoryTest, ARequestTakesOnlyABlockThatItWouldNearlyFill)
{
    const struct {
        std::size_t alignment;
        std::size_t size;
    } others[] = {{64, kPicture / 2}, {64, kPicture * 3 / 2}, {8192, kDriverAsks}, {64, 512 * 1024}};
    struct Found {
        bool isSetAside = false;
        std::vector<int> leftAside; // after each of the others
        bool isTaken = false;
    };
    const Found found = withinLifetime([&] {
        Found found;
        Memory::setAside(kPicture);
        found.isSetAside = waitFor(1);
        for (const auto& other : others) {
            void* block = nullptr;
            found.leftAside.push_back(
                posix_memalign(&block, other.alignment, other.size) == 0 ? Memory::setAsideCount() : -1);
            std::free(block);
        }
        void* block = Memory::takeSetAside(64, kPicture);
        found.isTaken = block != nullptr;
        std::free(block);
        return found;
    });
    ASSERT_TRUE(found.isSetAside) << "no block was set aside";
    for (size_t at = 0; at < std::size(others); ++at)
        EXPECT_EQ(found.leftAside[at], 1) << others[at].size << " aligned to " << others[at].alignment;
    EXPECT_TRUE(found.isTaken);
}

TEST_F(MemoryTest, BlocksAreBoundedInNumberAndTimeAndSmallPicturesGetNone)
{
    Memory::setAside(Memory::kLeastSetAside - 1);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Memory::setAsideCount(), 0);

    struct Found {
        bool isSetAside = false;
        int aside = -1; // a while after
    };
    const Found found = withinLifetime([] {
        Found found;
        for (int at = 0; at < Memory::kMostSetAside + 2; ++at)
            Memory::setAside(kPicture);
        found.isSetAside = waitFor(Memory::kMostSetAside);
        std::this_thread::sleep_for(50ms);
        found.aside = Memory::setAsideCount();
        return found;
    });
    ASSERT_TRUE(found.isSetAside) << "no block was set aside";
    EXPECT_EQ(found.aside, Memory::kMostSetAside);
    // None taken: all go back.
    EXPECT_TRUE(waitFor(0, Memory::kSetAsideLifetime + kHangPatience));
}

TEST_F(MemoryTest, AForkedProcessAllocatesWhileItsParentKeepsItsBlock)
{
    struct Found {
        bool isSetAside = false;
        bool childAllocates = false;
        int aside = -1; // after the child
    };
    const Found found = withinLifetime([] {
        Found found;
        Memory::setAside(kPicture);
        found.isSetAside = waitFor(1);
        const pid_t child = fork();
        if (child < 0)
            return found;
        if (child == 0) {
            void* block = nullptr;
            const bool made = posix_memalign(&block, 64, kDriverAsks) == 0 && Memory::setAsideCount() == 0;
            if (made)
                std::memset(block, 1, kDriverAsks);
            _exit(made ? 0 : 1);
        }
        int status = -1;
        found.childAllocates = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        found.aside = Memory::setAsideCount();
        return found;
    });
    ASSERT_TRUE(found.isSetAside) << "no block was set aside";
    EXPECT_TRUE(found.childAllocates);
    EXPECT_EQ(found.aside, 1);
}

// The driver asks from any thread: a block goes to one request only, and each goes back once.
TEST_F(MemoryTest, ThreadsThatAskAtOnceEachHaveABlockOfTheirOwn)
{
    constexpr int kThreads = 8;
    constexpr int kRounds = 60;
    std::atomic<int> shared{0};
    std::atomic<int> setAside{0};
    // Each thread plays its rounds, and goes on until some request has taken a block set aside.
    const auto until = std::chrono::steady_clock::now() + kHangPatience;
    const auto goesOn = [&](int round) {
        return round < kRounds || (setAside == 0 && std::chrono::steady_clock::now() < until);
    };
    std::vector<std::thread> threads;
    for (int at = 0; at < kThreads; ++at) {
        threads.emplace_back([&, mark = static_cast<unsigned char>(at + 1)] {
            for (int round = 0; goesOn(round); ++round) {
                Memory::setAside(kPicture);
                void* block = Memory::takeSetAside(64, kDriverAsks);
                setAside += block != nullptr;
                if (!block && posix_memalign(&block, 64, kDriverAsks) != 0)
                    continue;
                auto* bytes = static_cast<unsigned char*>(block);
                std::memset(bytes, mark, kDriverAsks);
                std::this_thread::yield();
                for (std::size_t byte = 0; byte < kDriverAsks; byte += 4096)
                    if (bytes[byte] != mark) {
                        ++shared;
                        break;
                    }
                std::free(block);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(shared, 0) << "blocks written by two threads at once";
    EXPECT_GT(setAside, 0) << "no request took a block set aside";
}

} // namespace
} // namespace vaq::test
#endif
