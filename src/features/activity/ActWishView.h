// The wish page: the player names a wish hero; the prizes on show follow its quality and element, and a wish asks
// the server for one of them.
#pragma once

#include "features/activity/ActivityBody.h"

namespace vaq {

class GridHero;
class GridStuffQuality;
class ToggleTextButton;
class WishSelectHero;
struct HeroData;

class ActWishView : public ActivityBody {
public:
    static constexpr int kPrizeCells = 4;

    ActWishView(const Ref<UI>& view, const std::string& page);

    void show() override;
    void onResize(double width, double height) override;
    /// Asks for the wish hero.
    void realShow();

    const Ref<HeroData>& nowHero() const { return nowHero_; }
    const Ref<WishSelectHero>& selectView() const { return selectView_; }

private:
    void onInfo(const std::string& text);
    void showHero(const Ref<HeroData>& hero);
    void refreshPreview();
    void choose(const Ref<HeroData>& hero);
    void onChosen(const std::string& text);
    void wish();
    void onWish(const std::string& text);

    Ref<WishSelectHero> selectView_;
    Ref<ToggleTextButton> wishBtn_;
    Ref<GridHero> heroIcon_;
    std::vector<Ref<GridStuffQuality>> prizes_;
    Ref<HeroData> nowHero_;
};

} // namespace vaq
