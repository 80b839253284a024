/*
 * Turns the screen into comparable lists: partsOnShow() takes the shown nodes in order,
 * writeShots() and readShots() carry named lists of them through a tab-separated file, and
 * differences() sets one list against another. Places are taken with lists unscrolled and compared
 * with a tolerance, so scrolling and rounding do not count as a change. Parts are matched by their
 * position, so the order of the nodes is part of what is compared.
 */
#include "tools/lab/ShownParts.h"

#include "base/Text.h"
#include "display/Scroller.h"
#include "platform/Files.h"
#include "tests/support/ScreenQuery.h"

#include <cmath>
#include <fmt/format.h>

namespace vaq::test {
namespace {
// Pixels by which two places may differ and still be one: what rounding leaves after a fitting is put back.
constexpr double kSamePlace = 0.5;
constexpr size_t kMostDifferences = 6;
constexpr const char* kShotMark = "shot";

bool isReachable(const Ref<Node>& node)
{
    const auto scroller = scrollerHiding(node);
    return touchPoint(scroller ? Ref<Node>(scroller) : node).has_value();
}

bool isInList(const Ref<Node>& node)
{
    // Starts at the parent, so a list that stands in no other list is not in a list itself and
    // stays among the parts.
    for (const Sprite* above = node->parent(); above; above = above->parent()) {
        if (dynamic_cast<const Scroller*>(above))
            return true;
    }
    return false;
}

// Where it lies with every list that holds it scrolled to its start: how far the player scrolled a list is no part of
// the layout, and a list that a resize has made shorter or taller stops elsewhere.
Rect placeInLists(const Ref<Node>& node)
{
    Rect area = node->stageBounds();
    for (Sprite* above = node->parent(); above; above = above->parent()) {
        if (const auto list = Ref<Node>(above).as<Scroller>()) {
            // The difference of two stage points leaves only the scroll, in stage pixels: a list
            // scrolled by 40 and drawn at twice its size adds 80. Nested lists each add their own.
            const Point start = list->localToStage(list->scroll()) - list->localToStage({});
            area.x += start.x;
            area.y += start.y;
        }
    }
    return area;
}

bool isSamePlace(const Rect& one, const Rect& other)
{
    return std::abs(one.x - other.x) <= kSamePlace && std::abs(one.y - other.y) <= kSamePlace
        && std::abs(one.width - other.width) <= kSamePlace && std::abs(one.height - other.height) <= kSamePlace;
}

std::string describe(const ShownPart& part)
{
    const std::string place =
        fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", part.area.x, part.area.y, part.area.width, part.area.height);
    if (!part.isControl)
        return place;
    return place + (part.isReachable ? ", within reach" : ", out of reach");
}
} // namespace

std::vector<ShownPart> partsOnShow()
{
    std::vector<ShownPart> parts;
    for (const Ref<Node>& node : shownNodes()) {
        const bool isControl = node->hasTouchListeners();
        if (isControl || !isInList(node)) {
            // Reach is looked up for controls only and is false for the rest, so differences() can
            // find it changed only where a control is involved.
            parts.push_back({className(typeid(*node.get())) + " " + node->path(), placeInLists(node), isControl,
                isControl && isReachable(node)});
        }
    }
    return parts;
}

void writeShots(const std::string& file, const Shots& shots)
{
    std::string text;
    for (const auto& [shot, parts] : shots) {
        text += fmt::format("{}\t{}\n", kShotMark, shot);
        for (const ShownPart& part : parts) {
            const Rect& area = part.area;
            // Three decimals lose far less than kSamePlace allows. The flags are written as 1 or
            // 0, which readShots() tests for.
            text += fmt::format("{}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\t{:d}\t{:d}\n", part.path, area.x, area.y,
                area.width, area.height, part.isControl, part.isReachable);
        }
    }
    if (!Files::replace(file, text))
        throw std::runtime_error("cannot write " + file);
}

Shots readShots(const std::string& file)
{
    const auto text = Files::readPath(file);
    if (!text)
        throw std::runtime_error("cannot read " + file);
    Shots shots;
    for (const std::string& line : split(*text, "\n")) {
        const auto fields = split(line, "\t");
        // The count of fields tells a shot's line from a part's. Lines with another count, such as
        // an empty one, are passed over, and so are parts before the first shot.
        if (fields.size() == 2 && fields[0] == kShotMark) {
            shots.emplace_back(fields[1], std::vector<ShownPart>{});
        } else if (fields.size() == 7 && !shots.empty()) {
            shots.back().second.push_back(
                {fields[0], {std::stod(fields[1]), std::stod(fields[2]), std::stod(fields[3]), std::stod(fields[4])},
                    fields[5] == "1", fields[6] == "1"});
        }
    }
    return shots;
}

std::vector<std::string> differences(const std::vector<ShownPart>& shown, const std::vector<ShownPart>& expected)
{
    std::vector<std::string> lines;
    const auto note = [&](std::string line) {
        if (lines.size() < kMostDifferences)
            lines.push_back(std::move(line));
    };
    // Runs to the end of the longer list. With A, B shown and A, B, C, D expected, C and D are
    // each noted as missing; with A, C shown and A, B, C expected, one line tells of C in place of
    // B and the loop ends.
    for (size_t i = 0; i < std::max(shown.size(), expected.size()); ++i) {
        if (i >= shown.size()) {
            note(fmt::format("{} is missing; built at this size: {}", expected[i].path, describe(expected[i])));
        } else if (i >= expected.size() || shown[i].path != expected[i].path) {
            const std::string instead = i < expected.size() ? " in place of " + expected[i].path : "";
            note(fmt::format("{} ({}) is on show{}; built at this size, the screen shows other parts from here",
                shown[i].path, describe(shown[i]), instead));
            break; // the rest would only repeat the shift
        } else if (!isSamePlace(shown[i].area, expected[i].area) || shown[i].isReachable != expected[i].isReachable) {
            note(fmt::format(
                "{} at {}; built at this size: {}", shown[i].path, describe(shown[i]), describe(expected[i])));
        }
    }
    return lines;
}

} // namespace vaq::test
