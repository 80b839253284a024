#include "app/ScreenTable.h"

#include "features/achieve/AchieveView.h"
#include "features/activity/ActivityView.h"
#include "features/activity/moneyTree/TreeAnimation.h"
#include "features/adventure/Adventure.h"
#include "features/adventure/chapter/AdventureChapter.h"
#include "features/adventure/round/AdventureRound.h"
#include "features/adventure/scene/AdventureScene.h"
#include "features/adventure/task/AdventureTaskDeploy.h"
#include "features/adventure/task/AdventureTaskFight.h"
#include "features/adventure/task/AttackHelpWindow.h"
#include "features/adventure/task/PracticeBox.h"
#include "features/arena/ArenaView.h"
#include "features/bag/BagView.h"
#include "features/chat/AddHornBox.h"
#include "features/chat/ChatRoom.h"
#include "features/chat/ChatView.h"
#include "features/contend/BetView.h"
#include "features/contend/ContendFirstView.h"
#include "features/contend/ContendGroupView.h"
#include "features/contend/ContendReward.h"
#include "features/ernie/ErnieAnimation.h"
#include "features/ernie/ErnieBox.h"
#include "features/ernie/ErnieView.h"
#include "features/ernie/ItemDetail.h"
#include "features/growth/OutcomeAnimation.h"
#include "features/hero/GetHeroView.h"
#include "features/hero/Hero.h"
#include "features/hero/HeroAllProperty.h"
#include "features/hero/HeroList.h"
#include "features/hero/HeroStair.h"
#include "features/hero/HeroStairAnimation.h"
#include "features/hero/SkillPopUps.h"
#include "features/homeView/ExitBox.h"
#include "features/homeView/HomeView.h"
#include "features/homeView/LoginAwardView.h"
#include "features/homeView/VipDetailBox.h"
#include "features/job/FastGetView.h"
#include "features/job/JobGainView.h"
#include "features/job/JobSelect.h"
#include "features/job/JobView.h"
#include "features/ki/KiMain.h"
#include "features/ki/KiReward.h"
#include "features/ki/KiSelectView.h"
#include "features/ki/KiStrengThen.h"
#include "features/ki/KiWorkshop.h"
#include "features/lineUp/HeroSelectView.h"
#include "features/lobby/Lobby.h"
#include "features/login/LoginView.h"
#include "features/login/SelectLoginControl.h"
#include "features/login/SelectZoneControl.h"
#include "features/meet/AddDiceBox.h"
#include "features/meet/Meet.h"
#include "features/meet/MeetBuy.h"
#include "features/meet/MeetChoose.h"
#include "features/meet/MeetDetail.h"
#include "features/meet/MeetList.h"
#include "features/meet/MeetPrefix.h"
#include "features/meet/MeetTitle.h"
#include "features/meet/MeetView.h"
#include "features/message/MessageView.h"
#include "features/notice/NoticeView.h"
#include "features/practice/HeroFast.h"
#include "features/practice/HeroUpgrade.h"
#include "features/practice/RoomPractice.h"
#include "features/propertyAdd/PropertyAddView.h"
#include "features/rareBook/BookRob.h"
#include "features/rareBook/RareBook.h"
#include "features/reveal/ComposeAnimation.h"
#include "features/reveal/HeroPanel.h"
#include "features/roleInfo/EquipLevelUp.h"
#include "features/roleInfo/RoleInfoView.h"
#include "features/roleInfo/RoleLvUpBox.h"
#include "features/selectRole/NamingBox.h"
#include "features/selectRole/SelectRoleView.h"
#include "features/settings/SettingsView.h"
#include "features/shop/BatchBuy.h"
#include "features/shop/ShopView.h"
#include "features/shop/offers/AddSpEpBox.h"
#include "features/shop/offers/OfferBoxes.h"
#include "features/shop/offers/UnEnoughBook.h"
#include "features/shop/offers/UnEnoughCoin.h"
#include "features/strategy/StrategyView.h"
#include "features/vip/ChannelSelectBox.h"
#include "features/vip/PayCardBox.h"
#include "features/vip/Recharge.h"
#include "features/vip/VipPrize.h"
#include "features/vip/VipView.h"
#include "features/war/WarScene.h"
#include "features/war/WarSceneAI.h"
#include "features/war/result/WarItemUse.h"
#include "features/war/result/WarResult.h"
#include "features/war/result/WinView.h"
#include "ui/boxes/DropPanel.h"
#include "ui/boxes/GetView.h"
#include "ui/boxes/IconDetail.h"
#include "ui/boxes/RateCost.h"
#include "ui/boxes/RetryPanel.h"
#include "ui/guide/HardGuideView.h"
#include "ui/guide/HelpView.h"
#include "ui/talk/TalkView.h"

namespace vaq {
namespace {
struct Row {
    Screen screen;
    Ref<ViewBase> (*factory)();
};

template <class T>
Ref<ViewBase> create()
{
    return make<T>();
}

#define VAQ_BUILT(name)                                                                                                \
    Row                                                                                                                \
    {                                                                                                                  \
        Screen::name, &create<name>                                                                                    \
    }
constexpr Row kScreens[] = {
    VAQ_BUILT(AddHornBox),
    VAQ_BUILT(AddSpEpBox),
    VAQ_BUILT(BagView),
    VAQ_BUILT(BatchBuy),
    VAQ_BUILT(BetPlayerView),
    VAQ_BUILT(BetView),
    VAQ_BUILT(BuyHeroCoin),
    VAQ_BUILT(BuyProp),
    VAQ_BUILT(CashAnimation),
    VAQ_BUILT(ChannelSelectBox),
    VAQ_BUILT(CoinAnimation),
    VAQ_BUILT(ChatRoom),
    VAQ_BUILT(ChatView),
    VAQ_BUILT(ComposeAnimation),
    VAQ_BUILT(ContendFirstView),
    VAQ_BUILT(ContendGroupView),
    VAQ_BUILT(ContendReward),
    VAQ_BUILT(DropPanel),
    VAQ_BUILT(FastBuyCoin),
    VAQ_BUILT(Adventure),
    VAQ_BUILT(AdventureChapter),
    VAQ_BUILT(AdventureRound),
    VAQ_BUILT(AdventureScene),
    VAQ_BUILT(AdventureTaskDeploy),
    VAQ_BUILT(AdventureTaskFight),
    VAQ_BUILT(AttackHelpWindow),
    VAQ_BUILT(ArenaView),
    VAQ_BUILT(ErnieAnimation),
    VAQ_BUILT(ErnieBox),
    VAQ_BUILT(ErnieView),
    VAQ_BUILT(HeroSelectView),
    VAQ_BUILT(ItemDetail),
    VAQ_BUILT(PracticeBox),
    VAQ_BUILT(RoleLvUpBox),
    VAQ_BUILT(RoleInfoView),
    VAQ_BUILT(EquipLevelUp),
    VAQ_BUILT(LianhuaSuccessAnimation),
    VAQ_BUILT(LianhuaFailedAnimation),
    VAQ_BUILT(AchieveView),
    VAQ_BUILT(DropPanel),
    VAQ_BUILT(GetView),
    VAQ_BUILT(HardGuideView),
    VAQ_BUILT(HelpView),
    VAQ_BUILT(HeroCardPanel),
    VAQ_BUILT(HeroPanel),
    VAQ_BUILT(ExitBox),
    VAQ_BUILT(GetView),
    VAQ_BUILT(HardGuideView),
    VAQ_BUILT(HelpView),
    VAQ_BUILT(HomeView),
    VAQ_BUILT(GetHeroView),
    VAQ_BUILT(Hero),
    VAQ_BUILT(HeroAllProperty),
    VAQ_BUILT(HeroFast),
    VAQ_BUILT(HeroList),
    VAQ_BUILT(HeroStair),
    VAQ_BUILT(HeroStairAnimation),
    VAQ_BUILT(HeroUpgrade),
    VAQ_BUILT(JinjieAnimation),
    VAQ_BUILT(KiCompose),
    VAQ_BUILT(KiCondense),
    VAQ_BUILT(KiFailedAnimation),
    VAQ_BUILT(KiMain),
    VAQ_BUILT(KiReward),
    VAQ_BUILT(KiSelectView),
    VAQ_BUILT(KiStrengThen),
    VAQ_BUILT(KiSuccessAnimation),
    VAQ_BUILT(PropertyAddView),
    VAQ_BUILT(RareBook),
    VAQ_BUILT(BookRob),
    VAQ_BUILT(RobFightResult),
    VAQ_BUILT(RoomPractice),
    VAQ_BUILT(SkillDetail),
    VAQ_BUILT(SkillUpgrade),
    VAQ_BUILT(IconDetail),
    VAQ_BUILT(MessageView),
    VAQ_BUILT(PayCardBox),
    VAQ_BUILT(Recharge),
    VAQ_BUILT(ShopView),
    VAQ_BUILT(StrategyView),
    VAQ_BUILT(UnEnoughBook),
    VAQ_BUILT(UnEnoughCoin),
    VAQ_BUILT(VipPrize),
    VAQ_BUILT(VipView),
    {Screen::Lobby, []() -> Ref<ViewBase> { return Lobby::instance(); }},
    {Screen::ActivityView, []() -> Ref<ViewBase> { return ActivityView::instance(); }},
    VAQ_BUILT(LoginAwardView),
    VAQ_BUILT(LoginView),
    VAQ_BUILT(NamingBox),
    VAQ_BUILT(NoticeView),
    VAQ_BUILT(RateCost),
    VAQ_BUILT(RetryPanel),
    VAQ_BUILT(SelectLoginControl),
    VAQ_BUILT(SelectRoleView),
    VAQ_BUILT(SelectZoneControl),
    VAQ_BUILT(SettingsView),
    VAQ_BUILT(ShowGetView),
    VAQ_BUILT(TalkView),
    VAQ_BUILT(VipCashAnimation),
    VAQ_BUILT(VipDetailBox),
    VAQ_BUILT(WarItemUse),
    VAQ_BUILT(WarResult),
    VAQ_BUILT(WarScene),
    VAQ_BUILT(WarSceneAI),
    VAQ_BUILT(WinView),
    // The dice board.
    VAQ_BUILT(AddDiceBox),
    VAQ_BUILT(Meet),
    VAQ_BUILT(MeetBuy),
    VAQ_BUILT(MeetChoose),
    VAQ_BUILT(MeetDetail),
    VAQ_BUILT(MeetList),
    VAQ_BUILT(MeetPrefix),
    VAQ_BUILT(MeetTitle),
    VAQ_BUILT(MeetView),
    // Hero jobs.
    VAQ_BUILT(FastGetView),
    VAQ_BUILT(JobGainView),
    VAQ_BUILT(JobSelect),
    VAQ_BUILT(JobView),
};
#undef VAQ_BUILT
} // namespace

Ref<ViewBase> makeScreen(Screen screen)
{
    const auto* row = std::ranges::find(kScreens, screen, &Row::screen);
    return row != std::end(kScreens) ? row->factory() : nullptr;
}

std::vector<Screen> builtScreens()
{
    std::vector<Screen> screens;
    for (const Row& row : kScreens)
        screens.push_back(row.screen);
    return screens;
}

} // namespace vaq
