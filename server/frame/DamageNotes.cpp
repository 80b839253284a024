/*
 * Holds the last bytes said for each owner and part; mending erases them, so the same damage later
 * is new again.
 */
#include "server/frame/DamageNotes.h"

namespace vaq::server {

bool DamageNotes::isNew(int64_t owner, const std::string& part, const std::string& stored)
{
    const std::lock_guard lock(mutex_);
    // Leaves the bytes of a part already known as they were, for the comparison below.
    auto [found, isNew] = said_.try_emplace({owner, part}, stored);
    if (isNew || found->second == stored)
        return isNew;
    found->second = stored;
    return true;
}

bool DamageNotes::isMended(int64_t owner, const std::string& part)
{
    const std::lock_guard lock(mutex_);
    // True only for the first call after the damage was said.
    return said_.erase({owner, part}) > 0;
}

} // namespace vaq::server
