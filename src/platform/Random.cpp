/*
 * Seeds one shared generator at the first call.
 */
#include "platform/Random.h"

#include <random>

namespace vaq {

Chance& chance()
{
    // Widened before the shift, which would overflow 32 bits.
    static Chance instance(uint64_t{std::random_device()()} << 32 | std::random_device()());
    return instance;
}

} // namespace vaq
