/*
 * Finds the texts for ki by small numbers: the index of a hole, a colour, or the sum of two
 * colours. The key tables hold language keys, which are looked up at each call, and the results of
 * composing come from the first-level ki in `ManagerProp`.
 */
#include "data/KiManager.h"

#include "base/Text.h"
#include "core/Lang.h"
#include "data/Entries.h"
#include "data/manager/ManagerProp.h"

#include <map>

namespace vaq {
namespace {

using Keys = std::map<int, const char*>;

const Keys kHoleNames{{0, "functions.ki.KiManager_13"}, {1, "functions.ki.KiManager_14"},
    {2, "functions.ki.KiManager_15"}, {3, "functions.ki.KiManager_16"}, {4, "functions.ki.KiManager_17"},
    {5, "functions.ki.KiManager_18"}, {6, "functions.ki.KiManager_19"}, {7, "functions.ki.KiManager_20"}};

const Keys kComposeTexts{{2, "functions.ki.KiManager_12"}, {3, "functions.ki.KiManager_10"},
    {4, "functions.ki.KiManager_11"}, {5, "functions.ki.KiManager_9"}, {6, "functions.ki.KiManager_8"}};

const Keys kColorNames{{0, "functions.ki.KiManager_1"}, {1, "functions.ki.KiManager_6"},
    {2, "functions.ki.KiManager_5"}, {3, "functions.ki.KiManager_4"}, {5, "functions.ki.KiManager_3"},
    {6, "functions.ki.KiManager_2"}};

std::string textOf(const Keys& keys, int number)
{
    // Tested first because `at` would throw for a number without a key.
    return keys.contains(number) ? getLang(keys.at(number)) : std::string();
}

} // namespace

std::string KiManager::getKiIds(std::string_view kiText)
{
    std::vector<std::string> ids;
    // An entry without a second field adds an empty id and so keeps its place in the list.
    for (const Entry& hole : entriesOf(kiText))
        ids.push_back(hole.text(1));
    return join(ids, ",");
}

std::string KiManager::getName(int index)
{
    return textOf(kHoleNames, index);
}

std::string KiManager::getComposeString(int colorA, int colorB)
{
    // Only the sum counts, so the two colours may come in either order.
    return textOf(kComposeTexts, colorA + colorB);
}

std::string KiManager::getComposeResult(int colorA, int colorB)
{
    // Equal colours keep their colour, 2 and 2 giving 2; different ones add up, 1 and 2 giving 3.
    // Colour 0 then joins the list for a sum of 3, 5 or 6.
    std::vector<int> colors{colorA == colorB ? colorA : colorA + colorB};
    if (colorA != colorB && (colors[0] == 3 || colors[0] == 5 || colors[0] == 6))
        colors.push_back(0); // a mix may also lose its colour
    std::vector<std::string> results;
    for (const int color : colors) {
        for (const auto& ki : ManagerProp::kiColorOneTable.at(color))
            results.push_back(ki->name + ki->getAdditional());
    }
    return join(results, getLang("functions.ki.KiManager_7"));
}

std::string KiManager::getColorById(int color)
{
    // A colour without a name, such as 4, gets a general text instead of the empty one from
    // `textOf`.
    return kColorNames.contains(color) ? textOf(kColorNames, color) : getLang("functions.ki.KiManager_0");
}

} // namespace vaq
