// The icon of the line-ups: a hero, a monster or the main character, with what it is busy with.
// Every show starts from a blank icon; a record without a table row leaves the portrait empty.
#pragma once

#include "ui/layout/UI.h"

namespace vaq {

struct ChampionTemplate;
struct HeroData;
struct ItemData;

class HeroItem : public Sprite {
public:
    HeroItem();

    /// A slot number for the owner.
    int spaceIndex = 0;

    virtual void reset();
    /// Null, or the record of an empty slot, leaves it blank.
    virtual void showData(const Ref<HeroData>& heroData);
    /// A unit of a battle.
    void showItem(const Ref<ItemData>& itemD);
    /// A hero that the player lacks, with the badge for how to get it.
    void showTemplate(const Ref<ChampionTemplate>& heroTemplate);

    const Ref<HeroData>& data() const { return data_; }
    const Ref<ChampionTemplate>& heroTemplate() const { return template_; }
    const std::string& textName() const { return nameText_->text(); }

    void makeGrey() { setAlpha(0.6); }
    void makeNormal() { setAlpha(1); }
    void hideName() { nameText_->setVisible(false); }
    void showName() { nameText_->setVisible(true); }
    void select() { selectFrame_->setVisible(true); }
    void unSelect() { selectFrame_->setVisible(false); }
    bool isSelect() const { return selectFrame_->visible(); }

    Ref<Node> getGuidePatch() const { return selectFrame_; }

protected:
    Ref<UI> view_;
    Ref<HeroData> data_;

private:
    void blank();
    void showFigure(const std::string& picture, const std::string& name, int fiveElem, int quality);
    void showLevel(int level);
    void showOnly(std::initializer_list<const char*> marks, int shownIndex);

    Ref<TextField> nameText_;
    Ref<TextField> levelText_;
    Ref<Node> levelPlate_;
    Ref<Node> selectFrame_;
    Ref<Image> portrait_;
    Ref<Image> badge_;
    Ref<ChampionTemplate> template_;
};

} // namespace vaq
