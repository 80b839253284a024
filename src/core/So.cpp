/*
 * Forwards each call to one Store, which the first call of any kind opens; since nothing is cached
 * here, a read sees the same instance that was written to.
 */
#include "core/So.h"

#include "platform/Store.h"

namespace vaq {
namespace {
Store& store()
{
    static Store instance("com.lumacore.vaq");
    return instance;
}
} // namespace

void So::save(const std::string& name, Value value)
{
    store().set(name, std::move(value));
}

void So::forget(const std::string& name)
{
    store().erase(name);
}

Value So::getValue(const std::string& name)
{
    return store().get(name);
}

bool So::has(const std::string& name)
{
    return !store().get(name).isMissing();
}

bool So::settle()
{
    return store().settle();
}

} // namespace vaq
