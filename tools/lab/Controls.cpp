/*
 * Lists the controls on show with their place and reach, writes such lists to a tab-separated text
 * file, reads them back and compares two of them. Places are taken as if no list were scrolled,
 * which lets a list taken from one window be held against another's. The comparison goes by
 * position, so both lists must keep the order in which the shown nodes were walked.
 */
#include "tools/lab/Controls.h"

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

// A node that a list has scrolled out of view is judged by the list itself: if that can be
// touched, a drag can bring the node in.
bool isReachable(const Ref<Node>& node)
{
    const auto scroller = scrollerHiding(node);
    return touchPoint(scroller ? Ref<Node>(scroller) : node).has_value();
}

// Where it lies with every list that holds it scrolled to its start: how far the player scrolled a list is no part of
// the layout, and a list that a resize has made shorter or taller stops elsewhere.
Rect placeInLists(const Ref<Node>& node)
{
    Rect area = node->stageBounds();
    for (Sprite* above = node->parent(); above; above = above->parent()) {
        if (const auto list = Ref<Node>(above).as<Scroller>()) {
            // The difference of two mapped points leaves the scroll in stage pixels, free of the
            // list's own position: a scroll of 100 in a list drawn at half size adds 50. Nested
            // lists each add their own share. The walk starts at the parent, so a list that is
            // itself a control is not moved by its own scroll.
            const Point start = list->localToStage(list->scroll()) - list->localToStage({});
            area.x += start.x;
            area.y += start.y;
        }
    }
    return area;
}

// Each side is compared by itself: 100 and 100.5 are one place, 100 and 100.6 are not.
bool isSamePlace(const Rect& one, const Rect& other)
{
    return std::abs(one.x - other.x) <= kSamePlace && std::abs(one.y - other.y) <= kSamePlace
        && std::abs(one.width - other.width) <= kSamePlace && std::abs(one.height - other.height) <= kSamePlace;
}

std::string describe(const Control& control)
{
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}, {}", control.area.x, control.area.y, control.area.width,
        control.area.height, control.isReachable ? "within reach" : "out of reach");
}
} // namespace

std::vector<Control> controlsOnShow()
{
    std::vector<Control> controls;
    for (const Ref<Node>& node : shownNodes()) {
        if (node->hasTouchListeners())
            controls.push_back(
                {className(typeid(*node.get())) + " " + node->path(), placeInLists(node), isReachable(node)});
    }
    return controls;
}

// Paths and shot names must hold no tab or line break, since readControls splits on both. Three
// decimals lose far less than the tolerance of isSamePlace.
void writeControls(const std::string& file, const std::vector<std::pair<std::string, std::vector<Control>>>& shots)
{
    std::string text;
    for (const auto& [shot, controls] : shots) {
        text += fmt::format("{}\t{}\n", kShotMark, shot);
        for (const Control& control : controls) {
            const Rect& area = control.area;
            text += fmt::format("{}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\t{:d}\n", control.path, area.x, area.y, area.width,
                area.height, control.isReachable);
        }
    }
    if (!Files::replace(file, text))
        throw std::runtime_error("cannot write " + file);
}

// The number of fields tells the lines apart: two open a shot, six add a control to the latest
// one. Other lines are skipped, such as the empty piece after the last line break, and so are
// controls before the first shot. A place that is no number makes std::stod throw.
std::vector<std::pair<std::string, std::vector<Control>>> readControls(const std::string& file)
{
    const auto text = Files::readPath(file);
    if (!text)
        throw std::runtime_error("cannot read " + file);
    std::vector<std::pair<std::string, std::vector<Control>>> shots;
    for (const std::string& line : split(*text, "\n")) {
        const auto fields = split(line, "\t");
        if (fields.size() == 2 && fields[0] == kShotMark) {
            shots.emplace_back(fields[1], std::vector<Control>{});
        } else if (fields.size() == 6 && !shots.empty()) {
            shots.back().second.push_back(
                {fields[0], {std::stod(fields[1]), std::stod(fields[2]), std::stod(fields[3]), std::stod(fields[4])},
                    fields[5] == "1"});
        }
    }
    return shots;
}

// With A, C shown and A, B, C expected, the second place has C against B: one line is noted and
// the walk ends. Controls count as missing only when all those shown match the expected paths from
// the start, and then each gets a line up to the limit.
std::vector<std::string> differences(const std::vector<Control>& shown, const std::vector<Control>& expected)
{
    std::vector<std::string> lines;
    const auto note = [&](std::string line) {
        if (lines.size() < kMostDifferences)
            lines.push_back(std::move(line));
    };
    for (size_t i = 0; i < std::max(shown.size(), expected.size()); ++i) {
        if (i >= shown.size()) {
            note(fmt::format("{} is missing; built at this size: {}", expected[i].path, describe(expected[i])));
        } else if (i >= expected.size() || shown[i].path != expected[i].path) {
            note(fmt::format(
                "{} is one more than built at this size ({}), or in another order", shown[i].path, describe(shown[i])));
            break; // the rest would only repeat the shift
        } else if (!isSamePlace(shown[i].area, expected[i].area) || shown[i].isReachable != expected[i].isReachable) {
            note(fmt::format(
                "{} at {}; built at this size: {}", shown[i].path, describe(shown[i]), describe(expected[i])));
        }
    }
    return lines;
}

} // namespace vaq::test
