// An overlay that lists the player's heroes in tiles and hands the tapped one to its owner. A page builds it from a
// layout group of its own and shows and hides it itself:
//
//   chooser_ = add<WishSelectHero>();
//   chooser_->showUI(view->group("child_0"));
//   chooser_->show([this](const Ref<HeroItem>& icon) { choose(icon->data()); });
#pragma once

#include "display/List.h"
#include "ui/SkinView.h"

namespace vaq {

class HeroItem;
struct HeroData;

/// A tile of the chooser: one hero.
class WishHeroItemRender : public ListRow<Ref<HeroData>> {
public:
    static constexpr double kSide = 150;

    WishHeroItemRender();

    void setData(const Ref<HeroData>& hero) override;
    const Ref<HeroData>& data() const { return data_; }
    bool isSelected = false;

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.mapRect({0, 0, kSide, kSide}); }

private:
    Ref<HeroItem> icon_;
    Ref<HeroData> data_;
};

class WishSelectHero : public SkinView {
public:
    using Callback = std::function<void(const Ref<HeroItem>& icon)>;

    void showUI(const Ref<UI>& group) override;
    /// Fills the list and shows the overlay; `callback` gets the tapped hero's icon, after which the overlay hides.
    void show(Callback callback);

    /// The heroes in the order shown: highest quality first, then by hero id.
    static std::vector<Ref<HeroData>> sortedHeroes();
    const Ref<List<Ref<HeroData>>>& list() const { return list_; }

private:
    void fill();

    Ref<List<Ref<HeroData>>> list_;
    Callback callback_;
};

} // namespace vaq
