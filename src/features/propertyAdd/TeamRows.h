// The two kinds of row of the team bonus screen.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class HeroItem;

/// The sum of one hero's four scores, as the server lists them.
int teamScoreOf(const Value& heroScores);

/// One element and its total.
class FiveItem : public SkinView {
public:
    static constexpr int kElements = 5;

    void setFive(int element);
    void showAllValue(int total) { skin->text("child_1")->setText(std::to_string(total)); }
    void setOpen(bool isOpen);
};

/// One hero and its scores.
class TeamAddItem : public SkinView {
public:
    /// A pooled row, or a new one on a copy of the pattern.
    static Ref<TeamAddItem> getTeamAddItem(const Ref<UI>& pattern);

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& heroScores) override;
    /// Takes the row off the screen and gives it back to the pool.
    void clear();

private:
    Ref<HeroItem> icon_;
};

} // namespace vaq
