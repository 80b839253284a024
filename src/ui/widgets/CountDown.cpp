/*
 * Counts down by comparing the clock with the moment of the start, so late or lost ticks do not
 * add up to an error. startCount() and the timer both go through tick(), which writes the time,
 * ends the count at zero and then calls onTicked(). Subclasses change the wording through
 * getTimeString().
 */
#include "ui/widgets/CountDown.h"

#include "base/Durations.h"
#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/ClockCause.h"

namespace vaq {
namespace {
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
} // namespace

CountDown::CountDown()
{
    timer_.ticked.connect(this, &CountDown::tick);
}

void CountDown::setText(const Ref<TextField>& value)
{
    text_ = value;
    text_->setText(getTimeString(0));
}

void CountDown::startCount(int64_t duration, Callback callFun)
{
    duration_ = std::max<int64_t>(duration, 0);
    callback_ = std::move(callFun);
    startedAt_ = Clock::now();
    timer_.restart();
    // Shows the full time at once instead of after the first second, and ends a zero duration
    // here.
    tick();
}

void CountDown::stopCount()
{
    timer_.stop();
    // Dropped without being called; complete is not emitted either.
    callback_ = nullptr;
}

void CountDown::tick()
{
    // A listener may let go of the last Ref; this one keeps the object alive until onTicked() has
    // returned.
    const Ref<CountDown> held(this);
    // Only whole elapsed seconds count: 10 seconds show as 8 after 2.5 seconds.
    remaining_ = std::max<int64_t>(duration_ - (Clock::now() - startedAt_) / kSecondMs, 0);
    if (text_)
        text_->setText(getTimeString(remaining_));
    if (remaining_ == 0) {
        // Stopped first, so that a listener may start it again.
        timer_.stop();
        // Taken out first, so a listener of complete that starts a new count can set its own
        // callback without losing this one.
        const Callback callback = std::exchange(callback_, {});
        // Also an end that comes at once: what it asks of the server is paced like any other end's.
        const ClockCause::Scope timed;
        complete.emit();
        call(callback);
    }
    onTicked();
}

std::string CountDown::getTimeString(int64_t duration) const
{
    // 3725 gives 01:02:05. Hours are not capped, so 100 hours give 100:00:00.
    return fmt::format("{:02}:{:02}:{:02}", duration / kHour, duration % kHour / kMinute, duration % kMinute);
}

std::string CountDownWithDay::getTimeString(int64_t duration) const
{
    const std::string days = duration >= kDay ? std::to_string(duration / kDay) + "วัน" : "";
    // 90000 seconds are one day and 01:00:00.
    return days + CountDown::getTimeString(duration % kDay);
}

CountDownEx::CountDownEx(std::string timeFormat, std::string msg)
    : timeFormat(std::move(timeFormat))
    , msg(std::move(msg))
{
}

std::string CountDownEx::getTimeString(int64_t duration) const
{
    // The unit covers the whole duration, so 3725 in "m" gives 62. Any other format has unit 0 and
    // falls back to the full time.
    const int64_t unit = timeFormat == "h" ? kHour : timeFormat == "m" ? kMinute : timeFormat == "s" ? 1 : 0;
    const std::string time = unit != 0 ? std::to_string(duration / unit) : CountDown::getTimeString(duration);
    return msg.empty() ? time : replaceFirst(msg, "%s%", time);
}

} // namespace vaq
