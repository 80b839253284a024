// Shared ownership for nodes, records and rows: Object, Ref<T> (null throws) and Weak<T>.
// The count lives in the object, so `Ref(this)`, `then(...)` and `connect(this, ...)` work in constructors too.
// Not thread-safe: the client has one thread.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace vaq {

using Callback = std::function<void()>;

class Object;

template <class T>
class Ref;

/// The class's name without its namespace, for messages.
const std::string& className(const std::type_info& type);

namespace detail {
[[noreturn]] void throwNull(const std::type_info& pointerType);

/// Calls `function` with the arguments, or without any when it takes none.
template <class F, class Self, class... Args>
void callOn(F& function, Self* self, Args&&... args)
{
    if constexpr (std::is_member_function_pointer_v<F>) {
        if constexpr (std::is_invocable_v<F&, Self*, Args...>)
            (self->*function)(std::forward<Args>(args)...);
        else
            (self->*function)();
    } else if constexpr (std::is_invocable_v<F&, Args...>) {
        function(std::forward<Args>(args)...);
    } else {
        function();
    }
}

template <class F>
struct OwnerOf {
    using Type = Object;
};
template <class Member, class T>
struct OwnerOf<Member T::*> {
    using Type = T;
};
} // namespace detail

/// Base of everything that a Ref can hold. Create with make<T>(); a static or a member works as an owner too.
class Object {
public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    /// A one-shot completion that keeps this object alive until it has run:
    /// `then(&BagView::onUsed)` or `then([this, id](const std::string& reply) { ... })`.
    template <class F>
    auto then(F function);
    /// The same for a callback that this object's own parts keep, which a strong hold would make a cycle that
    /// is never freed: it holds the object only while it runs, and does nothing once the object has gone.
    template <class F>
    auto whileAlive(F function);

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void retain() const { ++count_; }
    void release() const
    {
        if (--count_ == 0)
            destroy();
    }
    void destroy() const;
    std::weak_ptr<const void> lifeToken() const;

    mutable int count_ = 1;
    mutable std::shared_ptr<const void> life_;
};

/// A shared pointer whose dereference throws when it is null. T may be incomplete where a Ref is only passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
        : Ref(object, object)
    {
    }
    Ref(const Ref& other)
        : Ref(other.pointer_, other.object_)
    {
    }
    Ref(Ref&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr))
        , object_(std::exchange(other.object_, nullptr))
    {
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(other.pointer_, other.object_)
    {
    }
    ~Ref()
    {
        if (object_)
            object_->release();
    }
    Ref& operator=(Ref other) noexcept
    {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
        return *this;
    }

    T* operator->() const
    {
        if (!pointer_)
            detail::throwNull(typeid(T*));
        return pointer_;
    }
    T& operator*() const { return *operator->(); }
    T* get() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

    /// The same object as a U, or null when it is none.
    template <class U>
    Ref<U> as() const
    {
        return Ref<U>(dynamic_cast<U*>(pointer_));
    }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return object_ == other.object_;
    }
    bool operator==(const Object* other) const { return object_ == other; }
    bool operator<(const Ref& other) const { return std::less<>()(object_, other.object_); }

    template <class... Args>
    static Ref create(Args&&... args)
    {
        Ref made;
        made.pointer_ = new T(std::forward<Args>(args)...);
        made.object_ = made.pointer_;
        return made;
    }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    Ref(T* pointer, const Object* object)
        : pointer_(pointer)
        , object_(object)
    {
        if (object_)
            object_->retain();
    }

    T* pointer_ = nullptr;
    const Object* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args)
{
    return Ref<T>::create(std::forward<Args>(args)...);
}

/// Remembers an object without keeping it alive.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object)
        : Weak(Ref<T>(object))
    {
    }
    template <class U>
    Weak(const Ref<U>& ref)
        : pointer_(ref.pointer_)
        , object_(ref.object_)
    {
        if (object_)
            life_ = object_->lifeToken();
    }

    bool expired() const { return life_.expired(); }
    Ref<T> lock() const { return expired() ? Ref<T>() : Ref<T>(pointer_, object_); }

private:
    T* pointer_ = nullptr;
    const Object* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

template <class F>
auto Object::then(F function)
{
    using Self = std::conditional_t<std::is_member_function_pointer_v<F>, typename detail::OwnerOf<F>::Type, Object>;
    return [self = Ref<Self>(static_cast<Self*>(this)), function](auto&&... args) mutable {
        const Ref<Self> held = self; // the call may drop this very callback
        detail::callOn(function, held.get(), std::forward<decltype(args)>(args)...);
    };
}

template <class F>
auto Object::whileAlive(F function)
{
    using Self = std::conditional_t<std::is_member_function_pointer_v<F>, typename detail::OwnerOf<F>::Type, Object>;
    return [self = Weak<Self>(static_cast<Self*>(this)), function](auto&&... args) mutable {
        if (const Ref<Self> held = self.lock())
            detail::callOn(function, held.get(), std::forward<decltype(args)>(args)...);
    };
}

/// Runs a stored callback, if there is one, on a copy: the callback may replace or clear itself.
template <class... Params, class... Args>
void call(const std::function<void(Params...)>& stored, Args&&... args)
{
    if (const auto copy = stored)
        copy(std::forward<Args>(args)...);
}

} // namespace vaq
