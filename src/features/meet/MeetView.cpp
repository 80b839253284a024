/*
 * Runs a turn on the dice board, from the throw to the event on the square where the piece stops.
 * throwDie and throwRed lock the dice and send the request; onMoved stores the reply in
 * MeetManager, walk spreads the squares over time, and moveOver unlocks the dice and opens the
 * event. Movement runs on delayed calls and tweens, which share square_, position_ and
 * pieceTweens_. showUI must have built the panels before show or onResize can use them.
 */
#include "features/meet/MeetView.h"

#include "base/Text.h"
#include "core/FilePathHelper.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/IncomeManager.h"
#include "data/handover/ErnieViewData.h"
#include "data/handover/HeroReveal.h"
#include "data/manager/ManagerPlayer.h"
#include "data/player/Player.h"
#include "display/MovieClip.h"
#include "display/Quad.h"
#include "display/Tween.h"
#include "features/lineUp/ChangeHeroData.h"
#include "features/meet/DiceWrap.h"
#include "features/meet/MeetDicesControl.h"
#include "features/meet/MeetFight.h"
#include "features/meet/MeetManager.h"
#include "features/meet/MeetQuestion.h"
#include "features/meet/MeetTitle.h"
#include "features/meet/MeetTrap.h"
#include "ui/boxes/GetView.h"
#include "ui/guide/HardGuideManager.h"
#include "ui/layout/Loaders.h"
#include "ui/layout/Parts.h"
#include "ui/layout/ResourceManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/ClipRect.h"

namespace vaq {
namespace {
constexpr Rect kWindow{155, 155, 565, 755};
constexpr double kBackdropScale = 2.5;
constexpr double kPieceSide = 60;
// Compared with the row as well as the column in scrollTo.
constexpr int kLastColumnFromTheLeft = 6; // beyond it the window scrolls to the far side
constexpr int kTrapSeconds = 60;
constexpr int kTitleEvent = 1; // a chain of one event opens with its title card

// This and kHeroWon are keys of records in the reply to a throw; kPieceMoved is a value of the
// `state` field inside the kMoved record.
constexpr int kMoved = 1302;
constexpr int kHeroWon = 1103;
constexpr int kPieceMoved = 1;

// Leaves room for a whole step: the piece grows for 0.5 s and shrinks for 0.1 s, so it is at rest
// 0.1 s before the next step starts.
constexpr double kStepSeconds = 0.7;
constexpr double kBackStepSeconds = 0.4;
constexpr double kMoveSeconds = 0.5;
constexpr double kGrowSeconds = 0.5;
constexpr double kShrinkSeconds = 0.1;
constexpr double kGrownScale = 4;

constexpr int kHelpGuideStep = 4007;
constexpr int kDiceGuideStep = 4008;
} // namespace

MeetView::MeetView()
{
    MeetManager::meetView = this;
}

MeetView::~MeetView()
{
    // Another view may have registered itself in the meantime, and its pointer must survive the
    // end of this one.
    if (MeetManager::meetView == this)
        MeetManager::meetView = nullptr;
}

void MeetView::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    const auto clip = add<ClipRect>(Rect{0, 0, kWindow.width, kWindow.height});
    clip->setName("backdrop");
    clip->setPosition(kWindow.x, kWindow.y);
    backdrop_ = clip;
    const auto picture = clip->add<Image>();
    picture->setScale(kBackdropScale);
    // The callback keeps its own reference to the picture, since the texture may arrive later;
    // without a texture the picture is left as it was.
    make<ImageLoader>()->load(
        FilePathHelper::getPath("assets/image/map/chiyuangaibang.png"), [picture](const Ref<Texture>& texture) {
            if (texture)
                picture->setTexture(texture);
        });

    window_ = addScroller(Ref<Sprite>(this), kWindow, Axes::Both);
    window_->setName("board");
    map_ = window_->add<MeetMap>();
    piece_ = window_->add<Image>(iconOrEmpty("chessman.png"));
    piece_->setName("piece");
    piece_->setSize(kPieceSide, kPieceSide);
    piece_->centerPivot();
    // Both axes reach to the board's far edge, though the squares may stop short of it.
    window_->add<Quad>(1, 1, 0x000000, 0)->setPosition(MeetMap::kSide - 1, MeetMap::kSide - 1);

    onTouchEnd(skin->child("top"), this,
        [] { Global::viewManager->addPopUp(Screen::MeetDetail, MeetManager::recoveryCount()); });
    makeTextButton(skin, "child_12", "child_11")->released.connect(this, &MeetView::askToLeave);
    diceArea_ = skin->child("random");
    onTouchEnd(diceArea_, this, &MeetView::throwDie);
    dice_ = make<DiceWrap>(skin->group("random")->child<MovieClip>("mc_dice"));
    redButton_ = skin->child("red");
    // The button works as a toggle: it closes the face picker if that is open, and otherwise opens
    // it with throwRed as the receiver of the chosen face.
    onTouchEnd(redButton_, this, [this] {
        if (faces_->visible())
            faces_->close();
        else
            faces_->show([this](int face) { throwRed(face); });
    });

    question_ = add<MeetQuestion>();
    question_->setView(skin->group("child_0"));
    fight_ = add<MeetFight>();
    fight_->setView(skin->group("child_1"));
    const auto picker = skin->group("mc_red");
    // The picker becomes a child of this view instead of the skin, which goes to the very bottom
    // at the end of this method; left in the skin it would lie beneath the board.
    addChild(picker);
    faces_ = make<MeetDicesControl>(picker);
    trap_ = add<MeetTrap>();
    trap_->setView(skin->group("trap"));
    setPartsVisible(skin, {"img_patch_1", "img_patch_2"}, false);
    // The layout's frame and controls lie around the window, beneath the board and the panels.
    addChildAt(skin, 0);
}

void MeetView::onResize(double, double)
{
    const double extra = extraHeight();
    lengthen(skin, {"bg", "left", "right"}, extra);
    lengthen(window_, extra);
    // The clip has its own rectangle, so it must grow by the same amount as the window or the
    // backdrop would end above the board's lower edge.
    backdrop_.as<ClipRect>()->setClipRect(Rect{0, 0, kWindow.width, kWindow.height + extra});
    moveDown(skin, {"child_11", "random", "red", "txt_red", "img_patch_2"}, extra);
    // showUI moved the picker out of the skin into this view, which is the skin's parent, so it
    // has to be looked up there.
    moveDown(skin->parent()->child("mc_red"), extra);
    trap_->addHeight(extra);
    HardGuideManager::registerDisplayObject(kHelpGuideStep, 0, skin->child("img_patch_1"));
    HardGuideManager::registerDisplayObject(kHelpGuideStep, 1, skin->child("img_patch_1"));
    HardGuideManager::registerDisplayObject(kDiceGuideStep, 0, skin->child("img_patch_2"));
    HardGuideManager::registerDisplayObject(kDiceGuideStep, 1, skin->child("img_patch_2"));
}

ViewBase::HelpPoints MeetView::getHelpPoints()
{
    const Point icon = skin->group("top")->child("child_5")->localToStage();
    return {{"step_2900_1", {icon.x - 5, icon.y}}};
}

void MeetView::show(const ViewData& data)
{
    if (data.value().isNumber()) {
        enter(data.value().toInt());
    } else if (const auto change = data.record<ChangeHeroData>()) {
        fight_->show(change);
    } else if (data.value().isText()) {
        showEvent();
    }
    // Runs for whatever kind of data came in, because the dice counts may have changed while
    // another screen was open.
    refreshCounts();
}

void MeetView::refreshCounts()
{
    const auto top = skin->group("top");
    top->text("child_6")->setText("×" + std::to_string(MeetManager::action));
    top->text("child_7")->setText("×" + std::to_string(MeetManager::superAction));
}

// Draws the board and puts the piece on square 1 at once, then moves it to the square named in the
// reply and enables the dice. The map is set first because placePiece looks its square up there.
void MeetView::enter(int mapId)
{
    map_->showMap(ManagerMeet::meetMapData.at(mapId));
    placePiece(1);
    Service::Instance().meet_enterMap(then([this](const std::string& text) {
        placePiece(Parser::parse(text)["nowMeet"]["positionId"].toInt());
        enableDice(true);
    }),
        mapId);
}

// Also leaves the square's column and row in square_. scrollTo reads them from there, so it must
// follow a call of this method for the same position.
Point MeetView::squareCentre(int position)
{
    map_->getPoint(position, square_);
    return MeetMap::centreOf(square_);
}

// Puts the piece down without any movement. Running tweens are cancelled first, or they would go
// on to overwrite the position and scale set here.
void MeetView::placePiece(int position)
{
    for (const Ref<Tween>& running : pieceTweens_)
        running->cancel();
    position_ = position;
    piece_->setPosition(squareCentre(position));
    piece_->setScale(pieceScale());
    scrollTo(position);
}

void MeetView::scrollTo(int position)
{
    position_ = position;
    // Each axis jumps to one of its two ends: column 6 gives a scroll of 0, column 7 the board's
    // side less the window's width. Rows work the same way with the height.
    window_->setScroll(square_.x > kLastColumnFromTheLeft ? MeetMap::kSide - window_->width() : 0,
        square_.y > kLastColumnFromTheLeft ? MeetMap::kSide - window_->height() : 0);
}

// Reckoned from the texture's width alone: a picture 120 wide gives 60 / 120 = 0.5.
double MeetView::pieceScale() const
{
    // The piece rests at its board size; its picture may be drawn larger.
    return kPieceSide / piece_->texture()->width();
}

// Locks or unlocks both kinds of throw together. Locking also closes the face picker, so that it
// does not stay open through a throw.
void MeetView::enableDice(bool enabled)
{
    diceArea_->setTouchable(enabled);
    redButton_->setTouchable(enabled);
    if (!enabled)
        faces_->close();
}

void MeetView::throwDie()
{
    // Locked before anything else, so a second touch cannot send another throw while the first is
    // under way. Each path that ends without a walk has to unlock again, as the return below does.
    enableDice(false);
    if (MeetManager::action <= 0) {
        Global::viewManager->alert(getLang("functions.meet.MeetView_8"));
        return enableDice(true);
    }
    // The two last arguments tell the throws apart: 1 and 0 for the die, 0 and the chosen face for
    // the red one in throwRed.
    Service::Instance().meet_startMove(then([this](const std::string& text) { onMoved(text, true); }), 1, 0);
    --MeetManager::action;
    refreshCounts();
}

void MeetView::throwRed(int face)
{
    enableDice(false);
    if (MeetManager::superAction <= 0) {
        Global::viewManager->alert(getLang("functions.meet.MeetView_7"));
        return enableDice(true);
    }
    Service::Instance().meet_startMove(then([this](const std::string& text) { onMoved(text, false); }), 0, face);
    // Taken off when the request goes out, not when the reply comes, so the count on show drops at
    // once.
    --MeetManager::superAction;
    refreshCounts();
}

// Stores the reply's results and starts the walk. Both early returns unlock the dice, since
// moveOver, which otherwise does so, is not reached from them.
void MeetView::onMoved(const std::string& text, bool isRandom)
{
    const MsgTable reply = Parser::parseMsg(text);
    // Emptied for each reply, so that a hero won by an earlier throw is not revealed again with a
    // later reward.
    heroWon_ = {};
    if (reply.containsKey(kHeroWon))
        heroWon_ = {reply.at(kHeroWon)["championId"].toInt(), reply.at(kHeroWon)["cardInc"].toInt()};
    // Without the move's record the error has been told; the dice must not stay dead.
    if (!reply.containsKey(kMoved))
        return enableDice(true);
    const Value& move = reply.at(kMoved);
    // Set before the state is checked, so these three values are replaced even if the piece did
    // not move. showEvent and moveOver read them from MeetManager after the walk.
    MeetManager::eventParam = move["data"];
    MeetManager::setEventId(move["eventId"]);
    MeetManager::isOver = move["isOver"].toInt();
    if (move["state"].toInt() != kPieceMoved) {
        Global::viewManager->floatTip(getLang("functions.meet.MeetView_6"));
        return enableDice(true);
    }
    walkList_.clear();
    for (const Value& square : move["movedPos"].items())
        walkList_.push_back(square.toInt());
    // The first square listed is not stepped on: a reply of 4, 5, 6 makes the piece walk to 5 and
    // then 6. The check keeps erase from running on an empty list.
    if (!walkList_.empty())
        walkList_.erase(walkList_.begin());
    // A die shows at most six; a longer walk is still walked.
    if (isRandom && !walkList_.empty())
        dice_->start(std::min<int>(static_cast<int>(walkList_.size()), 6), then(&MeetView::walk));
    else
        walk();
}

// Schedules the whole walk in advance. Three squares start at 0, 0.7 and 1.4 s, and moveOver
// follows at 2.1 s. With no squares moveOver is still scheduled, at 0 s, and this is what unlocks
// the dice.
void MeetView::walk()
{
    const std::vector<int> squares = walkList_;
    for (size_t i = 0; i < squares.size(); ++i)
        delayedCall(kStepSeconds * static_cast<double>(i), then([this, square = squares[i]] { step(square); }));
    delayedCall(kStepSeconds * static_cast<double>(squares.size()), then(&MeetView::moveOver));
}

void MeetView::step(int position)
{
    // Tweens of the step before must not pull the piece against the new ones.
    for (const Ref<Tween>& running : pieceTweens_)
        running->cancel();
    const Point centre = squareCentre(position);
    pieceTweens_ = {
        tween(piece_, kMoveSeconds, Ease::InOut),
        tween(piece_, kGrowSeconds, Ease::In),
        tween(piece_, kShrinkSeconds, Ease::Linear),
    };
    pieceTweens_[0]->moveTo(centre.x, centre.y);
    // It rises as it goes and lands at its own size.
    const double base = pieceScale();
    // The peak is twice the resting size: a base of 0.5 grows to 0.5 * 4 / 2 = 1. The third tween
    // waits until the growth is over and then returns to 0.5. As base comes from the texture and
    // not from the current scale, a step cut short cannot make the next one larger.
    pieceTweens_[1]->scale(base * kGrownScale / 2);
    pieceTweens_[2]->scale(base).delay(kGrowSeconds);
    scrollTo(position);
}

// Ends the turn. The square's event opens first; if the board is over, any reward text is shown
// after it and the wheel comes last.
void MeetView::moveOver()
{
    enableDice(true);
    showEvent();
    if (MeetManager::isOver == 0)
        return;
    if (const std::string reward = MeetManager::eventParam.toText(); !reward.empty())
        showReward(reward);
    // The board is over, so Screen::Meet is given as the way back; a lottery square passes
    // Screen::MeetView, where play goes on.
    openWheel(Screen::Meet);
}

void MeetView::openWheel(Screen backView)
{
    // The data object is shared, so both fields are set on every opening; otherwise values from an
    // earlier use could remain.
    const auto lottery = ErnieViewData::getInstance();
    lottery->type = ErnieViewData::kDiceBoard;
    lottery->backView = backView;
    Global::viewManager->show(Screen::ErnieView, lottery);
}

// Entry point for an event, called after a walk and also when show receives a text. An event id
// without a template shows nothing, and then movedPos is left untouched too.
void MeetView::showEvent()
{
    const auto event = ManagerMeet::meetEvent.at(MeetManager::currentEventId());
    if (!event)
        return;
    if (MeetManager::movedPos)
        moveBack();
    if (MeetManager::eventStep() == kTitleEvent)
        Global::viewManager->addPopUp(Screen::MeetTitle, TitleCard{event, then(&MeetView::realShowEvent)});
    else
        realShowEvent();
}

// Looks the event up again instead of receiving it, because the call may come later, through the
// title card's callback.
void MeetView::realShowEvent()
{
    const auto event = ManagerMeet::meetEvent.at(MeetManager::currentEventId());
    if (!event)
        return;
    // Quiz, fight and trap end in panels that this view holds; the others go through viewManager.
    // A type not listed here shows nothing.
    switch (event->showType) {
    case MeetEventTemplate::kQuiz: question_->show(); break;
    case MeetEventTemplate::kFight:
        // The fight panel opens at once only if there is no text; otherwise it waits for the
        // alert's callback, so the text is read first.
        if (event->showText.empty())
            fight_->show();
        else
            Global::viewManager->alert(event->showText, false, then([this] { fight_->show(); }));
        break;
    case MeetEventTemplate::kChoice: Global::viewManager->addPopUp(Screen::MeetChoose, event); break;
    case MeetEventTemplate::kTrap: trap_->show(kTrapSeconds); break;
    case MeetEventTemplate::kReward: showReward(MeetManager::eventParam.toText()); break;
    case MeetEventTemplate::kLottery: openWheel(Screen::MeetView); break;
    case MeetEventTemplate::kStamina: showAmount(*event, true); break;
    case MeetEventTemplate::kExperience: showAmount(*event, false); break;
    case MeetEventTemplate::kMessage:
        if (!event->showText.empty())
            Global::viewManager->alert(event->showText);
        break;
    default: break;
    }
}

// Tells the amount and changes no balance. It is the base in the row for the player's level times
// the event's param: a base of 20 and a param of 1.5 give 30. Without a row for the level nothing
// is shown.
void MeetView::showAmount(const MeetEventTemplate& event, bool isStamina)
{
    const auto row = ManagerPlayer::getRoleLevelModel(RoleLevelTemplate::idOf(Global::player->level));
    if (!row)
        return;
    const double base = isStamina ? row->meetBaseSp : row->meetBaseExp;
    const int amount = toInt(base * toNumber(event.param));
    Global::viewManager->alert(isStamina
            ? getLang("functions.meet.MeetView_0") + std::to_string(amount) + getLang("functions.meet.MeetView_1")
            : getLang("functions.meet.MeetView_2") + std::to_string(amount) + getLang("functions.meet.MeetView_3"));
}

// Opens the reward list, and passes along a reveal if the last reply brought a hero; otherwise the
// callback stays empty.
void MeetView::showReward(const std::string& rewardText)
{
    Callback reveal;
    // A copy, which the callbacks keep: the next throw clears heroWon_, and a reveal still waiting
    // must not lose its hero.
    if (const HeroWon won = heroWon_; won.championId != 0) {
        reveal = [won] {
            Global::viewManager->addPopUp(Screen::ComposeAnimation, make<ComposeData>(won.championId, [won] {
                const auto hero = ManagerHero::getChampion_one(won.championId);
                // A cardInc of 0 opens the hero's own panel; any other number opens the card panel
                // and is handed to it.
                if (won.cardInc == 0)
                    Global::viewManager->addPopUp(Screen::HeroPanel, RevealedHero{hero});
                else
                    Global::viewManager->addPopUp(Screen::HeroCardPanel, RevealedHero{hero, won.cardInc});
            }));
        };
    }
    Global::viewManager->addPopUp(
        Screen::GetView, RewardList{dropsOf(IncomeManager::getIncomeArray(rewardText)), reveal});
}

// Plays movedPos from its last square to its first: 3, 4, 5 is walked as 5, 4, 3. The caller must
// have checked that movedPos is set, as it is dereferenced here without a test.
void MeetView::moveBack()
{
    std::vector<int> squares(MeetManager::movedPos->rbegin(), MeetManager::movedPos->rend());
    // Reset once the squares are copied, so the next showEvent does not play the same way back
    // again.
    MeetManager::movedPos.reset();
    for (size_t i = 0; i < squares.size(); ++i) {
        // Steps start 0.4 s apart but a slide lasts 0.5 s, so each step cancels the slide before
        // it and only the last one runs to its end.
        delayedCall(kBackStepSeconds * static_cast<double>(i), then([this, square = squares[i]] {
            for (const Ref<Tween>& running : pieceTweens_)
                running->cancel();
            const Point centre = squareCentre(square);
            pieceTweens_ = {tween(piece_, kMoveSeconds, Ease::Linear)};
            pieceTweens_[0]->moveTo(centre.x, centre.y);
            scrollTo(square);
        }));
    }
}

void MeetView::askToLeave()
{
    Global::viewManager->alert(getLang("functions.meet.MeetView_5"), true, then([] {
        Service::Instance().meet_exitMap([](const std::string& text) {
            // Only a reply of 1 leaves the board; with any other the player stays on it and gets a
            // message.
            if (Parser::parse(text).toInt() == 1)
                Global::viewManager->show(Screen::MeetList);
            else
                Global::viewManager->alert(getLang("functions.meet.MeetView_4"));
        });
    }));
}

} // namespace vaq
