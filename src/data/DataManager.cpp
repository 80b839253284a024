/*
 * Reads the static table file into the two shared members `allStr` and `allObj`, from which `init`
 * later has the managers and this class's own three tables rebuilt. The callback of `loadData`
 * runs after good and bad reads alike, so `isLoaded` is what tells them apart. `init` has data to
 * build from only once that callback has run.
 */
#include "data/DataManager.h"

#include "core/FileLoader.h"
#include "core/FilePathHelper.h"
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
    FileLoader().load(FilePathHelper::getPath(kTableFile), [callback](const std::optional<std::string>& text) {
        // A failed read and an empty file end alike here, as the empty text does not parse as
        // JSON.
        allStr = text.value_or("");
        // A file of the pack's own, read as one: the parser of replies would blame the server for its damage.
        const std::optional<Value> tables = Value::parse(allStr);
        // Valid JSON that is no object, such as `[]`, is dropped too.
        allObj = tables && tables->isObject() ? *tables : Value();
        call(callback);
    });
}

bool DataManager::isLoaded()
{
    return allObj.isObject();
}

void DataManager::init()
{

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
