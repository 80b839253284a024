// Offered before a fight when heroes of the line-up are ready for their next level. Shown with a PracticeOffer.
#pragma once

#include "data/player/HeroData.h"
#include "ui/SkinView.h"

namespace vaq {

class HeroItem;
class ToggleTextButton;

struct PracticeOffer {
    /// Starts the fight.
    Callback callback;
    /// Shows the task fight screen anew.
    Callback returnCallback;
    std::vector<Ref<HeroData>> arr;
};

class PracticeBox : public SkinView {
public:
    /// The player has switched the offer off, for this run.
    static inline bool unShow = false;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    void fill();
    void select(const Ref<HeroItem>& cell);
    void practise();
    void onPractice(const std::string& text, const Ref<HeroData>& hero);
    void leave(const Callback& next);

    PracticeOffer offer_;
    Ref<Sprite> cells_;
    Ref<HeroItem> selected_;
    Ref<ToggleTextButton> practiseButton_;
};

} // namespace vaq
