#include "features/chat/ChatItem.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/Global.h"
#include "core/Lang.h"

namespace vaq {
namespace {
constexpr Color kSystemColor = 0xFF0000;
constexpr Color kOwnColor = 0x0000FF;
constexpr Color kOthersColor = 0x000000;
constexpr double kLineWidth = 540;
constexpr double kLineHeight = 35; ///< of one line; a longer text grows
constexpr double kFontSize = 25;
} // namespace

ChatItem::ChatItem(int64_t playerId, const std::string& nickname, const std::string& text)
    : TextField(kLineWidth, kLineHeight, "", Config::fontName, kFontSize)
{
    setAlign(HAlign::Left, VAlign::Top);
    setAutoHeight(true);
    const std::string masked = replaceAll(text, getLang("functions.chat.ChatItem_0"), "****");
    if (playerId == kSystem) {
        setColor(kSystemColor);
        setText(masked);
    } else {
        setColor(playerId == Global::playerID ? kOwnColor : kOthersColor);
        setText(nickname + ": " + masked);
    }
}

} // namespace vaq
