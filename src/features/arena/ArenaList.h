// The arena's challenge tab: the top of the ladder, then the opponents on offer, and the player's own row beneath.
#pragma once

#include "features/arena/ArenaItem.h"
#include "ui/SkinView.h"

namespace vaq {

class BootomItem;

class ArenaList : public SkinView {
public:
    static constexpr double kListWidth = 610;
    static constexpr double kListHeight = 530;

    void showUI(const Ref<UI>& group) override;
    /// With the whole arena reply.
    void show(const ViewData& data) override;
    void onResize(double, double) override;

    /// Whether the player stands among the top entries of the reply last shown.
    bool isCurrPlay() const { return isCurrPlay_; }
    void changeHeroSpace(const Value& reply);
    void refScore(int) {}
    const Ref<BootomItem>& ownRow() const { return ownRow_; }

private:
    void challenge(int otherId);
    void onChallenge(const std::string& text);
    void scrollToOpponents();

    Ref<List<ArenaEntry>> list_;
    Ref<BootomItem> ownRow_;
    Ref<Node> splitBar_;
    double rowHeight_ = ArenaItem::kHeight;
    bool isCurrPlay_ = false;
};

} // namespace vaq
