/*
 * Maps screen enumerators, through a constant table, to plain functions that supply their views,
 * so that a caller can open a screen by its enumerator without including its class. makeScreen
 * searches the table and calls the function it finds; screensInTable lists the enumerators and
 * calls none of them. A view is asked for only at that call, and the table keeps no reference to
 * it. A new screen needs its header here and a row in the table; leaving the row out still
 * compiles and shows only when makeScreen answers null.
 */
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
// Pairs an enumerator with a bare function pointer rather than with a view or a std::function.
// This lets the whole table be a compile-time constant: it needs no set-up at start, and
// makeScreen can be called without any registration step before it.
struct Row {
    Screen screen;
    Ref<ViewBase> (*factory)();
};

// Gives the screen classes one common function type. A pointer to a function returning Ref<Hero>
// does not convert to a pointer to one returning Ref<ViewBase>, so the conversion happens here, on
// the returned value. The class must therefore convert to ViewBase and be makeable without
// arguments; one that is not fails to compile at its row.
template <class T>
Ref<ViewBase> create()
{
    return make<T>();
}

// Writes the enumerator and the class from the same word, so a row cannot pair one screen's
// enumerator with another's class. VAQ_CLASS(Hero) becomes Row{Screen::Hero, &create<Hero>}. It
// works only where both have the same spelling; a misspelled name stops the build. It is undefined
// again after the table, which is its one use.
#define VAQ_CLASS(name)                                                                                                \
    Row                                                                                                                \
    {                                                                                                                  \
        Screen::name, &create<name>                                                                                    \
    }
// Lobby and ActivityView have their rows written out because they call the class's own instance()
// in place of make, so what a caller gets for these two is up to that function. Their lambdas
// capture nothing, which is what allows them to become plain function pointers. The order of rows
// does not affect which view a screen gets, but screensInTable passes it on. Keep one row to a
// screen: a second would never be reached by makeScreen, yet would be listed twice.
constexpr Row kScreens[] = {
    VAQ_CLASS(AddHornBox),
    VAQ_CLASS(AddSpEpBox),
    VAQ_CLASS(BagView),
    VAQ_CLASS(BatchBuy),
    VAQ_CLASS(BetPlayerView),
    VAQ_CLASS(BetView),
    VAQ_CLASS(BuyHeroCoin),
    VAQ_CLASS(BuyProp),
    VAQ_CLASS(CashAnimation),
    VAQ_CLASS(ChannelSelectBox),
    VAQ_CLASS(CoinAnimation),
    VAQ_CLASS(ChatRoom),
    VAQ_CLASS(ChatView),
    VAQ_CLASS(ComposeAnimation),
    VAQ_CLASS(ContendFirstView),
    VAQ_CLASS(ContendGroupView),
    VAQ_CLASS(ContendReward),
    VAQ_CLASS(DropPanel),
    VAQ_CLASS(FastBuyCoin),
    VAQ_CLASS(Adventure),
    VAQ_CLASS(AdventureChapter),
    VAQ_CLASS(AdventureRound),
    VAQ_CLASS(AdventureScene),
    VAQ_CLASS(AdventureTaskDeploy),
    VAQ_CLASS(AdventureTaskFight),
    VAQ_CLASS(AttackHelpWindow),
    VAQ_CLASS(ArenaView),
    VAQ_CLASS(ErnieAnimation),
    VAQ_CLASS(ErnieBox),
    VAQ_CLASS(ErnieView),
    VAQ_CLASS(HeroSelectView),
    VAQ_CLASS(ItemDetail),
    VAQ_CLASS(PracticeBox),
    VAQ_CLASS(RoleLvUpBox),
    VAQ_CLASS(RoleInfoView),
    VAQ_CLASS(EquipLevelUp),
    VAQ_CLASS(LianhuaSuccessAnimation),
    VAQ_CLASS(LianhuaFailedAnimation),
    VAQ_CLASS(AchieveView),
    VAQ_CLASS(GetView),
    VAQ_CLASS(HardGuideView),
    VAQ_CLASS(HelpView),
    VAQ_CLASS(HeroCardPanel),
    VAQ_CLASS(HeroPanel),
    VAQ_CLASS(ExitBox),
    VAQ_CLASS(HomeView),
    VAQ_CLASS(GetHeroView),
    VAQ_CLASS(Hero),
    VAQ_CLASS(HeroAllProperty),
    VAQ_CLASS(HeroFast),
    VAQ_CLASS(HeroList),
    VAQ_CLASS(HeroStair),
    VAQ_CLASS(HeroStairAnimation),
    VAQ_CLASS(HeroUpgrade),
    VAQ_CLASS(JinjieAnimation),
    VAQ_CLASS(KiCompose),
    VAQ_CLASS(KiCondense),
    VAQ_CLASS(KiFailedAnimation),
    VAQ_CLASS(KiMain),
    VAQ_CLASS(KiReward),
    VAQ_CLASS(KiSelectView),
    VAQ_CLASS(KiStrengThen),
    VAQ_CLASS(KiSuccessAnimation),
    VAQ_CLASS(PropertyAddView),
    VAQ_CLASS(RareBook),
    VAQ_CLASS(BookRob),
    VAQ_CLASS(RobFightResult),
    VAQ_CLASS(RoomPractice),
    VAQ_CLASS(SkillDetail),
    VAQ_CLASS(SkillUpgrade),
    VAQ_CLASS(IconDetail),
    VAQ_CLASS(MessageView),
    VAQ_CLASS(PayCardBox),
    VAQ_CLASS(Recharge),
    VAQ_CLASS(ShopView),
    VAQ_CLASS(StrategyView),
    VAQ_CLASS(UnEnoughBook),
    VAQ_CLASS(UnEnoughCoin),
    VAQ_CLASS(VipPrize),
    VAQ_CLASS(VipView),
    {Screen::Lobby, []() -> Ref<ViewBase> { return Lobby::instance(); }},
    {Screen::ActivityView, []() -> Ref<ViewBase> { return ActivityView::instance(); }},
    VAQ_CLASS(LoginAwardView),
    VAQ_CLASS(LoginView),
    VAQ_CLASS(NamingBox),
    VAQ_CLASS(NoticeView),
    VAQ_CLASS(RateCost),
    VAQ_CLASS(RetryPanel),
    VAQ_CLASS(SelectLoginControl),
    VAQ_CLASS(SelectRoleView),
    VAQ_CLASS(SelectZoneControl),
    VAQ_CLASS(SettingsView),
    VAQ_CLASS(ShowGetView),
    VAQ_CLASS(TalkView),
    VAQ_CLASS(VipCashAnimation),
    VAQ_CLASS(VipDetailBox),
    VAQ_CLASS(WarItemUse),
    VAQ_CLASS(WarResult),
    VAQ_CLASS(WarScene),
    VAQ_CLASS(WarSceneAI),
    VAQ_CLASS(WinView),
    // The dice board.
    VAQ_CLASS(AddDiceBox),
    VAQ_CLASS(Meet),
    VAQ_CLASS(MeetBuy),
    VAQ_CLASS(MeetChoose),
    VAQ_CLASS(MeetDetail),
    VAQ_CLASS(MeetList),
    VAQ_CLASS(MeetPrefix),
    VAQ_CLASS(MeetTitle),
    VAQ_CLASS(MeetView),
    // Hero jobs.
    VAQ_CLASS(FastGetView),
    VAQ_CLASS(JobGainView),
    VAQ_CLASS(JobSelect),
    VAQ_CLASS(JobView),
};
#undef VAQ_CLASS
} // namespace

Ref<ViewBase> makeScreen(Screen screen)
{
    // Compares row by row through the projection &Row::screen and stops at the first match:
    // AddHornBox is found at once, JobView only after the rest of the table. The cost is small
    // beside building a view, so the table need not be sorted.
    const auto* row = std::ranges::find(kScreens, screen, &Row::screen);
    // A failed search gives the end of the array, which is not a row, so it has to be tested
    // before factory is read. Screen::None ends here and yields null, which the caller must be
    // ready for.
    return row != std::end(kScreens) ? row->factory() : nullptr;
}

// Reads the enumerators without calling a factory, so listing the screens builds no views. The
// caller gets a vector of its own.
std::vector<Screen> screensInTable()
{
    std::vector<Screen> screens;
    for (const Row& row : kScreens)
        screens.push_back(row.screen);
    return screens;
}

} // namespace vaq
