/*
 * Compares the screens that have a class in the table with the full list of screens, and checks
 * that the manager reports a screen it cannot make. The second test needs no real screens, as it
 * hands the manager a factory that returns null.
 */
#include "app/ScreenTable.h"
#include "tests/support/FaultWatch.h"
#include "ui/ScreenManager.h"

#include <gmock/gmock.h>

namespace vaq::test {
namespace {
using namespace testing;

// The home screen makes its looping animation itself; the screen manager never opens it.
constexpr Screen kPartsOfOtherScreens[] = {Screen::HomeAnimation};

TEST(ScreenTable, HasOneClassForEveryScreenThatTheManagerOpens)
{
    std::vector<Screen> expected;
    std::ranges::remove_copy_if(allScreens(), std::back_inserter(expected),
        [](Screen screen) { return std::ranges::count(kPartsOfOtherScreens, screen) > 0; });
    std::vector<std::string> wanted;
    std::vector<std::string> tabled;
    for (const Screen screen : expected)
        wanted.emplace_back(nameOf(screen));
    for (const Screen screen : screensInTable())
        tabled.emplace_back(nameOf(screen));
    // Compared as names, so that a failure prints readable text. The order is free, but a screen
    // tabled twice fails as surely as one left out.
    EXPECT_THAT(tabled, UnorderedElementsAreArray(wanted));
    EXPECT_EQ(makeScreen(Screen::None), nullptr);
}

TEST(ScreenManager, ReportsEveryWayOfOpeningAScreenThatHasNoClass)
{
    ScreenManager views([](Screen) -> Ref<ViewBase> { return nullptr; });
    views.show(Screen::BagView);
    views.addPopUp(Screen::ExitBox);
    views.addTopPopUp(Screen::NoticeView);
    views.addNewHelp(Screen::HelpView);
    views.addTalkView(Screen::TalkView);

    EXPECT_THAT(takeFaults(),
        ElementsAre(HasSubstr("BagView"), HasSubstr("ExitBox"), HasSubstr("NoticeView"), HasSubstr("HelpView"),
            HasSubstr("TalkView")));
    // A failed opening must leave no trace, or the manager would count a screen as shown that does
    // not exist.
    for (const Screen screen : {Screen::BagView, Screen::ExitBox, Screen::TalkView})
        EXPECT_FALSE(views.isShown(screen)) << nameOf(screen);
    EXPECT_EQ(views.currentViewClass(), Screen::None);
}

} // namespace
} // namespace vaq::test
