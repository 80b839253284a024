#pragma once

#include <chrono>
#include <cstddef>

// Memory set aside for the graphics driver.
//
// The driver asks for a texture's memory in one aligned block and clears it at once, in the frame that makes the
// texture. Fresh memory faults there once for every 4 KB: some 2,000 times for a page of the atlas, 7 to 13 ms. A
// picture's size is known before it is decoded, so a thread of its own sets aside and touches a block for it while
// it decodes; the driver's request then takes that block, and clears memory that is already there.
namespace vaq::Memory {

// Blocks for smaller pictures are not worth a thread.
constexpr std::size_t kLeastSetAside = std::size_t{1} << 20;
// At most this many blocks wait at once, each for at most `kSetAsideLifetime` before it goes back.
constexpr int kMostSetAside = 4;
constexpr std::chrono::milliseconds kSetAsideLifetime{1500};

// Sets aside a block for a picture of `bytes` pixels, which the driver will soon ask for.
void setAside(std::size_t bytes);

// The block set aside that suits a request for `size` bytes, taken from the waiting ones; or none.
void* takeSetAside(std::size_t alignment, std::size_t size);

// Blocks set aside and ready to be taken.
int setAsideCount();

} // namespace vaq::Memory
