/*
 * Shows one character's figures in the same widgets, whether they come from the player record or
 * from the reply stored by the host screen. Both paths gather skill texts by item type and pass
 * them through skillLines, which sorts them into fixed blocks of lines. RoleInfoView's static
 * fields must be set before show, because they choose the path.
 */
#include "features/roleInfo/RoleProperty.h"

#include "base/Saturating.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/FilePathHelper.h"
#include "core/Lang.h"
#include "data/Entries.h"
#include "data/manager/ManagerPlayer.h"
#include "data/manager/ManagerProp.h"
#include "data/manager/ManagerSkill.h"
#include "data/player/Player.h"
#include "features/growth/ComponentExp.h"
#include "features/growth/HeroLooks.h"
#include "features/roleInfo/RoleInfoView.h"
#include "platform/Files.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr double kPortraitScale = 1.4;
// The slot whose item gives another player its element.
constexpr int kInternalSlot = 5;

// One block of the skill list: items of the type fill at most that many consecutive lines.
struct SkillGroup {
    int type;
    size_t lines;
    const char* key; // the text after the level; none shows the name alone
};

// The order here is the order on the screen. The line counts, 2 + 3 + 2, must add up to no more
// than the seven entries of the array in skillLines, which is written without a further bounds
// check.
constexpr SkillGroup kSkillGroups[] = {
    {EquipmentTemplate::kWeapon, 2, "functions.roleInfo.RoleProperty_1"},
    {EquipmentTemplate::kAction, 3, "functions.roleInfo.RoleProperty_0"},
    {EquipmentTemplate::kTreasure, 2, nullptr},
};

// Only a bare file name is joined to the folder; anything else falls back to the default avatar.
std::string avatarPath(const std::string& avatar)
{
    return FilePathHelper::getPath(
        "assets/heroImage/" + (isBareFileName(avatar) ? avatar : std::string(Player::kDefaultAvatar)));
}
} // namespace

void RoleProperty::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    exp_ = make<ComponentExp>(skin->group("child_exp"));
    portrait_ = addPortrait(skin, kPortraitScale);
    stats_ = statTexts(*skin->group("stats"),
        {"txt_hp", "txt_atk", "txt_speed", "txt_def", "txt_crit", "txt_hit", "txt_resistance", "txt_evade"});

    detail_ = skin->group("detail");
    detail_->setVisible(false);
    // Both the help button and the panel itself use this toggle, so a touch on the open panel
    // closes it.
    const auto toggleDetail = [this] { detail_->setVisible(!detail_->visible()); };
    onTouchEnd(skin->child("btn_help"), this, toggleDetail);
    onTouchEnd(detail_, this, toggleDetail);
    backButton_ = makeButton(skin, "btn_back");
    backButton_->tapped.connect(this, [] { Global::viewManager->back(); });
}

void RoleProperty::onResize(double, double)
{
    // Parts at the bottom move by the whole extra height and those in the middle by half: with 100
    // extra, the skills move 100 and the stats 50.
    moveDown(skin, {"skills"}, extraHeight());
    lengthen(skin, {"bg_top"}, extraHeight());
    moveDown(skin, {"btn_back"}, extraHeight() + Config::bottomOffsetH);
    moveDown(skin, {"portrait", "aura", "stats", "btn_help", "detail"}, extraHeight() / 2);
}

void RoleProperty::show(const ViewData&)
{
    if (RoleInfoView::isMyInfo)
        showOwn();
    else
        showOther();
}

void RoleProperty::onClose()
{
    // Otherwise the panel would still be open the next time the screen appears.
    detail_->setVisible(false);
}

void RoleProperty::showOwn()
{
    const Player& player = *Global::player;
    const auto next = player.getNextLevel();
    // A next row that is missing or not above the current level leaves no experience to reach, so
    // kMax takes the place of the need.
    const int need = next && next->level > player.level ? next->needExp : ComponentExp::kMax;
    exp_->show(player.name, player.level, player.exp, need, player.quality);
    exp_->showFive(player.fiveElem);
    showStats(stats_, RoleStats::own(), finePercent);

    SkillTexts texts;
    // at() requires an entry for each of these three types, even if its list is empty.
    for (const int type : {EquipmentTemplate::kWeapon, EquipmentTemplate::kAction, EquipmentTemplate::kTreasure})
        texts[type] = player.skillByEquipType.at(type);
    showSkills(texts);
    showPortrait(player.avatar);
    backButton_->setVisible(false);
}

void RoleProperty::showOther()
{
    const Value& reply = RoleInfoView::lastTargetInfo;
    const Value& info = reply["info"];
    const int level = toInt(parseInt(info["level"].toText()));
    // satAdd keeps the sum from overflowing when the reply gives a level at the bound of an int.
    const auto next = ManagerPlayer::getRoleLevelModel(RoleLevelTemplate::idOf(satAdd(level, 1)));
    exp_->show(info["name"].toText(), level, info["exp"].toInt(), next ? next->needExp : ComponentExp::kTopLevel,
        info["quality"].toInt());

    const auto equips = equipsOf(reply);
    // Stays 0 when the internal slot has no item with a known template.
    int element = 0;
    SkillTexts texts;
    for (const auto& item : equips) {
        const auto row = item->equipId > 0 ? ManagerProp::getEquipModel(item->equipId) : nullptr;
        if (!row)
            continue;
        if (item->equipIdx == kInternalSlot)
            element = row->fiveElem;
        // Texts of every type are collected; skillLines later picks the types it has a block for.
        texts[row->type].push_back(row->skillId);
    }
    exp_->showFive(element);
    showStats(stats_, RoleStats::other(level, equips), finePercent);
    showSkills(texts);
    showPortrait(info["avatar"].toText());
    backButton_->setVisible(true);
}

std::array<std::string, 7> RoleProperty::skillLines(const SkillTexts& texts)
{
    std::array<std::string, 7> lines;
    size_t line = 0;
    for (const SkillGroup& group : kSkillGroups) {
        const size_t end = line + group.lines;
        const auto found = texts.find(group.type);
        for (const std::string& text : found != texts.end() ? found->second : std::vector<std::string>{}) {
            // A full block drops further skills, so a third weapon skill can't run into the action
            // lines.
            if (line == end)
                break;
            // Neither an empty text nor an unknown skill uses up a line; the next valid skill
            // takes its place.
            if (text.empty())
                continue;
            const Entry entry(text);
            const auto skill = ManagerSkill::getSkill(entry.number(0), entry.number(1));
            if (!skill)
                continue;
            lines[line++] =
                group.key ? skill->name + " Lv" + std::to_string(skill->level) + getLang(group.key) : skill->name;
        }
        line = end;
    }
    return lines;
}

void RoleProperty::showSkills(const SkillTexts& texts)
{
    const auto lines = skillLines(texts);
    // The layout counts from skill_1 to skill_7. Blank lines are written too, which clears the
    // skills of the character shown before.
    for (size_t line = 0; line < lines.size(); ++line)
        skin->text("skills/skill_" + std::to_string(line + 1))->setText(lines[line]);
}

void RoleProperty::showPortrait(const std::string& avatar)
{
    portrait_->setSource(avatarPath(avatar));
}

} // namespace vaq
