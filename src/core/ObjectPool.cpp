/*
 * Files idle objects by their runtime class. Saving appends to the class's list and taking removes
 * from its end, so the object saved last is reused first.
 */
#include "core/ObjectPool.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <vector>

namespace vaq {
namespace {
std::vector<Ref<Object>>& poolOf(const std::type_info& type)
{
    // Built on first use, so it is ready even for calls made during static initialisation.
    static std::map<std::type_index, std::vector<Ref<Object>>> pools;
    return pools[type];
}
} // namespace

void ObjectPool::SaveObject(const Ref<Object>& object)
{
    // The object is dereferenced to learn its runtime class, so it must not be null.
    const Object& saved = *object;
    auto& pool = poolOf(typeid(saved));
    // An object listed twice would be handed to two takers at once.
    if (std::find(pool.begin(), pool.end(), object) == pool.end())
        pool.push_back(object);
}

Ref<Object> ObjectPool::take(const std::type_info& type)
{
    auto& pool = poolOf(type);
    if (pool.empty())
        return nullptr;
    // Moved out, so the pool keeps no reference to an object in use.
    Ref<Object> object = std::move(pool.back());
    pool.pop_back();
    return object;
}

} // namespace vaq
