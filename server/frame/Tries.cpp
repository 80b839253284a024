#include "server/frame/Tries.h"

#include "base/Text.h"
#include "server/Options.h"
#include "server/frame/Aside.h"
#include "server/frame/Log.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>

namespace vaq::server {
namespace {
// Accounts that are neither waiting nor being tried are forgotten once this many are known.
constexpr size_t kMostKept = 4096;
} // namespace

int64_t steadyTime()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Turns are taken in the order asked, so that a crowd at an account cannot keep its owner out of the line.
struct PasswordTries::Account {
    std::condition_variable turnPassed;
    uint64_t asked = 0; // turns given out
    uint64_t reached = 0; // the turn that may check
    int wrongInRow = 0;
    int64_t waitsUntil = 0;
};

PasswordTries::PasswordTries(std::function<int64_t()> clock)
    : clock_(std::move(clock))
{
}

PasswordTries::~PasswordTries() = default;

// Under the lock.
std::shared_ptr<PasswordTries::Account> PasswordTries::find(const Key& key)
{
    if (accounts_.size() >= kMostKept) {
        const int64_t now = clock_();
        std::erase_if(accounts_, [now](const auto& entry) {
            const Account& known = *entry.second;
            return entry.second.use_count() == 1 && known.asked == known.reached && known.waitsUntil <= now;
        });
    }
    std::shared_ptr<Account>& found = accounts_[key];
    if (!found)
        found = std::make_shared<Account>();
    return found;
}

PasswordTries::Outcome PasswordTries::attempt(int zone, const std::string& account, const std::function<bool()>& check)
{
    std::unique_lock lock(mutex_);
    const std::shared_ptr<Account> tried = find({zone, account});
    if (clock_() < tried->waitsUntil)
        return Outcome::Waiting;
    const uint64_t ahead = tried->asked - tried->reached;
    if (ahead > 0 && (ahead > kMostInLineAtAnAccount || inLine_ >= kMostInLine))
        return Outcome::Busy;

    const uint64_t turn = tried->asked++;
    // Passed on however this try ends, or the line behind it would wait for good.
    struct PassOn {
        std::unique_lock<std::mutex>& lock;
        Account& account;
        ~PassOn()
        {
            if (!lock.owns_lock())
                lock.lock();
            ++account.reached;
            account.turnPassed.notify_all();
        }
    } passOn{lock, *tried};
    if (turn != tried->reached) {
        const WaitingAside aside;
        ++inLine_;
        tried->turnPassed.wait(lock, [&] { return tried->reached == turn; });
        --inLine_;
    }
    if (clock_() < tried->waitsUntil) // the try before made it wait
        return Outcome::Waiting;
    lock.unlock();
    const bool matches = check();
    lock.lock();
    return afterCheck(*tried, matches, zone, account);
}

// Under the lock.
PasswordTries::Outcome PasswordTries::afterCheck(Account& tried, bool matches, int zone, const std::string& account)
{
    if (matches) {
        tried.wrongInRow = 0;
        return Outcome::Matches;
    }
    if (++tried.wrongInRow > kFreeTries) {
        const int doublings = std::min(tried.wrongInRow - kFreeTries - 1, 16);
        const int64_t wait = std::min(kFirstWaitMs << doublings, kLongestWaitMs);
        tried.waitsUntil = clock_() + wait;
        writeLog("{} wrong passwords in a row for the account {} of zone {}; it takes no try for {} s",
            tried.wrongInRow, percentEncode(account), zone, wait / 1000.0);
    }
    return Outcome::Wrong;
}

} // namespace vaq::server
