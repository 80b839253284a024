/*
 * Offers three hero cards, keeps one selected and sends the choice to the server. The cards are
 * filled once, at construction; show places the dialog on a layer and stores what should follow.
 * The reply is told as a tip, and then the dialog leaves its layer and runs the stored
 * continuation.
 */
#include "features/adventure/scene/HeroSelector.h"

#include "core/Config.h"
#include "core/FilePathHelper.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/manager/ManagerHero.h"
#include "display/Picture.h"
#include "ui/ViewBase.h"
#include "ui/cells/CellArt.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr const char* kCards[] = {"child_2", "child_3", "child_6"};
constexpr double kPictureScale = 0.9;
constexpr double kPictureY = 50;
constexpr Point kElementPlace{110, 10};

constexpr int kHeroJoined = 718;
constexpr int kChosenBefore = 719;
constexpr int kHeroRefused = 720;
constexpr std::pair<int, const char*> kAnswers[] = {
    {kHeroJoined, "functions.adventure.e.hero.HeroSelector_2"},
    {kChosenBefore, "functions.adventure.e.hero.HeroSelector_1"},
    {kHeroRefused, "functions.adventure.e.hero.HeroSelector_0"},
};
} // namespace

void FiveElemGroup::showFive(int element)
{
    removeChildren();
    add<Image>(elementMark(element));
}

NewHeroGrid::NewHeroGrid(const Ref<UI>& part)
    : part_(part)
    , picture_(part->add<Picture>())
    , element_(part->add<FiveElemGroup>())
{
    picture_->setScale(kPictureScale);
    picture_->setY(kPictureY);
    element_->setPosition(kElementPlace);
}

// Null is stored as well, and choose then sends nothing for this card.
void NewHeroGrid::setTemplate(const Ref<ChampionTemplate>& hero)
{
    template_ = hero;
    if (!hero)
        return;
    part_->text("txt_name")->setText(hero->name);
    picture_->setSource(FilePathHelper::getPath("assets/heroImage/" + hero->resources + ".png"));
    element_->showFive(hero->fiveElem);
}

HeroSelector::HeroSelector(const Ref<UI>& view)
    : view_(view)
    , size_{view->width(), view->height()}
{
    addChild(makeDimmer());
    addChild(view);
    // Card and hero are paired by index, so Config::thirdJoinHeros needs at least as many entries
    // as kCards.
    for (size_t i = 0; i < std::size(kCards); ++i) {
        const auto part = view->group(kCards[i]);
        cards_.push_back(make<NewHeroGrid>(part));
        cards_.back()->setTemplate(ManagerHero::getChampion_one(Config::thirdJoinHeros[i]));
        onTouchEnd(part, this, [this, i] { select(i); });
    }
    // Needs the cards to exist. From here on one card is selected, so choose has a valid index
    // from the start.
    select(0);
    makeTextButton(view, "txt_ok", "btn_ok")->released.connect(this, &HeroSelector::choose);
}

void HeroSelector::show(const Ref<Sprite>& container, Callback continuation)
{
    fit(Global::viewManager->viewWidth, Global::viewManager->viewHeight);
    if (container)
        container->addChild(this);
    // Replaces the continuation of an earlier show, even with an empty one.
    setEnterHandler(std::move(continuation));
}

void HeroSelector::onResize(double, double height)
{
    // A view 600 high in a height of 1000 is placed at y 200. The width comes from the view
    // manager, not from the argument.
    view_->setPosition(Global::viewManager->centeredX(size_.x), (height - size_.y) / 2);
}

void HeroSelector::select(size_t index)
{
    selected_ = index;
    // Goes through all the cards, so the mark leaves the old one without its index being
    // remembered.
    for (size_t i = 0; i < cards_.size(); ++i)
        cards_[i]->setSelected(i == index);
}

void HeroSelector::choose()
{
    if (const auto hero = cards_[selected_]->heroTemplate())
        Service::Instance().adv_chooseChamp(then(&HeroSelector::onChosen), Config::thirdJoinHeroTaskID, hero->id);
}

void HeroSelector::onChosen(const std::string& text)
{
    const MsgTable reply = Parser::parseMsg(text);
    // Does not stop at the first match: each code found in the reply floats its own tip.
    for (const auto& [code, key] : kAnswers) {
        if (reply.containsKey(code))
            Global::viewManager->floatTip(getLang(key));
    }
    // The other two answers add no hero, so the list is fetched again only here.
    if (reply.containsKey(kHeroJoined))
        ManagerHero::refreshHeroData({}, true);
    // Reached on any reply, also one with none of the three codes, so the player is not held up.
    // AdvSceneMap keeps a Ref to the dialog, which therefore outlives its removal and can still
    // run the continuation.
    removeFromParent();
    call(continuation_);
}

} // namespace vaq
