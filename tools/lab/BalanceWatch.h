// Catches money on show that is not the money held: after each settled step the client's coins and gold must be the
// server's, and every figure of them on a screen the client's, once the answers are in. Only the lottery's price,
// which the client takes when the prize is shown, may stand apart until then.
#pragma once

#include "tests/support/GameDriver.h"

namespace vaq::test {

class BalanceWatch {
public:
    explicit BalanceWatch(GameDriver& game)
        : game_(game)
    {
    }

    /// Replies were spoiled: the client may not have heard what they changed, or heard nonsense, until the two agree
    /// again.
    void excuse() { isExcused_ = true; }
    /// Fails the run, naming the step, the screens on show and the requests since the two last agreed.
    void check(int step);
    /// Lets the test server forget the requests that it has recorded, once the two agree after the last of them:
    /// over a long run the record would grow without end.
    void forgetAgreed();

private:
    std::string balanceFault() const;
    std::string figureFault() const;
    [[noreturn]] void fail(int step, const std::string& fault) const;

    GameDriver& game_;
    size_t agreedAt_ = 0; ///< the count of requests when the client and the server last agreed
    bool isExcused_ = false;
};

} // namespace vaq::test
