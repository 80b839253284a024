#include "data/DataManager.h"

#include "core/FileLoader.h"
#include "core/FilePathHelper.h"
#include "core/Parser.h"
#include "data/manager/ManagerAchieve.h"
#include "data/manager/ManagerActivity.h"
#include "data/manager/ManagerAdventure.h"
#include "data/manager/ManagerContend.h"
#include "data/manager/ManagerHelp.h"
#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerJob.h"
#include "data/manager/ManagerMeet.h"
#include "data/manager/ManagerMonster.h"
#include "data/manager/ManagerPlayer.h"
#include "data/manager/ManagerProp.h"
#include "data/manager/ManagerSkill.h"
#include "data/manager/ManagerStrategy.h"
#include "data/manager/ManagerTalk.h"

namespace vaq {

void DataManager::loadData(Callback callback)
{
    FileLoader().load(FilePathHelper::getPath("assets/sql.json"), [callback](const std::optional<std::string>& text) {
        allStr = text.value_or("");
        call(callback);
    });
}

void DataManager::init()
{
    allObj = Parser::parse(allStr);

    ManagerAdventure::init();
    ManagerTalk::init();
    ManagerHelp::init();
    ManagerMeet::init();
    ManagerHero::init();
    ManagerJob::init();
    ManagerProp::init();
    ManagerSkill::init();
    ManagerPlayer::init();
    ManagerMonster::init();
    ManagerStrategy::init();
    ManagerAchieve::init();
    ManagerActivity::init();
    ManagerContend::init();

    escape_reward();
    escape_vip();
    escape_quickbuy();
}

} // namespace vaq
