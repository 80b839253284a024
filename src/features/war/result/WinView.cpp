/*
 * Presents a finished fight and leads the player out of it. show hides the view and asks for fresh
 * hero data; whichever comes first, the reply, its failure or the gaveUp signal, calls fill, which
 * makes the view visible and fills it. Being visible thus marks the view as filled, and later
 * calls return at once. A win shows score and stars, a loss shows hints. The ways out hand a code
 * to the fight's endFight: close for the two main buttons, followHint for a hint that opens
 * another screen.
 */
#include "features/war/result/WinView.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/IOManager.h"
#include "core/web/WebService.h"
#include "data/IncomeManager.h"
#include "data/manager/ManagerHero.h"
#include "features/war/WarData.h"
#include "features/war/result/WinLoseItem.h"
#include "ui/FloatControl.h"
#include "ui/cells/GridStuff.h"
#include "ui/layout/Parts.h"
#include "ui/sound/GameSoundManager.h"
#include "ui/sound/Tuner.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {

struct Star {
    const char* litPicture;
    int lowestTotal;
};
// The limits must rise, because the number of limits reached lights that many stars from the
// front.
constexpr Star kStars[] = {{"child_17", 1}, {"child_1", 2400}, {"child_3", 3200}, {"child_5", 4000}};
constexpr int kHighestTotal = 10'000'000;

struct ScorePart {
    const char* text;
    std::string WarData::*points;
};
constexpr ScorePart kScoreParts[] = {{"txt_5", &WarData::outDmg}, {"txt_6", &WarData::hp}, {"txt_7", &WarData::round},
    {"txt_8", &WarData::dead}, {"txt_9", &WarData::other}};

constexpr const char* kWinPicture = "child_7";
constexpr const char* kLossPicture = "child_6";
constexpr const char* kScoreGroup = "child_5";
constexpr const char* kTotalText = "child_5/child_15";
constexpr const char* kStarGroup = "child_16";
constexpr const char* kHelpGroup = "child_17";
constexpr const char* kHelpPanel = "child_17/child_0";
constexpr const char* kLossGroup = "child_19";

constexpr int kFirstCompanion = 600001;
constexpr Point kFirstRow{58, 300};
constexpr double kRowPitch = 142;
constexpr Point kCoinsCell{450, 700};
constexpr Point kItemCell{582, 700};

} // namespace

void WinView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    instance_ = this;
    Global::viewManager->popupAddBg(this);
    buildRows();
    for (auto [cell, place] : {std::pair{&gridStuffMoney_, kCoinsCell}, std::pair{&gridStuffItem_, kItemCell}}) {
        *cell = skin->add<GridStuff>();
        (*cell)->setPosition(place);
    }

    const auto button = [this](const char* child, const char* name, Callback action) {
        const auto part = skin->child(child);
        part->setName(name);
        onTouchEnd(part, this, std::move(action));
        return part;
    };
    replayButton_ = button("child_1", "img_RePlayBtn", [this] { close(WarData::kReplay); });
    confirmButton_ = button("child_2", "img_SubmitkBtn", [this] { close(WarData::kLeave); });
    // fill moves this button to the middle when there is no replay, so its place in the layout is
    // kept to put it back.
    confirmX_ = confirmButton_->x();
    button("child_19/child_2", "goto_Lhzb", [this] { followHint(Screen::RoleInfoView); });
    button("child_19/child_6", "goto_py", [this] { followHint(Screen::HeroList); });

    // The rows and cells have joined the skin since the layout was made; adding the help group
    // again brings it in front of them.
    skin->addChild(skin->child(kHelpGroup));
    FloatControl::addFloat(skin->child(kHelpPanel));
    skin->child("child_17/img_4")->touched.connect(this, [this](TouchEvent& event) {
        event.stopBubbling();
        if (event.ended())
            FloatControl::toggle(skin->child(kHelpPanel));
    });
    // The signal carries a method's name. Names other than this one are ignored, and so is a
    // signal that comes while the view is off the stage.
    IOManager::http->gaveUp.connect(this, [this](const std::string& method) {
        if (isOnStage() && method == "champion_getAll")
            fill();
    });
    // clear works through instance_ and touches the rows and cells, so all of these must exist by
    // now.
    clear();
}

void WinView::buildRows()
{
    for (const char* model : {"child_0", "child_3", "child_4"})
        skin->child(model)->setVisible(false);
    for (int slot = 0; slot < ManagerHero::kSlotCount; ++slot) {
        // Each row gets its own copy of the bar, since it moves and fills it; the two mark
        // textures are shared.
        const auto row = skin->add<WinLoseItem>(
            skin->group("child_0")->clone(), skin->image("child_3")->texture(), skin->image("child_4")->texture());
        row->setPosition(kFirstRow.x, kFirstRow.y + slot * kRowPitch);
        heroIconArr_.push_back(row);
    }
}

void WinView::onResize(double, double)
{
    centreInViewHeight(skin);
}

void WinView::clear()
{
    const auto view = instance_.lock();
    if (!view)
        return;
    // Without a fight a late reply does nothing in fill.
    view->warData_ = nullptr;
    for (const Ref<GridStuff>& cell : {view->gridStuffMoney_, view->gridStuffItem_}) {
        cell->clear();
        cell->cornerAutoShow();
    }
    for (const ScorePart& part : kScoreParts)
        view->skin->group(kScoreGroup)->text(part.text)->setText("0");
    view->skin->text(kTotalText)->setText("0");
    view->lightStars(0);
    for (const Ref<WinLoseItem>& row : view->heroIconArr_)
        row->reset();
}

void WinView::show(const ViewData& data)
{
    warData_ = data.record<WarData>();
    skin->child(kHelpPanel)->setVisible(false);
    setVisible(false);
    // A repeat shows just the outcome. The experience isn't given again, as this path doesn't
    // reach the rows.
    if (warData_->isRepeat)
        return showOutcome();

    // The rows want the experience that the server now holds, but the fight must end even without it.
    ManagerHero::refreshHeroData(then(&WinView::fill), true, then(&WinView::fill));
}

void WinView::fill()
{
    // This guard matters because the main character's row adds experience to the player each time
    // it is shown.
    if (visible() || !warData_) // filled already
        return;
    showOutcome();
    ManagerHero::isActiveDataDirty = true;
    const auto income = IncomeManager::unpackIncome(warData_->dataW["income"].toText());
    const auto units = warData_->getHeroDataList_A();
    Global::isFullExpHuanR = false;
    // Slot and row share an index, so the list must not be longer than kSlotCount. Rows of empty
    // slots stay reset.
    for (size_t slot = 0; slot < units.size(); ++slot) {
        WinLoseItem& row = *heroIconArr_[slot];
        row.reset();
        if (units[slot])
            row.showData(units[slot]->itemData, *income);
        // isMax turns true just in showHero, after skinId is set, so a row that passes the first
        // test has a current skinId.
        if (row.isMax() && row.skinId == kFirstCompanion)
            Global::isFullExpHuanR = true;
    }

    const bool isWin = warData_->isWin();
    skin->child(kScoreGroup)->setVisible(isWin);
    skin->child(kHelpGroup)->setVisible(isWin);
    skin->child(kLossGroup)->setVisible(!isWin);
    if (isWin)
        showScore();
    showReward(*income);

    const bool wasFast = warData_->isEllipsisWar();
    replayButton_->setVisible(!wasFast);
    confirmButton_->setX(wasFast ? (Config::GameWidth - confirmButton_->width()) / 2 : confirmX_);
}

void WinView::showOutcome()
{
    const bool isWin = warData_->isWin();
    setVisible(true);
    skin->child(kWinPicture)->setVisible(isWin);
    skin->child(kLossPicture)->setVisible(!isWin);
    skin->child(kStarGroup)->setVisible(isWin);
    Tuner::getInstance().play(GameSoundManager::musicPath(isWin ? "fight_win.mp3" : "fight_fail.mp3"));
}

void WinView::showScore()
{
    int64_t total = 0;
    for (const ScorePart& part : kScoreParts) {
        const std::string& points = (*warData_).*part.points;
        skin->group(kScoreGroup)->text(part.text)->setText(points);
        // Five values that each fit an int could overflow one when added, hence the 64-bit total.
        total += toInt(points);
    }
    skin->text(kTotalText)->setText(std::to_string(total));
    // A total of 3300 passes 1, 2400 and 3200 and lights three stars; one above 10,000,000 passes
    // none.
    const auto isReached = [total](const Star& star) { return total >= star.lowestTotal && total <= kHighestTotal; };
    lightStars(static_cast<int>(std::ranges::count_if(kStars, isReached)));
}

void WinView::lightStars(int count)
{
    // Stars from count on are hidden here too, so those of an earlier fight go out.
    for (int i = 0; i < std::ssize(kStars); ++i)
        skin->group(kStarGroup)->child(kStars[i].litPicture)->setVisible(i < count);
}

void WinView::showReward(const Income& income)
{
    if (income.coin > 0)
        gridStuffMoney_->showStuff("coin.png", "", CornerManager::num(income.coin));
    if (!income.obj.empty()) {
        const ItemInfo item = IncomeManager::getInfoById(income.obj.back().id);
        gridStuffItem_->showStuff(item.url, item.name, CornerManager::num(income.obj.back().num));
    }
    gridStuffMoney_->cornerAutoShow();
    gridStuffItem_->cornerAutoShow();
}

void WinView::close(int code)
{
    Tuner::getInstance().play("");
    Global::soundManager->changeUp();
    // The local reference outlasts warData_, which clear may empty before endFight is reached.
    const auto fight = warData_;
    removePopUp();
    if (fight)
        fight->endFight(code);
}

void WinView::followHint(Screen screen)
{
    const auto fight = warData_;
    Global::viewManager->show(screen);
    removePopUp();
    if (fight)
        fight->endFight(WarData::kLeaveQuietly);
}

} // namespace vaq
