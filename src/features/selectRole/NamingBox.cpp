/*
 * Proposes a random name for the chosen avatar, checks what the player enters and sends the name
 * and avatar to the server. show looks the file name up in kAvatars and leaves avatar_ null when
 * it isn't there, a case that the later steps test for. Only a reply with a player record closes
 * role creation and lets the start of the game go on; after any other reply the box stays open for
 * another try.
 */
#include "features/selectRole/NamingBox.h"

#include "base/Text.h"
#include "core/FilePathHelper.h"
#include "core/Funnel.h"
#include "core/Lang.h"
#include "core/MsgManager.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "core/Shell.h"
#include "data/player/Player.h"
#include "display/Picture.h"
#include "features/selectRole/Avatars.h"
#include "platform/Random.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/StageTextInput.h"

namespace vaq {
namespace {
constexpr Rect kInput{205, 634, 220, 60};
constexpr Point kPortraitPlace{208, 140};
constexpr int kLongestName = 18;

// Accepts Chinese characters from U+4E00 to U+9FA5, the Thai block, and unaccented Latin letters
// and digits. Spaces, punctuation and accented letters fail.
bool isNameCharacter(char32_t c)
{
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x4E00, 0x9FA5}, {0x0E00, 0x0E7F}, {'A', 'Z'}, {'a', 'z'}, {'0', '9'}};
    return std::ranges::any_of(kRanges, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// The list is a single language text split at commas, so no part can contain a comma.
std::string randomPart(const char* listKey)
{
    const auto parts = split(getLang(listKey), ",");
    return parts[chance().below(static_cast<int>(parts.size()))];
}
} // namespace

// The first fault found is the one reported: a name that is too long and also has a forbidden
// character gets the message about characters.
const char* NamingBox::faultOf(const std::string& name)
{
    if (name.empty())
        return "functions.selectRole.NamingBox_2";
    // A name is also refused if it contains the text of this key, even when each character is
    // allowed.
    if (!std::ranges::all_of(decodeUtf8(name), isNameCharacter)
        || contains(name, getLang("functions.selectRole.NamingBox_5")))
        return "functions.selectRole.NamingBox_4";
    // A length of exactly 18, as textLength counts it, still passes; 19 doesn't.
    return textLength(name) > kLongestName ? "functions.selectRole.NamingBox_3" : nullptr;
}

void NamingBox::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    Global::viewManager->popupAddBg(this);
    child("dimmer")->tapped.connect(this, &NamingBox::removePopUp);

    portrait_ = skin->add<Picture>();
    portrait_->setPosition(kPortraitPlace);
    portrait_->setScale(2);
    portrait_->setTouchable(false);
    input_ = skin->add<StageTextInput>(kInput, 20);
    input_->setVAlign(VAlign::Bottom);
    makeButton(skin, "child_2")->tapped.connect(this, &NamingBox::proposeName);
    makeTextButton(skin, "child_8", "child_7")->released.connect(this, &NamingBox::confirm);
}

void NamingBox::show(const ViewData& data)
{
    const std::string file = data.value().toText();
    const auto* found = std::ranges::find(kAvatars, file, &Avatar::file);
    // The end pointer must not be dereferenced, so null stands for an unknown file from here on.
    avatar_ = found != std::end(kAvatars) ? found : nullptr;
    skin->text("child_5")->setText(avatar_ ? getLang(avatar_->commentKey) : "");
    portrait_->setSource(avatar_ ? FilePathHelper::getPath("assets/heroImage/" + file) : "");
    proposeName();
}

void NamingBox::proposeName()
{
    // Without an avatar the second part comes from the list used for girls.
    const bool isBoy = avatar_ && avatar_->isBoy();
    const std::string first = randomPart("functions.selectRole.NamingBox_12");
    input_->setText(
        first + randomPart(isBoy ? "functions.selectRole.NamingBox_11" : "functions.selectRole.NamingBox_10"));
}

void NamingBox::confirm()
{
    const std::string& name = input_->text();
    // The missing avatar is tested before the name, so the branch that sends can dereference
    // avatar_.
    if (const char* fault = avatar_ ? faultOf(name) : "functions.selectRole.NamingBox_1")
        Global::viewManager->alert(getLang(fault));
    else
        Service::Instance().player_changeNameAvatar(then(&NamingBox::onNamed), name, avatar_->file, avatar_->isBoy());
}

void NamingBox::onNamed(const std::string& text)
{
    const Value record = Parser::parseMsg(text).at(Msg::kPlayerInfo);
    if (record.isNull()) {
        // The server's own words of why, which its listener has shown, say more than the client's guess.
        if (!MsgManager::saidByServer())
            Global::viewManager->alert(getLang("functions.selectRole.NamingBox_0"));
        return;
    }
    // The player record is filled before initData is emitted, so its listeners find the new role
    // in place.
    Global::player->fromJSON(record["info"]);
    Global::viewManager->removePopUp(Screen::SelectRoleView);
    reportFunnel(FunnelStep::RoleNamed);
    // Also set ahead of the emit, for listeners that read the stage of the start.
    Global::isInit = Global::kBeforeFirstFight;
    removePopUp();
    Shell::initData.emit();
}

} // namespace vaq
