/*
 * Builds a dimmed screen with two portraits behind a text box, and fills it line by line. The
 * constructor creates the parts, showUI() slips the skin's frame beneath the texts, and setTalk()
 * gives one side the speaker's role and the other the listener's. Names and pictures are looked up
 * by id, among heroes first and then among monsters.
 */
#include "ui/talk/TalkView.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/FilePathHelper.h"
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerMonster.h"
#include "data/player/Player.h"
#include "data/template/TalkTemplates.h"
#include "display/Picture.h"
#include "platform/Files.h"
#include "ui/talk/TalkScene.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr std::string_view kPlayer = "{player}";
constexpr std::string_view kNarrator = "{aside}";
constexpr std::string_view kIndent = "      ";

constexpr Rect kBox{64, 700, 640, 280};
constexpr double kBoxInset = 56;
// The inset is taken from both sides: 640 - 2 * 56 leaves a width of 528.
constexpr Rect kNameLine{kBoxInset, 24, kBox.width - 2 * kBoxInset, 44};
constexpr Rect kText{kBoxInset, 80, kBox.width - 2 * kBoxInset, 176};
constexpr Color kNameColor = 0xFFD970;
constexpr Point kPortraitSize{264, 300};
constexpr double kPortraitScale = 1.2;
constexpr double kPortraitSpread = 170; // from the middle of the screen
constexpr double kPortraitOverlap = 24; // hidden behind the box

// Empty when neither a hero nor a monster has this id.
std::string talkerName(int id)
{
    if (const auto hero = ManagerHero::getChampion_one(id))
        return hero->name;
    const auto monster = ManagerMonster::getMonsterModel(id);
    return monster ? monster->name : "";
}

// Empty means no picture: for an unknown id, for the narrator and for an entry without resources.
std::string portraitFile(int id)
{
    const auto fileOf = [](const std::string& resources) { return resources.empty() ? "" : resources + ".png"; };
    if (const auto hero = ManagerHero::getChampion_one(id))
        return fileOf(hero->resources);
    const auto monster = ManagerMonster::getMonsterModel(id);
    if (!monster || monster->name == kNarrator)
        return "";
    // The player's own picture comes from the avatar, which is used only if it is a bare file
    // name, since it is appended to a folder path.
    if (monster->name == kPlayer)
        return isBareFileName(Global::player->avatar) ? Global::player->avatar : Player::kDefaultAvatar;
    return fileOf(monster->resources);
}

void showPortrait(Picture& portrait, int id)
{
    const std::string file = portraitFile(id);
    const std::string source = file.empty() ? "" : FilePathHelper::getPath("assets/heroImage/" + file);
    // Consecutive lines often keep the same faces, so an unchanged picture is not set again. An
    // empty source does get through, and replaces the previous face.
    if (source != portrait.source())
        portrait.setSource(source);
}
} // namespace

TalkView::TalkView()
{
    addChild(makeDimmer());
    // Added before box_, so that the box covers the lower edge of the portraits.
    portraits_ = add<Sprite>();
    box_ = add<Sprite>();
    box_->setX(kBox.x);
    portraits_->setX(Config::GameWidth / 2.0);
    left_ = makeSide(true);
    right_ = makeSide(false);
    text_ = box_->add<TextField>(kText.width, kText.height, "", Config::fontName, 28, 0xFFFFFF);
    text_->setPosition(kText.x, kText.y);
    text_->setAlign(HAlign::Left, VAlign::Top);
    text_->setAutoScale(true);
    onTouchEnd(this, this, [] { TalkScene::gotoNext(); });
}

void TalkView::onResize(double, double)
{
    // With 200 of extra height the box moves from 700 to 800, and the portraits' feet to 824.
    box_->setY(kBox.y + extraHeight() / 2);
    // Read from the box, so the box has to be placed first.
    portraits_->setY(box_->y() + kPortraitOverlap);
}

TalkView::Side TalkView::makeSide(bool isLeft)
{
    const Side side{portraits_->add<Picture>(),
        box_->add<TextField>(kNameLine.width, kNameLine.height, "", Config::fontName, 30, kNameColor, true)};
    side.name->setPosition(kNameLine.x, kNameLine.y);
    side.name->setHAlign(isLeft ? HAlign::Left : HAlign::Right);

    // Each stands on the box; the right one is mirrored so that the two face each other.
    const Ref<Picture>& portrait = side.portrait;
    portrait->setX(isLeft ? -kPortraitSpread : kPortraitSpread);
    // The negative horizontal scale does the mirroring.
    portrait->setScale(isLeft ? kPortraitScale : -kPortraitScale, kPortraitScale);
    portrait->setSize(kPortraitSize.x, kPortraitSize.y);
    // The pivot is at the middle of the feet, so mirroring does not shift the picture sideways and
    // its y is the line it stands on.
    portrait->setPivot(kPortraitSize.x / 2, kPortraitSize.y);
    return side;
}

void TalkView::showUI(const Ref<UI>& group)
{
    skin = group;
    const auto frame = skin->child("child_0");
    frame->setPosition(0, 0);
    frame->setSize(kBox.width, kBox.height);
    // Index 0 puts the frame under the name and text fields, which the constructor has already
    // added.
    box_->addChildAt(frame, 0);
}

void TalkView::setTalk(const Ref<TalkContentTemplate>& line)
{
    const std::string& playerName = Global::player->name;
    text_->setText(std::string(kIndent) + replaceFirst(line->content, kPlayer, playerName));

    // The sides are fixed on the screen; only their roles change from line to line.
    const Side& speaker = line->isLeft() ? left_ : right_;
    const Side& listener = line->isLeft() ? right_ : left_;
    speaker.name->setVisible(true);
    listener.name->setVisible(false);
    // The player's name and the narrator's blank go by npcName; anyone else is named by id. The
    // portrait below goes by id in each case.
    speaker.name->setText(line->npcName == kPlayer ? playerName
            : line->npcName == kNarrator           ? ""
                                                   : talkerName(line->sponseId));
    speaker.portrait->setVisible(true);
    // Hidden explicitly, since the line before may have shown it.
    listener.portrait->setVisible(!line->isSingle());
    showPortrait(*speaker.portrait, line->sponseId);
    showPortrait(*listener.portrait, line->targetId);
}

} // namespace vaq
