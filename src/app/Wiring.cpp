/*
 * Connects six signals to the feature functions that answer them, so that the emitters need not
 * know who listens. Nothing is handled here; the handlers run when the signals are emitted.
 */
#include "app/Wiring.h"

#include "data/manager/ManagerHero.h"
#include "data/manager/ManagerPlayer.h"
#include "data/player/Player.h"
#include "features/hero/HeroSkill.h"
#include "features/heroService/HeroService.h"
#include "features/lobby/Marquee.h"
#include "features/quickBuy/FightCountManager.h"
#include "features/rareBook/RobManager.h"
#include "features/shop/offers/UnEnoughBook.h"

namespace vaq {

void wireFeatures()
{
    ManagerPlayer::newsReceived.connect(&Marquee::addMsg);
    Player::dailyReceived.connect(&FightCountManager::Instance(), &FightCountManager::refreshCount);
    ManagerHero::levelUpsReceived.connect(&HeroService::setLevUpHeros);
    ManagerPlayer::playerChanged.connect(&HeroService::clearPlayerData);
    // Both places that ask for a rob lead to the same function, so its check covers either.
    UnEnoughBook::robRequested.connect(&RobManager::checkTargetAndRob);
    HeroSkill::robRequested.connect(&RobManager::checkTargetAndRob);
}

} // namespace vaq
