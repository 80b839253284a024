#include "platform/ClockCause.h"

namespace vaq {
namespace {
int depth = 0; // only the frame thread runs callbacks
}

bool ClockCause::active()
{
    return depth > 0;
}

ClockCause::Scope::Scope()
{
    ++depth;
}

ClockCause::Scope::~Scope()
{
    --depth;
}

} // namespace vaq
