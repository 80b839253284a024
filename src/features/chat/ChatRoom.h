// The world chat: polls the zone's one room, and posts a line for a horn.
#pragma once

#include "base/Durations.h"
#include "display/List.h"
#include "platform/Timer.h"
#include "ui/SkinView.h"

namespace vaq {

struct ChatLine;
class StageTextInput;

class ChatRoom : public SkinView {
public:
    static constexpr int kWorldRoom = 1;

    /// The room that a reply to `chat_joinRoom` admits to; nothing for a refusal.
    static std::optional<int> joinedRoom(const std::string& text);

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override;
    void onClose() override { exitRoom(); }
    void onResize(double, double) override;

    void exitRoom();

private:
    void onJoined(const std::string& text);
    void tick();
    void showHorns();
    void poll();
    void onPolled(const std::string& text);
    void send();
    void onSent(const std::string& text);
    void showNews(const Value& lines, const Value& reply);

    Ref<UI> bar_;
    Ref<List<ChatLine>> lines_;
    Ref<StageTextInput> input_;
    Timer pollTimer_{3 * kSecondMs};
    Timer tickTimer_{kSecondMs};
};

} // namespace vaq
