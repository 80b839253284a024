/*
 * Expands the registry Screens.def into a table of names and a list of screens. The enum is made
 * from the same registry, so all three keep one order.
 */
#include "core/Screen.h"

namespace vaq {

const char* nameOf(Screen screen)
{
    // "None" takes index 0, as in the enum; without it every name would be off by one.
    static constexpr const char* kNames[] = {
        "None",
#define VAQ_SCREEN(name, file, group) #name,
#include "core/Screens.def"
#undef VAQ_SCREEN
    };
    // There is no range check, so the argument must be a real enumerator.
    return kNames[static_cast<int>(screen)];
}

const std::vector<Screen>& allScreens()
{
    // None is left out: it is not in the registry.
    static const std::vector<Screen> screens = {
#define VAQ_SCREEN(name, file, group) Screen::name,
#include "core/Screens.def"
#undef VAQ_SCREEN
    };
    return screens;
}

} // namespace vaq
