// Wrong passwords at an account, counted so that guessing one costs time, while its owner waits only a short while.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace vaq::server {

class PasswordTries {
public:
    /// Busy: too many wait for their turn, so it was not tried.
    enum class Outcome { Matches, Wrong, Waiting, Busy };

    /// A few wrong tries in a row are free; each one after them makes the account wait before its next try, twice
    /// as long as the one before, up to a bound.
    static constexpr int kFreeTries = 5;
    static constexpr int64_t kFirstWaitMs = 1'000;
    static constexpr int64_t kLongestWaitMs = 30'000;
    /// Tries that may wait for their turn at one account, each for a check of about a tenth of a second, all within
    /// what a client waits for a reply; and at all accounts together, each holding a thread.
    static constexpr uint64_t kMostInLineAtAnAccount = 8;
    static constexpr uint64_t kMostInLine = 64;

    /// `clock` gives milliseconds that never go back: a wait is never longer for a wall clock moved back.
    explicit PasswordTries(std::function<int64_t()> clock);
    ~PasswordTries();

    /// Runs `check` unless the account is waiting. The tries at one account run one after another, so that a crowd
    /// of guessers costs one check at a time and the first wait holds them all. A try waits for its turn aside of the
    /// workers, and beyond the bounds of those in line it is not made.
    Outcome attempt(int zone, const std::string& account, const std::function<bool()>& check);

private:
    struct Account;

    using Key = std::pair<int, std::string>;

    std::shared_ptr<Account> find(const Key& key);
    Outcome afterCheck(Account& tried, bool matches, int zone, const std::string& account);

    std::function<int64_t()> clock_;
    std::mutex mutex_; // guards the rest, and every account's state
    std::map<Key, std::shared_ptr<Account>> accounts_;
    uint64_t inLine_ = 0; // tries that wait for their turn, at all accounts
};

} // namespace vaq::server
