/*
 * Turns a sender and a message into coloured text once, when the ChatLine is made, so that a
 * ChatItem reused for another line has only to copy colour and text.
 */
#include "features/chat/ChatItem.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/Global.h"
#include "display/TextField.h"

namespace vaq {
namespace {
constexpr Color kSystemColor = 0xFF0000;
constexpr Color kOwnColor = 0x0000FF;
constexpr Color kOthersColor = 0x000000;
constexpr double kFontSize = 25;
} // namespace

ChatLine::ChatLine(int64_t playerId, const std::string& nickname, const std::string& said, const std::string& mask)
{
    // Masks the message alone; the nickname is put in front afterwards and stays as it is.
    const std::string masked = replaceAll(said, mask, "****");
    if (playerId == kSystem) {
        color = kSystemColor;
        text = masked;
    } else {
        color = playerId == Global::playerID ? kOwnColor : kOthersColor;
        text = nickname + ": " + masked;
    }
}

ChatItem::ChatItem()
    : text_(add<TextField>(kWidth, kLineHeight, "", Config::fontName, kFontSize))
{
    text_->setAlign(HAlign::Left, VAlign::Top);
    // Lets the field grow beyond kLineHeight when a long line wraps.
    text_->setAutoHeight(true);
}

void ChatItem::setData(const ChatLine& line)
{
    text_->setColor(line.color);
    text_->setText(line.text);
}

} // namespace vaq
