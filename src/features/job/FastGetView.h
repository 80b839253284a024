// What collecting all jobs has paid: the coins, each hero's experience and the other rewards.
#pragma once

#include "ui/SkinView.h"
#include "ui/cells/GridStuffQuality.h"

namespace vaq {

class Scroller;

class GetExpShowBar : public Object {
public:
    explicit GetExpShowBar(Ref<UI> view);

    /// An entry of "expInc": "skinId" and "exp".
    void show(const Value& entry);
    void clear();
    const Ref<UI>& view() const { return view_; }

private:
    Ref<UI> view_;
};

class GetItemGrid : public GridStuffQuality {
public:
    /// An entry of "objInc": "Type", "num" and, for an item, "id".
    void show(const Value& entry);
};

class FastGetView : public SkinView {
public:
    static constexpr int kHeroRows = 10;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    Ref<Scroller> heroList_;
    Ref<Scroller> rewardList_;
    std::vector<Ref<GetExpShowBar>> rows_;
    std::vector<Ref<GetItemGrid>> cells_;
    std::vector<Ref<GetItemGrid>> pool_;
};

} // namespace vaq
