#include "app/ScreenTable.h"

#include "features/lobby/Lobby.h"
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
    VAQ_BUILT(DropPanel),
    VAQ_BUILT(GetView),
    VAQ_BUILT(HardGuideView),
    VAQ_BUILT(HelpView),
    VAQ_BUILT(IconDetail),
    {Screen::Lobby, []() -> Ref<ViewBase> { return Lobby::instance(); }},
    VAQ_BUILT(RateCost),
    VAQ_BUILT(RetryPanel),
    VAQ_BUILT(ShowGetView),
    VAQ_BUILT(TalkView),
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
