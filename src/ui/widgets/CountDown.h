// Writes a remaining time into a text box once a second and reports when it has run out.
// Hold one as a member, or by Ref. It follows the clock, not the number of ticks.
#pragma once

#include "base/Durations.h"
#include "display/TextField.h"
#include "platform/Timer.h"

namespace vaq {

class CountDown : public Object {
public:
    CountDown();

    /// Emitted at the end, before the callback.
    Signal<> complete;

    /// Binds the text box and writes zero into it. Without one it counts silently.
    void setText(const Ref<TextField>& value);
    /// Starts afresh from whole seconds; 0 or less ends inside this call.
    void startCount(int64_t duration, Callback callFun = {});
    void stopCount();
    bool isCounting() const { return timer_.running(); }

    /// HH:MM:SS
    virtual std::string getTimeString(int64_t duration) const;

protected:
    virtual void onTicked() {}

    int64_t remaining_ = 0;

private:
    void tick();

    Ref<TextField> text_;
    Timer timer_{kSecondMs};
    int64_t startedAt_ = 0;
    int64_t duration_ = 0;
    Callback callback_;
};

/// With the whole days in front, when there are any.
class CountDownWithDay : public CountDown {
public:
    std::string getTimeString(int64_t duration) const override;
};

/// With a leading "- ", and a handler that runs after every tick.
class CountDownWithHandler : public CountDown {
public:
    void setHandler(Callback callback) { handler_ = std::move(callback); }
    int64_t getRemainTime() const { return remaining_; }
    std::string getTimeString(int64_t duration) const override { return "- " + CountDown::getTimeString(duration); }

private:
    void onTicked() override { call(handler_); }

    Callback handler_;
};

/// Whole hours ("h"), minutes ("m"), seconds ("s") or all ("a"), set into a message at its "%s%".
class CountDownEx : public CountDown {
public:
    explicit CountDownEx(std::string timeFormat = "a", std::string msg = "");

    std::string timeFormat;
    std::string msg;

    void setTimeFormat(std::string format = "a") { timeFormat = std::move(format); }
    void setMessage(std::string message = "") { msg = std::move(message); }
    std::string getTimeString(int64_t duration) const override;
};

} // namespace vaq
