// A map that remembers the order in which keys were first stored. A key whose value is null counts as absent.
#pragma once

#include "base/Ref.h"
#include "base/Value.h"

#include <map>
#include <vector>

namespace vaq {

template <class Key, class T>
class Hashtable {
public:
    void put(const Key& key, T value)
    {
        if (values_.insert_or_assign(key, std::move(value)).second)
            order_.push_back(key);
    }

    /// The value, or an empty one (a null Ref, a missing Value).
    const T& at(const Key& key) const
    {
        static const T nothing{};
        const auto found = values_.find(key);
        return found != values_.end() ? found->second : nothing;
    }

    bool containsKey(const Key& key) const
    {
        const auto found = values_.find(key);
        return found != values_.end() && !isNull(found->second);
    }

    void remove(Key key)
    {
        if (!containsKey(key))
            return;
        std::erase(order_, key);
        values_.erase(key);
    }

    int size() const { return static_cast<int>(order_.size()); }
    const std::vector<Key>& keys() const { return order_; }

    std::vector<T> values() const
    {
        std::vector<T> list;
        list.reserve(order_.size());
        for (const Key& key : order_)
            list.push_back(at(key));
        return list;
    }

    void clear()
    {
        order_.clear();
        values_.clear();
    }

private:
    static bool isNull(const T& value)
    {
        if constexpr (std::is_same_v<T, Value>)
            return value.isNull();
        else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, T>)
            return !value;
        else
            return false;
    }

    std::map<Key, T> values_;
    std::vector<Key> order_;
};

} // namespace vaq
