// A point at which the model calls the features, without knowing them. A feature defines a constant of the hook's type:
//
//   const OnLogin kSayHello([](Call& call, Value& records) { records.push(record(...)); });
//
// Listeners of different files run in no particular order.
#pragma once

#include <functional>
#include <vector>

namespace vaq::server {

class Call;

template <class Tag, class... Args>
class Hook {
public:
    using Listener = std::function<void(Call&, Args...)>;

    explicit Hook(Listener listener) { listeners().push_back(std::move(listener)); }

    static void run(Call& call, Args... args)
    {
        for (const Listener& listener : listeners())
            listener(call, args...);
    }

    /// For a caller that runs each listener on its own terms.
    static const std::vector<Listener>& all() { return listeners(); }

private:
    static std::vector<Listener>& listeners()
    {
        static std::vector<Listener> all;
        return all;
    }
};

} // namespace vaq::server
