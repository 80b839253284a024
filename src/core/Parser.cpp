/*
 * Turns reply text into a Value, passes it through MsgManager and returns it whole, or as the
 * table of records that no listener took. `hearing` points to the innermost living Hearing,
 * against which parse compares the text to tell a repeat from a first parsing. The time functions
 * are independent of this and only format durations.
 */
#include "core/Parser.h"

#include "base/Text.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/MsgManager.h"
#include "core/web/Masking.h"

#include <fmt/format.h>
#include <utility>

namespace vaq {
namespace {
constexpr int kQuotedLength = 120;
constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

Parser::Hearing* hearing = nullptr;

// 3,725,000 ms gives 01:02:05: one hour, then 125,000 ms left for two minutes, then 5,000 ms for
// five seconds. Parts of a second are dropped.
std::string clockText(int64_t ms)
{
    return fmt::format("{:02}:{:02}:{:02}", ms / kHour, ms % kHour / kMinute, ms % kMinute / kSecond);
}
} // namespace

Value Parser::parse(const std::string& text)
{
    // Read before the mark is set below, so the first parsing gets false and later ones true. The
    // text is compared too, since a listener may parse a different reply while this one is being
    // heard.
    const bool heard = hearing != nullptr && hearing->isHeard_ && hearing->text_ == text;
    if (hearing != nullptr && hearing->text_ == text)
        hearing->isHeard_ = true;
    if (const auto reply = Value::parse(text)) {
        MsgManager::processingMsg(*reply, heard);
        return *reply;
    }
    // Without this, parseMsg would return the records of the reply before as if they belonged to
    // this text.
    MsgManager::clearUnProgressedMsg();
    if (heard)
        return Value::object();
    // Masked before it is cut, so that the masking sees the whole text.
    Global::viewManager->alert(text.empty() ? getLang("utils.Parser_1") + "-.-"
                                            : getLang("utils.Parser_2") + textPrefix(maskSession(text), kQuotedLength));
    return Value::object();
}

MsgTable Parser::parseMsg(const std::string& text)
{
    parse(text);
    return MsgManager::getUnProgressedMsg();
}

// Keeps a reference, not a copy: the text must outlive this object. The previous Hearing is
// remembered, so they can nest as long as they end in reverse order.
Parser::Hearing::Hearing(const std::string& text)
    : text_(text)
    , before_(std::exchange(hearing, this))
{
}

Parser::Hearing::~Hearing()
{
    hearing = before_;
}

std::string Parser::parseTime(double milliseconds)
{
    return clockText(toInt64(milliseconds));
}

std::string Parser::parseDayTime(double milliseconds)
{
    const int64_t ms = toInt64(milliseconds);
    const int64_t days = ms / kDay;
    // 90,061,000 ms is one day and 3,661,000 ms, so the day count is followed by 01:01:01. The
    // remainder keeps the hours below 24.
    return (days > 0 ? std::to_string(days) + getLang("utils.Parser_0") : "") + clockText(ms % kDay);
}

} // namespace vaq
