/*
 * Fills one row of the board list from the board's template and the server's record of it. setView
 * must run first, as it creates the plate and the hero cell that show writes to. show can be
 * called again with a newer record, and it decides from the record whether the row is lit, shows
 * souls and takes touches.
 */
#include "features/meet/MeetItem.h"

#include "core/Lang.h"
#include "data/manager/ManagerHero.h"
#include "features/meet/MeetList.h"

namespace vaq {
namespace {
constexpr Point kPlatePlace{22, 14};
constexpr Point kHeroPlace{53, 44};

/// The name picture of each of the five heroes, by the key of the name.
constexpr std::pair<const char*, const char*> kNamePictures[] = {
    {"z-31", "functions.meet.MeetItem_4"},
    {"z-32", "functions.meet.MeetItem_3"},
    {"z-33", "functions.meet.MeetItem_2"},
    {"z-34", "functions.meet.MeetItem_1"},
    {"z-35", "functions.meet.MeetItem_0"},
};

// The flag may come as a boolean or as a number, so true and 1 both open the board; a missing flag
// reads as 0 and locks it.
bool isOpen(const Value& flag)
{
    return flag.isBool() ? flag.toBool() : flag.toInt() != 0;
}
} // namespace

void MeetItem::setView(const Ref<UI>& view)
{
    view_ = view;
    addChild(view_);
    plate_ = make<Image>();
    // Just above the row's own background.
    view_->addChildAt(plate_, 1);
    plate_->setPosition(kPlatePlace);
    hero_ = view_->add<GridHero>();
    hero_->setPosition(kHeroPlace);
    view_->text("child_1")->setHAlign(HAlign::Left);
    view_->text("child_2")->setHAlign(HAlign::Left);
    view_->text("txt_num")->setHAlign(HAlign::Center);
}

void MeetItem::show(const Ref<MapTemplate>& board, const Value& obj)
{
    board_ = board;
    isLocked_ = !isOpen(obj["unlocked"]);
    // Gathered over needed, such as "12/30"; the loop below hides it once the hero is owned.
    view_->text("txt_num")->setText(obj["nowSoul"].toText() + "/" + obj["totalSoul"].toText());
    const bool owned = obj["hasHero"].toInt() != 0;
    view_->child("has")->setVisible(owned);
    // A board that the list left out shows no souls rather than a bare "/".
    for (const char* part : {"txt_num", "child_3", "child_4"})
        view_->child(part)->setVisible(!owned && obj.has("totalSoul"));

    if (const auto hero = ManagerHero::getChampion_one(obj["heroId"].toInt())) {
        const auto names = view_->group("names");
        // Matched by the hero's name in the current language, so both sides must come from the
        // same language table.
        for (const auto& [picture, key] : kNamePictures)
            names->child(picture)->setVisible(hero->name == getLang(key));
        hero_->showTemplate(hero);
        hero_->setLevelShow(false);
        hero_->hideName();
        hero_->setSelected(false);
    }
    // The textures are static members that MeetList::showUI fills, so the list has to be built
    // before a row is shown.
    plate_->setTexture(isLocked_ ? MeetList::grey : MeetList::light);
    // The plate takes the texture's own size, as the two pictures need not be equal; without a
    // texture there is nothing to measure.
    if (plate_->texture())
        plate_->setSize(plate_->texture()->width(), plate_->texture()->height());
    view_->text("child_2")->setText(board->unlockText);
    view_->text("child_1")->setText(board->name);
    // A locked row takes no touch; MeetList::enter checks the lock again.
    setTouchable(!isLocked_);
}

} // namespace vaq
