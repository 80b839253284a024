// How the C library hands memory back to the system.
//
// Large blocks (decoded pictures, files of the pack) are mapped for themselves and go back to the system as soon as
// they are freed. Left to itself, the library raises that bound after each such block it frees, then serves the
// next pictures from its heap, which a long session leaves full of holes that it never returns.

#ifdef __GLIBC__
#include <malloc.h>

namespace vaq {
namespace {

constexpr int kLargeBlockBytes = 256 * 1024;

[[maybe_unused]] const bool kLargeBlocksMapped = mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes) == 1;

} // namespace
} // namespace vaq
#endif
