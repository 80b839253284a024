/*
 * Keeps the list of level-ups still to be told and sends the requests that speed up, break off or
 * complete a practice. Each request copies the hero reference and the callbacks into its reply
 * handler, which imports the returned row into that same hero before it calls back. The two
 * level-up lists are static, so they last until they are taken or cleared.
 */
#include "features/heroService/HeroService.h"

#include "base/Saturating.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "data/manager/ManagerSkill.h"
#include "data/player/HeroData.h"
#include "data/player/Player.h"
#include "features/quickBuy/QuickBuyManager.h"

#include <algorithm>

namespace vaq {
namespace {
constexpr int kSpedUp = 412;
constexpr const char* kSpeedUpEvent = "英雄闭关加速";

// Expects the skill as it was before the raise: one at level 3 is announced as going from 3 to 4.
std::string skillRaisedText(const SkillTemplate& skill)
{
    return skill.name + getLang("functions.hero.HeroService_1") + std::to_string(skill.level)
        + getLang("functions.hero.HeroService_2") + getLang("functions.hero.HeroService_3")
        + std::to_string(skill.level + 1) + getLang("functions.hero.HeroService_4");
}
} // namespace

void HeroService::setLevUpHeros(const Value& ids)
{
    for (const Value& id : ids.items()) {
        if (std::ranges::count(reported_, id.toInt()) == 0)
            reported_.push_back(id.toInt());
    }
}

// With 7 and 9 reported and 7 noticed, only 9 is returned and the notice for 7 is used up, so a
// later report of 7 comes through. A notice without a report yet stays and waits for it.
std::vector<int> HeroService::getAndClearLevUpHeros()
{
    // The server tells of a level-up shown here once, afterwards; a later one is news again.
    std::erase_if(reported_, [](int id) { return noticed_.erase(id) > 0; });
    return std::exchange(reported_, {});
}

void HeroService::clearPlayerData()
{
    reported_.clear();
    noticed_.clear();
}

void HeroService::importIfHero(HeroData& hero, const Value& record)
{
    // A row comes either as an array that begins with a number or as an object with a championId.
    // An array of rows or an object without that id is passed over.
    if (record.isArray() ? record[0].isNumber() : record.has("championId"))
        hero.importData(record);
}

void HeroService::practice_faster(
    const Ref<HeroData>& heroData, int type, const Callback& handler, const Callback& autoCompleteHandler)
{
    const auto onReply = [=](const std::string& reply) {
        const Value record = Parser::parse(reply);
        if (record["msg"].toInt() == kSpedUp) {
            Config::controller->onEventSuccess(kSpeedUpEvent, true);
            Config::controller->onGaBuy("90006", "quickPractice", 1);
            Global::player->takeBalance(record);
            importIfHero(*heroData, record["info"]);
            // No time left means that the practice is over. If the imported row says level 8, the
            // hero is set to 7 here and the completion brings it back to 8. handler is not called
            // on this path.
            if (heroData->stateEndTime() == 0) {
                heroData->level = satSub(heroData->level, 1);
                return call(autoCompleteHandler);
            }
        } else if (record["msg"].toInt() == Msg::kNotEnoughGold) {
            QuickBuyManager::quickBuy(QuickBuyManager::SHOP_TYPE_CHIP);
        }
        // Reached after a refusal too, so handler must not take its call as proof of success.
        call(handler);
    };
    // The time left is divided by 1000 to log seconds: 90000 becomes 90.
    Config::controller->onEvent(
        kSpeedUpEvent, Value::object({{"剩余时间", formatNumber(heroData->stateEndTime() / 1000) + "s"}}));
    Service::Instance().champion_fastPractice(onReply, heroData->championId, type);
}

void HeroService::practice_break(const Ref<HeroData>& heroData, const Callback& handler)
{
    const auto onReply = [=](const std::string& reply) {
        importIfHero(*heroData, Parser::parse(reply));
        call(handler);
    };
    Service::Instance().champion_resetState(onReply, heroData->championId);
}

void HeroService::practiceComplete(const Ref<HeroData>& heroData, const Callback& handler)
{
    const auto onReply = [=](const std::string& reply) {
        const Value record = Parser::parse(reply);
        // On failure the hero still takes the row, if there is one, and handler runs after the
        // alert.
        if (!record["isSuccess"].toBool()) {
            importIfHero(*heroData, record);
            Global::viewManager->alert(getLang("functions.hero.HeroService_0"));
        } else if (heroData->isPracticing()) {
            importIfHero(*heroData, record);
            Global::viewManager->addPopUp(Screen::HeroUpgrade, heroData);
        } else if (heroData->isPracticSkill()) {
            // During a skill practice, state holds the skill's id. The old row must be fetched
            // before the import, which may change both the state and the skill's level.
            const auto before = ManagerSkill::getSkill(heroData->state, heroData->getSkillLevel(heroData->state));
            importIfHero(*heroData, record);
            if (before)
                Global::viewManager->alert(skillRaisedText(*before));
        } else {
            // A hero that is practising nothing is left as it is, and handler is not called.
            return;
        }
        call(handler);
    };
    Service::Instance().champion_practiceComplete(onReply, heroData->championId);
}

} // namespace vaq
