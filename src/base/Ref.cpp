#include "base/Ref.h"

#include <cstdlib>
#include <cxxabi.h>
#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace vaq {
namespace {
// Far from zero, so that a Ref made and dropped inside a destructor cannot delete the object again.
constexpr int kDying = 1 << 30;

std::string demangledName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (const std::string_view scope : {"vaq::", "(anonymous namespace)::"}) {
        for (size_t at = name.find(scope); at != std::string::npos; at = name.find(scope))
            name.erase(at, scope.size());
    }
    return name;
}
} // namespace

// Screens are searched by their nodes' class names every frame: each type is demangled once. The names outlive the
// static objects, whose destructors may still name a class.
const std::string& className(const std::type_info& type)
{
    static std::mutex lock;
    static auto& names = *new std::unordered_map<std::type_index, std::string>;
    const std::lock_guard hold(lock);
    const auto [at, isNew] = names.try_emplace(type);
    if (isNew)
        at->second = demangledName(type);
    return at->second;
}

void detail::throwNull(const std::type_info& pointerType)
{
    throw std::logic_error("null " + className(pointerType));
}

void Object::destroy() const
{
    count_ = kDying;
    life_.reset();
    delete this;
}

std::weak_ptr<const void> Object::lifeToken() const
{
    if (!life_ && count_ < kDying)
        life_ = std::make_shared<char>();
    return life_;
}

} // namespace vaq
