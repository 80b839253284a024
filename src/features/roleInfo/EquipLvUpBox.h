// The level-up box of the refining pop-up: the ordinary attempt and the likelier one for gold.
#pragma once

#include "features/growth/LvUpBox.h"

namespace vaq {

class EquipItem;

/// Reply codes of refining equipment.
struct EquipMsg {
    static constexpr int kNoSuchItem = 1004;
    static constexpr int kFailed = 1005;
    static constexpr int kLevelledUp = 1006;
    static constexpr int kAtTop = 1007;
    static constexpr int kFed = 1008;
    static constexpr int kExpShort = 1009;
    static constexpr int kAboveRoleLimit = 207;
};

class EquipLvUpBox : public LvUpBox {
public:
    using Handler = std::function<void(const Ref<EquipItem>&)>;

    void showUI(const Ref<UI>& group) override;
    /// Shows the box for the item.
    void show(const Ref<EquipItem>& item);
    /// Receives the item after every answered attempt.
    void setCallback(Handler callback) { callback_ = std::move(callback); }

private:
    void attempt(bool isPaid) override;
    void onReply(const std::string& text);
    void finish();

    Ref<EquipItem> item_;
    Handler callback_;
};

} // namespace vaq
