#include "platform/Store.h"

#include "platform/Files.h"

#include <filesystem>
#include <fmt/format.h>

namespace vaq {

namespace fs = std::filesystem;

Store::Store(const std::string& name)
    : path_(fmt::format("{}/{}.json", Files::folders().storage, name))
{
    const auto stored = Value::parse(Files::readPath(path_).value_or(""));
    std::error_code error;
    if (stored && stored->isObject())
        entries_ = *stored;
    else if (fs::exists(path_, error))
        setAside();
}

bool Store::set(std::string_view key, Value value)
{
    entries_.set(key, std::move(value));
    return flush();
}

bool Store::erase(std::string_view key)
{
    entries_.erase(key);
    return flush();
}

void Store::setAside()
{
    std::error_code error;
    std::string aside = path_ + ".unreadable";
    for (int copy = 2; fs::exists(aside, error); ++copy)
        aside = fmt::format("{}.unreadable{}", path_, copy);
    fs::rename(path_, aside, error);
    mayReplace_ = !error;
    fmt::print(stderr, "vaq: cannot read {}; {}\n", path_, error ? "it is left as it is" : "it is kept as " + aside);
}

bool Store::flush()
{
    if (mayReplace_ && Files::replace(path_, entries_.json()))
        return true;
    if (!std::exchange(warned_, true))
        fmt::print(stderr, "vaq: cannot write {}; settings will not be remembered\n", path_);
    return false;
}

} // namespace vaq
