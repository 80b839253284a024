/*
 * Draws the frame around a round's map: texts, stamina and a scaled picture behind a clipping
 * window. Its reset button starts a chain in which each step waits for the one before: the player
 * confirms, the server gives the round up, the same round is started, and restarted is emitted
 * once AdventureView has taken the new run.
 */
#include "features/adventure/scene/AdvSceneBG.h"

#include "core/Config.h"
#include "core/FilePathHelper.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/player/Player.h"
#include "display/Picture.h"
#include "features/adventure/AdventureView.h"
#include "ui/guide/ViewUnlockManager.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Progress.h"

namespace vaq {
namespace {
constexpr int kRoundGivenUp = 705;
constexpr double kMapScale = 2;
constexpr const char* kDifficultyNames[] = {"functions.adventure.scene.AdvSceneBG_3",
    "functions.adventure.scene.AdvSceneBG_2", "functions.adventure.scene.AdvSceneBG_1",
    "functions.adventure.scene.AdvSceneBG_0"};

// Difficulties count from 1, and the key suffixes run the other way: 1 takes the key ending in _3,
// and 4 the one ending in _0. Any other number gives an empty text, so the title shows bare
// brackets.
std::string difficultyName(int diffi)
{
    return diffi >= 1 && diffi <= std::ssize(kDifficultyNames) ? getLang(kDifficultyNames[diffi - 1]) : "";
}
} // namespace

// The picture is created inside mapWindow_, so that member has to stay declared before map_.
AdvSceneBG::AdvSceneBG(const Ref<UI>& view)
    : view_(view)
    , mapWindow_(make<ClipRect>(Rect{0, 0, kMapSize.x, kMapSize.y}))
    , map_(mapWindow_->add<Picture>())
    , stamina_(make<Progress>(view->child("img_stamina")))
{
    addChild(view);
    view->group("map")->addChild(mapWindow_);
    map_->setScale(kMapScale);

    const auto back = makeButton(view, "btn_back");
    back->released.connect([] { AdventureView::enterRoundView(); });
    backButton_ = back;

    const auto reset = makeButton(view, "btn_reset");
    reset->released.connect(this, [this] {
        Global::viewManager->alert(getLang("functions.adventure.scene.AdvSceneBG_5"), true, then(&AdvSceneBG::restart));
    });
    ViewUnlockManager::instance().registerView(UnlockType::kRoundReset, reset, false, true);
}

void AdvSceneBG::setProgressData(const AdvProgressData& run)
{
    const auto round = run.roundTemplate;
    view_->text("txt_title")->setText(round ? round->name : "");
    view_->text("txt_difficulty")->setText("(" + difficultyName(run.diffi) + ")");
    const std::string source = round ? FilePathHelper::getPath("assets/image/map/" + round->mapUrl) : "";
    // A refresh within the same round leaves the picture alone. After releaseMap the source is
    // empty, so the next call with a round sets it again.
    if (source != map_->source())
        map_->setSource(source);

    const Player& player = *Global::player;
    // Without a level row the cap counts as 0, and the text ends in "/0".
    const int cap = player.getCurrentLevel() ? player.getCurrentLevel()->sp : 0;
    view_->text("txt_stamina")
        ->setText(fmt::format("{}{}/{}", getLang("functions.adventure.scene.AdvSceneBG_4"), player.sp, cap));
    stamina_->setFraction(player.sp, cap);
}

void AdvSceneBG::addHeight(double extra)
{
    moveDown(backButton_, extra);
    moveDown(view_->child("img_bottom"), extra + Config::bottomOffsetH);
    lengthen(view_->child("bg"), extra);
    // The height is worked out from kMapSize and not from the current window, so repeated calls do
    // not add up: an extra of 100 gives 740 each time.
    mapWindow_->setClipRect({0, 0, kMapSize.x, kMapSize.y + extra});
}

void AdvSceneBG::releaseMap()
{
    map_->setSource("");
}

void AdvSceneBG::restart()
{
    // Copied before the request, so that the round started in the reply is the one given up, even
    // if AdventureView has moved on meanwhile.
    const int roundId = AdventureView::currentRoundId;
    const int difficulty = AdventureView::currentDifficulty;
    const auto onGivenUp = [=, this](const std::string& text) {
        // With any other message the chain ends here and nothing is started.
        if (Parser::parse(text)["msg"].toInt() == kRoundGivenUp)
            Service::Instance().adv_startRound(then(&AdvSceneBG::startSceneCallBack), roundId, difficulty);
    };
    Service::Instance().adv_giveupRound(then(onGivenUp), roundId, difficulty);
}

void AdvSceneBG::startSceneCallBack(const std::string& text)
{
    if (AdventureView::takeRun(text))
        restarted.emit();
}

} // namespace vaq
