// A list of listeners. Owners are held weakly, a method or function is listed once,
// and a listener may do anything, even disconnect itself or destroy the signal's owner.
#pragma once

#include "base/Ref.h"

#include <algorithm>
#include <vector>

namespace vaq {
namespace detail {

/// The part of a signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    // A copied record starts without listeners.
    SignalBase(const SignalBase&) {}
    SignalBase& operator=(const SignalBase&) { return *this; }

    /// Removes every listener of the owner.
    void disconnect(const Object* owner) { remove(owner, nullptr); }
    void clear();
    bool empty() const;

protected:
    struct Slot {
        const Object* owner = nullptr;
        Weak<const Object> life;
        std::string identity; // the bytes of the method or function; empty for a lambda
        bool connected = true;
        std::function<void(void*)> run;
    };

    template <class F>
    static std::string identityOf(const F& function)
    {
        if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>)
            return std::string(reinterpret_cast<const char*>(&function), sizeof function);
        else
            return {};
    }

    void add(const Object* owner, std::string identity, std::function<void(void*)> run);
    void remove(const Object* owner, const std::string* identity);
    void dispatch(void* arguments, const std::function<bool()>* stop) const;

private:
    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace detail

template <class... Args>
class Signal : public detail::SignalBase {
public:
    /// Listens with a method of `owner`, or with a lambda that may use it, for as long as the owner lives.
    /// The listener takes the signal's arguments or none.
    template <class T, class F>
    void connect(T* owner, F listener)
    {
        add(owner, identityOf(listener), [owner, listener](void* packed) mutable {
            std::apply([&](auto&... args) { detail::callOn(listener, owner, args...); }, *static_cast<Pack*>(packed));
        });
    }
    template <class T, class F>
    void connect(const Ref<T>& owner, F listener)
    {
        connect(&*owner, std::move(listener));
    }
    /// Listens for the rest of the run: for static functions.
    template <class F>
    void connect(F listener)
    {
        connect(static_cast<Object*>(nullptr), std::move(listener));
    }

    using SignalBase::disconnect;
    template <class F>
    void disconnect(const Object* owner, F method)
    {
        const std::string identity = identityOf(method);
        remove(owner, &identity);
    }
    template <class... Params>
    void disconnect(void (*function)(Params...))
    {
        disconnect(nullptr, function);
    }

    void emit(Args... args) const
    {
        Pack packed(args...);
        dispatch(&packed, nullptr);
    }
    /// As emit, but asks `stop` after each listener whether the rest are to be left out.
    void emitUntil(const std::function<bool()>& stop, Args... args) const
    {
        Pack packed(args...);
        dispatch(&packed, &stop);
    }

private:
    using Pack = std::tuple<Args&...>;
};

} // namespace vaq
