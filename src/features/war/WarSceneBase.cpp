/*
 * Builds up a fight's battlefield and takes it down again. load puts up the layers and the loading
 * screen and starts the loaders; skinLoaderOK then makes the hidden actors, and a subclass's
 * playHerosJumInMapAll brings them in through jumpIn. showUI has to come before load, as it
 * creates the background, number and icon layers, which are then kept from fight to fight. Loader
 * completions are bound to the fight's number, which onClose raises, so late ones do nothing.
 */
#include "features/war/WarSceneBase.h"

#include "core/Config.h"
#include "features/war/field/BloodBarWar.h"
#include "features/war/field/BuffMov.h"
#include "features/war/field/FieldLayers.h"
#include "features/war/field/LoaderBarWar.h"
#include "features/war/field/NumberLaver.h"
#include "features/war/field/SkillBanners.h"
#include "features/war/field/SkillsLayer.h"
#include "features/war/model/WarModel.h"
#include "features/war/play/SkillAnimation.h"
#include "features/war/resources/SkillManager.h"
#include "ui/sound/GameSoundManager.h"

#include <deque>

namespace vaq {

void WarSceneBase::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    group->removeFromParent();
    WarUIManager::initUI(group);
    background_ = make<WarFootWall>();
    numbers_ = make<NumberLaver>();
    buffIcons_ = make<BuffMov>();
}

void WarSceneBase::onResize(double, double height)
{
    // Centres the scene on the stage: 100 units more than GameHeight move it down by 50, and 100
    // fewer move it up by 50.
    setY((height - Config::GameHeight) / 2);
}

void WarSceneBase::onClose()
{
    // A set warD marks a fight in progress, so closing twice, or before the first load, changes
    // nothing.
    if (!warD)
        return;
    // Raised before the teardown, so that a completion of this fight that fires during or after it
    // finds another number and stops.
    ++fightNumber_;
    // The loop walks a copy of the child list, since an effect or a loading screen may leave the
    // scene while it is being ended.
    for (const Ref<Node>& each : std::vector(children())) {
        if (const auto effect = each.as<SkillEffect>())
            effect->dispose();
        else if (const auto loadingScreen = each.as<LoaderBarWar>())
            loadingScreen->cancel();
    }
    // The member is null before dispose runs, so code reached from there no longer finds a current
    // animation.
    if (const auto animation = std::exchange(currSkillAn, nullptr))
        animation->dispose();
    if (const auto namesAhead = std::exchange(namesAhead_, nullptr))
        namesAhead->removeFromParent();
    clearHeroMv();
    WarUnitSp::Instance()->clearEnemyIcon();
    numbers_->clear();
    background_->clear();
    removeChildren();
    currRoundM = nullptr;
    warD = nullptr;
    SkillManager::clear();
}

void WarSceneBase::load(const Ref<WarData>& warData)
{
    warD = warData;
    Global::viewManager->completeLoading();
    stackLayers();
    // The background stays out of sight until jumpIn turns it on together with the actors.
    background_->setVisible(false);
    SkillsLayer::Instance()->setVisible(false);
    addChild(LoaderBarWar::Instance());
    LoaderBarWar::Instance()->playHero(warD->UnitModelList, duringFight(&WarSceneBase::playHerosJumInMapAll));
    SkillManager::loaderWarRes(*warD, duringFight(&WarSceneBase::skinLoaderOK));
    // Comes after the loading screen is on the scene, because the names hang on that screen and
    // use its cover.
    prepareSkillNames();
}

void WarSceneBase::prepareSkillNames()
{
    std::deque<std::string> names;
    for (const Ref<SkillModel>& skill : warD->needSkillModelList.values()) {
        // The others show their name in pictures of their own.
        if (!skill->isFullScreen() && !skill->isCloseCombat())
            names.push_back(skill->name);
    }
    // A banner keeps a text for each name it has shown: a new one for each fight keeps only this fight's.
    fontFootWall::Dispose();
    // A load that follows another without a close in between still has the earlier node, which
    // would go on beside the new one.
    if (const auto before = std::exchange(namesAhead_, nullptr))
        before->removeFromParent();
    // Over the loading screen's cards, so that the texts on show come first.
    const auto loadingScreen = LoaderBarWar::Instance();
    namesAhead_ = loadingScreen->add<SkillNamesAhead>(std::move(names), *this, loadingScreen->cover());
}

void WarSceneBase::stackLayers()
{
    // Later layers cover earlier ones: the HP bars lie over the actors, and the numbers and buff
    // icons over both.
    addChild(background_);
    addChild(SkillsLayer::Instance());
    addChild(WarUnitSp::Instance());
    WarbloodBarSp::showWarBlood(*this);
    addChild(numbers_);
    addChild(buffIcons_);
    addChild(SkillMaxLayer::Instance());
}

void WarSceneBase::skinLoaderOK()
{
    background_->showFoot();
    addUnits();
}

void WarSceneBase::addUnits()
{
    // By slot, so that a lower row stands in front.
    for (int slot = 0; slot < WarModel::kSlotCount; ++slot) {
        // A unit that enters the wave with no HP gets no actor, so its slot stays empty in
        // UnitList.
        if (const auto unit = warD->UnitModelList.at(slot); unit && unit->nowHP > 0)
            AddUnit(unit);
    }
}

void WarSceneBase::AddUnit(const Ref<HeroModel>& unit)
{
    // The actor reaches the number and icon layers only through these four callbacks.
    const auto actor = WarUnitSp::Instance()->add<HeroMov>(unit,
        HeroMov::Callbacks{numbers_->then(&NumberLaver::AddNumber), then(&WarSceneBase::PlayNumAn),
            buffIcons_->then(&BuffMov::playBuff), buffIcons_->then(&BuffMov::clearItem)});
    actor->setVisible(false);
    // The key is the actor's screen slot, not the index used in the record; actorOf translates
    // between the two.
    UnitList.put(actor->wzIndex, actor);
}

void WarSceneBase::jumpIn(const std::string& music)
{
    Global::soundManager->playFight(music);
    for (const Ref<HeroMov>& actor : UnitList.values())
        actor->JumpInMap(true);
    background_->setVisible(true);
}

void WarSceneBase::clearHeroMv()
{
    // Actors are disposed while the table still holds them. Their buff icons live on a layer of
    // their own, so they are cleared separately below.
    for (const Ref<HeroMov>& actor : UnitList.values())
        actor->dispose();
    UnitList.clear();
    currHero = nullptr;
    buffIcons_->clear();
}

// Goes from the record's index to the unit, and from the unit's mapWzIndex to the actor in that
// slot. The result is null when the record's index has no unit and also when the unit has no
// actor, so callers must check it.
Ref<HeroMov> WarSceneBase::actorOf(int recordIndex) const
{
    const auto unit = warD->getUnitM_index(recordIndex);
    return unit ? UnitList.at(unit->mapWzIndex) : nullptr;
}

void WarSceneBase::PlayNumAn(const std::string& text, int state, int fived, const HeroMov& actor)
{
    numbers_->playNumber(NumberValue::GetNumber(text, state, fived), actor);
}

} // namespace vaq
