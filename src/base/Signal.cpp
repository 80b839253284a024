/*
 * Keeps shared slots and runs them in the order they were added. Dispatch walks a copy of the
 * list, and disconnecting both marks a slot and drops it, so a listener may change the list while
 * it is being called.
 */
#include "base/Signal.h"

namespace vaq::detail {

void SignalBase::clear()
{
    for (const auto& slot : std::exchange(slots_, {}))
        slot->connected = false;
}

bool SignalBase::empty() const
{
    return std::ranges::all_of(slots_, [](const auto& slot) { return slot->owner && slot->life.expired(); });
}

void SignalBase::add(const Object* owner, std::string identity, std::function<void(void*)> run)
{
    // Dead owners' slots go first, so a new object at a dead one's address is not taken for a
    // duplicate.
    std::erase_if(slots_, [](const auto& slot) { return slot->owner && slot->life.expired(); });
    const auto same = [&](const auto& slot) { return slot->owner == owner && slot->identity == identity; };
    if (!identity.empty() && std::ranges::any_of(slots_, same))
        return;
    slots_.push_back(std::make_shared<Slot>(Slot{owner, owner, std::move(identity), true, std::move(run)}));
}

void SignalBase::remove(const Object* owner, const std::string* identity)
{
    const auto before = slots_; // a listener's captures die only after the list is whole again
    for (const auto& slot : before) {
        if (slot->owner == owner && (!identity || slot->identity == *identity))
            slot->connected = false;
    }
    std::erase_if(slots_, [](const auto& slot) { return !slot->connected; });
}

void SignalBase::dispatch(void* arguments, const std::function<bool()>* stop) const
{
    if (slots_.empty())
        return;
    // The copy keeps the slots alive, and no member is touched after it, so the signal itself may
    // go during a call.
    const auto snapshot = slots_;
    for (const auto& slot : snapshot) {
        const Ref<const Object> owner = slot->life.lock();
        if (!slot->connected || (slot->owner && !owner))
            continue;
        slot->run(arguments);
        if (stop && (*stop)())
            return;
    }
}

} // namespace vaq::detail
