// How the C library hands memory back to the system, and the memory set aside for the graphics driver.
//
// Large blocks (decoded pictures, files of the pack) are mapped for themselves and go back to the system as soon as
// they are freed. Left to itself, the library raises that bound after each such block it frees, then serves the
// next pictures from its heap, which a long session leaves full of holes that it never returns.

#include "platform/Memory.h"

#if defined(__GLIBC__) && !defined(VAQ_SANITIZE)
#define VAQ_SETS_MEMORY_ASIDE 1
#endif

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef VAQ_SETS_MEMORY_ASIDE
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <pthread.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
#endif

namespace vaq {
namespace {

#ifdef __GLIBC__
constexpr int kLargeBlockBytes = 256 * 1024;

[[maybe_unused]] const bool kLargeBlocksMapped = mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes) == 1;
#endif

#ifdef VAQ_SETS_MEMORY_ASIDE
// The driver pads rows and the picture's height a little: a block is made larger than the pixels, and only the
// pixels' part of it is touched, so that the rest costs nothing unless the driver uses it.
constexpr std::size_t kBlockAlignment = 4096;
constexpr std::size_t kPadding = 64 * 1024;

std::size_t capacityFor(std::size_t bytes)
{
    return bytes + bytes / 16 + kPadding;
}

// A request takes a block that it would nearly fill, so that a smaller one leaves it for the picture it was made for.
bool suits(std::size_t capacity, std::size_t size)
{
    return size <= capacity && size >= capacity - capacity / 8;
}

struct Slot {
    void* block = nullptr;
    std::size_t capacity = 0;
    std::uint64_t serial = 0;
};

// Taken by the driver's requests on any thread, held only to look at the slots; never while allocating.
std::mutex slotsLock;
std::array<Slot, Memory::kMostSetAside> slots;
int touching = 0;
std::uint64_t lastSerial = 0;

int waitingCount()
{
    int count = touching;
    for (const Slot& slot : slots)
        count += slot.block ? 1 : 0;
    return count;
}

// A process forked while a thread looked at the slots would find them locked for good; its copies of the blocks are
// shared with its parent, and would fault again when written.
void registerForkHandlers()
{
    static const bool registered = [] {
        pthread_atfork([] { slotsLock.lock(); }, [] { slotsLock.unlock(); },
            [] {
                slotsLock.unlock();
                for (Slot& slot : slots)
                    std::free(std::exchange(slot.block, nullptr));
                touching = 0;
            });
        return true;
    }();
    (void)registered;
}

void touch(void* block, std::size_t bytes)
{
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    auto* bytesOf = static_cast<volatile unsigned char*>(block);
    for (std::size_t at = 0; at < bytes; at += page)
        bytesOf[at] = 0;
}

// On a thread of its own: makes and touches the block, offers it, and frees it if no request took it in time.
void prepare(std::size_t bytes)
{
    const std::size_t capacity = capacityFor(bytes);
    void* block = memalign(kBlockAlignment, capacity);
    if (block)
        touch(block, bytes);
    std::uint64_t serial = 0;
    {
        const std::lock_guard hold(slotsLock);
        --touching;
        for (Slot& slot : slots)
            if (block && !slot.block) {
                slot = {block, capacity, serial = ++lastSerial};
                break;
            }
    }
    if (!serial) {
        std::free(block);
        return;
    }
    std::this_thread::sleep_for(Memory::kSetAsideLifetime);
    void* unclaimed = nullptr;
    {
        const std::lock_guard hold(slotsLock);
        for (Slot& slot : slots)
            if (slot.block && slot.serial == serial)
                unclaimed = std::exchange(slot, {}).block;
    }
    std::free(unclaimed);
}
#endif

} // namespace

void Memory::setAside([[maybe_unused]] std::size_t bytes)
{
#ifdef VAQ_SETS_MEMORY_ASIDE
    if (bytes < kLeastSetAside || bytes > SIZE_MAX / 2)
        return;
    registerForkHandlers();
    {
        const std::lock_guard hold(slotsLock);
        if (waitingCount() >= kMostSetAside)
            return;
        ++touching;
    }
    try {
        std::thread(prepare, bytes).detach();
    } catch (const std::system_error&) {
        const std::lock_guard hold(slotsLock);
        --touching;
    }
#endif
}

void* Memory::takeSetAside([[maybe_unused]] std::size_t alignment, [[maybe_unused]] std::size_t size)
{
#ifdef VAQ_SETS_MEMORY_ASIDE
    if (size < kLeastSetAside || alignment > kBlockAlignment)
        return nullptr;
    const std::lock_guard hold(slotsLock);
    Slot* best = nullptr;
    for (Slot& slot : slots)
        if (slot.block && suits(slot.capacity, size) && (!best || slot.capacity < best->capacity))
            best = &slot;
    return best ? std::exchange(*best, {}).block : nullptr;
#else
    return nullptr;
#endif
}

int Memory::setAsideCount()
{
#ifdef VAQ_SETS_MEMORY_ASIDE
    const std::lock_guard hold(slotsLock);
    return waitingCount() - touching;
#else
    return 0;
#endif
}

} // namespace vaq

#ifdef VAQ_SETS_MEMORY_ASIDE
// The driver's requests for aligned memory; the sanitizers bring an allocator of their own.
extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size)
{
    if (alignment < sizeof(void*) || !std::has_single_bit(alignment))
        return EINVAL;
    void* found = vaq::Memory::takeSetAside(alignment, size);
    if (!found)
        found = memalign(alignment, size);
    if (!found)
        return ENOMEM;
    *block = found;
    return 0;
}
#endif
