#include "server/frame/Tries.h"

#include "base/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace vaq::server {
namespace {
// Accounts that are neither waiting nor being tried are forgotten once this many are known.
constexpr size_t kMostKept = 4096;
} // namespace

struct PasswordTries::Account {
    std::mutex turn; // guards the rest
    int wrongInRow = 0;
    int64_t waitsUntil = 0;
};

PasswordTries::PasswordTries(std::function<int64_t()> clock)
    : clock_(std::move(clock))
{
}

PasswordTries::~PasswordTries() = default;

std::shared_ptr<PasswordTries::Account> PasswordTries::find(const Key& key)
{
    const std::lock_guard lock(mutex_);
    if (accounts_.size() >= kMostKept) {
        const int64_t now = clock_();
        for (auto entry = accounts_.begin(); entry != accounts_.end();) {
            // Held by nobody else, an entry cannot be taken by anyone while the map is locked.
            std::unique_lock idle(entry->second->turn, std::try_to_lock);
            const bool isForgotten = idle && entry->second.use_count() == 1 && entry->second->waitsUntil <= now;
            if (idle)
                idle.unlock();
            entry = isForgotten ? accounts_.erase(entry) : std::next(entry);
        }
    }
    std::shared_ptr<Account>& found = accounts_[key];
    if (!found)
        found = std::make_shared<Account>();
    return found;
}

PasswordTries::Outcome PasswordTries::attempt(int zone, const std::string& account, const std::function<bool()>& check)
{
    const std::shared_ptr<Account> tried = find({zone, account});
    const std::lock_guard turn(tried->turn);
    const int64_t now = clock_();
    if (now < tried->waitsUntil)
        return Outcome::Waiting;
    if (check()) {
        tried->wrongInRow = 0;
        return Outcome::Matches;
    }
    if (++tried->wrongInRow > kFreeTries) {
        const int doublings = std::min(tried->wrongInRow - kFreeTries - 1, 16);
        const int64_t wait = std::min(kFirstWaitMs << doublings, kLongestWaitMs);
        tried->waitsUntil = now + wait;
        fmt::print(stderr,
            "vaq-server: {} wrong passwords in a row for the account {} of zone {}; it takes no try for {} s\n",
            tried->wrongInRow, percentEncode(account), zone, wait / 1000.0);
    }
    return Outcome::Wrong;
}

} // namespace vaq::server
