// What a screen is shown with: nothing, a number or text (kept as a Value), a shared record, or any small struct.
// A struct that two features exchange is declared in data/handover/, so that neither includes the other.
#pragma once

#include "base/Ref.h"
#include "base/Value.h"

#include <any>

namespace vaq {

class ViewData {
public:
    ViewData() = default;
    ViewData(std::nullptr_t) {}
    template <class T>
    ViewData(const Ref<T>& record)
        : record_(record)
    {
    }
    template <class T>
    ViewData(T content)
    {
        if constexpr (std::is_convertible_v<T, Value> && !std::is_enum_v<T>)
            value_ = std::move(content);
        else if constexpr (std::is_invocable_v<T&>)
            other_ = Callback(std::move(content));
        else
            other_ = std::move(content);
    }

    bool empty() const { return value_.isNull() && !record_ && !other_.has_value(); }

    /// The number, text or server record; missing when the data is something else.
    const Value& value() const { return value_; }
    /// The record, or null when the data is not a T.
    template <class T>
    Ref<T> record() const
    {
        return record_.as<T>();
    }
    /// The struct (or Callback), or null when the data is not a T.
    template <class T>
    const T* find() const
    {
        return std::any_cast<T>(&other_);
    }
    /// The struct (or Callback); throws when the data is not a T.
    template <class T>
    const T& get() const
    {
        const T* found = find<T>();
        if (!found)
            detail::throwNull(typeid(T*));
        return *found;
    }

private:
    Value value_;
    Ref<Object> record_;
    std::any other_;
};

} // namespace vaq
