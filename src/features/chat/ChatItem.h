// One line of the chat, coloured by who sent it, and as high as its text.
#pragma once

#include "display/TextField.h"

namespace vaq {

class ChatItem : public TextField {
public:
    /// The sender of the server's own lines.
    static constexpr int64_t kSystem = 0;

    ChatItem(int64_t playerId, const std::string& nickname, const std::string& text);
};

} // namespace vaq
