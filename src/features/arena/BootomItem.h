// The player's own row under the arena's challenge list: shown rank, rank bonus, arena line-up and own element points.
// A slot opens the slot picker, an element the team bonuses.
#pragma once

#include "base/Value.h"
#include "features/lineUp/ChangeHeroData.h"
#include "ui/SkinView.h"

namespace vaq {

class BootomItem : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    /// With the `info` of the arena reply.
    void show(const ViewData& data) override;
    /// With the reply to a line-up change that this row's record asked for.
    void changeHeroSpace(const Value& reply);

    const Ref<ChangeHeroData>& change() const { return change_; }
    const std::vector<Ref<HeroItem>>& slots() const { return slots_; }

private:
    Ref<UI> row_;
    std::vector<Ref<HeroItem>> slots_;
    Ref<ChangeHeroData> change_ = make<ChangeHeroData>();
};

} // namespace vaq
