// Idle objects kept for reuse, one pool for each class. The caller resets an object; the pool does not.
#pragma once

#include "base/Ref.h"

namespace vaq {

class ObjectPool {
public:
    /// Into the pool of the object's most derived class, unless it is there already.
    static void SaveObject(const Ref<Object>& object);

    /// The T saved last, or a new one.
    template <class T>
    static Ref<T> GetObject()
    {
        const Ref<Object> saved = take(typeid(T));
        return saved ? saved.as<T>() : make<T>();
    }

private:
    static Ref<Object> take(const std::type_info& type);
};

} // namespace vaq
