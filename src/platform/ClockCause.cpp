#include "platform/ClockCause.h"

namespace vaq {
namespace {
// Only the frame thread runs callbacks.
int depth = 0;
const void* current = nullptr;
} // namespace

bool ClockCause::active()
{
    return depth > 0;
}

const void* ClockCause::origin()
{
    return current;
}

ClockCause::Scope::Scope(const void* origin)
    : outer_(current)
{
    ++depth;
    if (origin)
        current = origin;
}

ClockCause::Scope::~Scope()
{
    --depth;
    current = outer_;
}

} // namespace vaq
