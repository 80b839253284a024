#include "platform/Store.h"

#include "platform/Files.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <system_error>

namespace vaq {

namespace fs = std::filesystem;

namespace {
// Not fmt::print, which throws when the write fails: standard error may go to the disk that is full.
void warn(const std::string& line)
{
    std::fputs(line.c_str(), stderr);
}
} // namespace

Store::Store(const std::string& name)
    : path_(fmt::format("{}/{}.json", Files::folders().storage, name))
{
    Files::settleReplacements();
    const auto stored = Value::parse(Files::readPath(path_).value_or(""));
    std::error_code error;
    if (stored && stored->isObject())
        entries_ = *stored;
    else if (fs::exists(path_, error))
        setAside();
    dropDrafts();
}

// A run that was killed while it wrote leaves its draft behind, and every such run would add one more.
void Store::dropDrafts() const
{
    const fs::path own(path_);
    const std::string prefix = own.filename().string() + ".";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(own.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".new"))
            continue;
        const std::string writer = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        const bool isDigits =
            !writer.empty() && std::ranges::all_of(writer, [](char c) { return c >= '0' && c <= '9'; });
        // Another run that is still alive may be writing it.
        if (isDigits && ::kill(std::stoi(writer), 0) != 0 && errno == ESRCH)
            fs::remove(entry.path(), error);
    }
}

// Many a change puts back what is there already, as a box does when it opens and shows its switches: the file is
// written only when something changed or the last write failed.
bool Store::set(std::string_view key, Value value)
{
    if (entries_.has(key) && entries_[key] == value && !isBehind())
        return true;
    entries_.set(key, std::move(value));
    return flush();
}

bool Store::erase(std::string_view key)
{
    if (!entries_.has(key) && !isBehind())
        return true;
    entries_.erase(key);
    return flush();
}

bool Store::settle() const
{
    Files::settleReplacements();
    return !isBehind();
}

bool Store::isBehind() const
{
    return !mayReplace_ || Files::failedReplacing(path_);
}

void Store::setAside()
{
    std::error_code error;
    std::string aside = path_ + ".unreadable";
    for (int copy = 2; fs::exists(aside, error); ++copy)
        aside = fmt::format("{}.unreadable{}", path_, copy);
    fs::rename(path_, aside, error);
    mayReplace_ = !error;
    // Not fmt::print, which throws when the write fails, as where standard error's reader has gone.
    std::fprintf(stderr, "vaq: cannot read %s; %s\n", path_.c_str(),
        error ? "it is left as it is" : ("it is kept as " + aside).c_str());
}

// Said once for each run of failed writes, as the first of them fails: a later change may never come.
bool Store::flush()
{
    if (!mayReplace_) {
        if (!warned_->exchange(true))
            warn(fmt::format("vaq: cannot write {}; settings will not be remembered\n", path_));
        return false;
    }
    Files::replaceAside(path_, entries_.json(), [path = path_, warned = warned_](int error) {
        if (error == 0)
            warned->store(false);
        else if (!warned->exchange(true))
            warn(fmt::format("vaq: cannot write {} ({}); the last changes of settings and names are lost unless it "
                             "can be written later\n",
                path, std::error_code(error, std::generic_category()).message()));
    });
    return !isBehind();
}

} // namespace vaq
