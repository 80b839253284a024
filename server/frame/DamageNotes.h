// A damaged part of a zone's or a player's state is met by every request that reads it, and the client polls some
// of them every few seconds: the log says it once, and again when its bytes change or it is mended.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace vaq::server {

class DamageNotes {
public:
    /// Whether the log has not yet said the part with these bytes.
    bool isNew(int64_t owner, const std::string& part, const std::string& stored);
    /// Whether the part had been said damaged, which it then no longer is.
    bool isMended(int64_t owner, const std::string& part);

private:
    std::mutex mutex_; // requests of several players read the zone's parts at once
    std::map<std::pair<int64_t, std::string>, std::string> said_;
};

} // namespace vaq::server
