// One row of the result pop-up: a unit of the line-up and the experience that it gained.
#pragma once

#include "ui/layout/UI.h"

namespace vaq {

class HeroItem;
class Progress;
struct Income;
struct ItemData;

class WinLoseItem : public Sprite {
public:
    /// The bar is the row's own copy of the layout's; the marks are those of full experience and of a new level.
    WinLoseItem(const Ref<UI>& bar, const Ref<Texture>& fullMark, const Ref<Texture>& levelUpMark);

    /// The form chain of the last hero shown.
    int skinId = 0;

    /// For the main character this also gives the player the experience.
    void showData(const Ref<ItemData>& unit, const Income& income);
    void reset();

    const Ref<HeroItem>& icon() const { return icon_; }
    bool isMax() const { return fullMark_->visible(); }
    bool isPlayUplevel() const { return levelUpMark_->visible(); }

private:
    void showMainCharacter(int exp);
    void showHero(const ItemData& unit);
    void showMonster(const Ref<ItemData>& unit);
    void showProgress(int exp, int need);
    void showNoGain(const std::string& progress);

    Ref<HeroItem> icon_;
    Ref<UI> bar_;
    Ref<Progress> bloodBar_;
    Ref<TextField> nameText_;
    Ref<TextField> expText_;
    Ref<TextField> progressText_;
    Ref<Node> fullMark_;
    Ref<Node> levelUpMark_;
    Ref<Node> neededMark_;
};

} // namespace vaq
