// The level-up box of the ki feeding pop-up. Shown with that pop-up's StrengthData, which it updates from the reply.
#pragma once

#include "features/growth/LvUpBox.h"

namespace vaq {

struct StrengthData;

/// Reply codes of feeding a ki and of raising its level.
struct KiMsg {
    static constexpr int kLacksCoins = 4;
    static constexpr int kLacksGold = 207;
    static constexpr int kUnfit = 904;
    static constexpr int kFailed = 905;
    static constexpr int kLevelledUp = 906;
    static constexpr int kNoSuchKi = 907;
    static constexpr int kFed = 908;
    static constexpr int kExpShort = 909;
};

class KiLvUpBox : public LvUpBox {
public:
    using Handler = std::function<void(const Ref<StrengthData>&)>;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    /// Receives the record after every reply.
    void setCallback(Handler callback) { callback_ = std::move(callback); }

private:
    void attempt(bool isPaid) override;
    void onReply(const std::string& text);
    void takeOutcome(const Value& reply);

    Ref<StrengthData> record_;
    Handler callback_;
};

} // namespace vaq
