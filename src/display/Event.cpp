/*
 * Defines Event's constructor and destructor where Node is a complete type, which releasing
 * `target` may require.
 */
#include "display/Event.h"

#include "display/Node.h"

namespace vaq {

Event::Event(std::string eventType)
    : type(std::move(eventType))
{
}

Event::~Event() = default;

} // namespace vaq
