/*
 * Steps through kSteps, where one entry stands for a fight and the others are picture files.
 * index_ marks the current step: a touch or the end of the fight runs turnPage, which moves on and
 * lets start show the picture or open the fight. During the fight isFighting_ makes touches do
 * nothing. After the last step the comic rewinds, hides and runs the stored callback once.
 */
#include "features/war/TalkCartoon.h"

#include "core/Config.h"
#include "core/FilePathHelper.h"
#include "core/Funnel.h"
#include "core/Parser.h"
#include "data/handover/FightViewData.h"
#include "display/Picture.h"
#include "features/war/WarSceneAI.h"
#include "ui/sound/GameSoundManager.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr std::string_view kBattle = "war";
constexpr std::string_view kSteps[] = {"1.png", "2.png", "3.png", "4.png", "5.png", kBattle, "6.png"};
} // namespace

TalkCartoon::TalkCartoon()
    : picture_(make<Picture>())
{
    addChild(makeDimmer(1));
    picture_->setScale(2);
    addChild(picture_);
    onTouchEnd(this, this, &TalkCartoon::turnPage);
}

const Ref<TalkCartoon>& TalkCartoon::instance()
{
    static const auto comic = make<TalkCartoon>();
    return comic;
}

void TalkCartoon::show(Callback next)
{
    TalkCartoon& comic = *instance();
    Global::talkContainer->addChild(instance());
    comic.fit(Global::viewManager->viewWidth, Global::viewManager->viewHeight);
    comic.next_ = std::move(next);
    comic.start();
}

void TalkCartoon::onResize(double, double)
{
    const ViewManager& view = *Global::viewManager;
    // With viewAllHeight 1200, GameHeight 1000 and viewMainY 40 the picture's y is 60.
    picture_->setY((view.viewAllHeight - Config::GameHeight) / 2 - view.viewMainY);
}

void TalkCartoon::hide()
{
    instance()->removeFromParent();
    instance()->picture_->setSource("");
}

void TalkCartoon::start()
{
    if (kSteps[index_] == kBattle)
        startPrologue();
    else
        picture_->setSource(FilePathHelper::getPath("assets/image/talk/" + std::string(kSteps[index_])));
}

void TalkCartoon::startPrologue()
{
    reportFunnel(FunnelStep::DemoFightStarted);
    isFighting_ = true;
    const auto fight = Global::viewManager->fighViewData();
    fight->fightData = make<WarData>();
    fight->fightData->initWarData(Parser::parse(WarSceneAI::TestWarData()));
    fight->AIWarCall = then(&TalkCartoon::warEndCall);
    Global::viewManager->addTalkView(Screen::WarSceneAI, fight);
}

void TalkCartoon::warEndCall()
{
    Global::soundManager->playCommon();
    // Must be cleared first, as turnPage returns at once while it is set.
    isFighting_ = false;
    turnPage();
}

void TalkCartoon::turnPage()
{
    if (isFighting_)
        return;
    if (++index_ < std::size(kSteps))
        return start();
    // Rewound and taken down before the callback runs, so that a callback may show the comic again
    // from its first page with a new `next_`.
    index_ = 0;
    hide();
    call(std::exchange(next_, {}));
    reportFunnel(FunnelStep::ComicEnded);
}

} // namespace vaq
