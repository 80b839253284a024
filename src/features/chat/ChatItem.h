// One line of the chat, coloured by who sent it, and as high as its text. A room keeps every line it was sent as a
// ChatLine, and shows only those in view, each in a ChatItem.
#pragma once

#include "display/List.h"

namespace vaq {

class TextField;

struct ChatLine {
    /// The sender of the server's own lines.
    static constexpr int64_t kSystem = 0;

    /// `mask` is the word that is shown as stars.
    ChatLine(int64_t playerId, const std::string& nickname, const std::string& text, const std::string& mask);

    Color color = 0;
    std::string text;
};

class ChatItem : public ListRow<ChatLine> {
public:
    static constexpr double kWidth = 540;
    /// The box of a line before its text is laid out, and the guess for a line not seen yet.
    static constexpr double kLineHeight = 35;

    ChatItem();
    void setData(const ChatLine& line) override;

private:
    Ref<TextField> text_;
};

} // namespace vaq
