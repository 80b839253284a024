// A small key-value store: one JSON file in the storage folder, replaced atomically on every change, away from the
// frames.
#pragma once

#include "base/Value.h"

#include <atomic>
#include <memory>

namespace vaq {

class Store {
public:
    /// A file that cannot be read is set aside under another name, and the store starts empty.
    explicit Store(const std::string& name);

    const Value& get(std::string_view key) const { return entries_[key]; }
    /// An object of every key and its value.
    const Value& entries() const { return entries_; }
    /// These answer false when the file could not be written the last time; the change still holds for this run, and
    /// the first write that fails says so on standard error.
    bool set(std::string_view key, Value value);
    bool erase(std::string_view key);
    /// Waits until the file has been written, and says whether it holds every change: for what must outlast a crash.
    bool settle() const;

    const std::string& path() const { return path_; }

private:
    void setAside();
    void dropDrafts() const;
    bool flush();
    bool isBehind() const;

    std::string path_;
    Value entries_ = Value::object();
    bool mayReplace_ = true;
    /// Shared with the thread that writes, which says when a write fails.
    std::shared_ptr<std::atomic<bool>> warned_ = std::make_shared<std::atomic<bool>>(false);
};

} // namespace vaq
