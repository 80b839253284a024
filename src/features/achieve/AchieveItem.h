// One row of the achievements screen: reward, caption, description, progress, and the claim button or the
// in-progress mark. Rows come from the object pool and keep their layout between uses.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class AchieveModel;
class GridStuffQuality;
class ToggleTextButton;

class AchieveItem : public SkinView {
public:
    /// The fields of a row as the server sends it.
    static constexpr int kId = 0;
    static constexpr int kProgress = 1;
    static constexpr int kState = 2;
    static constexpr int kTarget = 3;
    static constexpr int kReward = 4;
    static constexpr int kCaption = 5;
    static constexpr int kDescription = 6;
    static constexpr int kType = 7;
    static constexpr int kClaimable = 1;
    /// A type whose progress shows as a whole number.
    static constexpr int kWholeProgressType = 9;

    /// Built on first use, from a copy of the row template.
    bool isShow = false;

    /// Fills the row and listens for the claim.
    void show(const ViewData& row) override;
    /// Before the row goes back to the pool.
    void clear();

    /// A chain from the achievement table, for rows drawn without the server's fields; none by default.
    Ref<AchieveModel> model;
    /// Moves the model to [id, progress, state] and fills the row from it. Does nothing without a model.
    void refShow(const Value& fields);
    /// The model's state; 0 without a model.
    int currState() const;

    static std::string progressText(const Value& row);
    /// Draws a reward text into a cell: the first currency above 0, or else each item in turn, the last staying.
    static void showReward(GridStuffQuality& cell, const std::string& reward);

private:
    void build();
    void showState(bool isClaimable);
    void claim();
    void onClaimed(const std::string& reply);
    void refreshFrom(const Value& claimed);

    Ref<GridStuffQuality> reward_;
    Ref<ToggleTextButton> getBtn_;
    Value row_;
};

} // namespace vaq
