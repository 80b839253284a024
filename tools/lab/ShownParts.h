// What is on show, as the tour writes it down at a picture and compares it with what a window that changed its size
// shows: a screen shown after a resize must have its parts where the same screen built at that size has them, and its
// controls as much within reach.
#pragma once

#include "display/Geometry.h"

#include <string>
#include <vector>

namespace vaq::test {

struct ShownPart {
    std::string path; ///< its class and its names from the stage down
    Rect area; ///< on the stage, in pixels, with the lists that hold it at their start
    bool isControl; ///< it listens to touches
    bool isReachable; ///< a control that a tap would reach, perhaps after dragging the list that holds it

    bool operator==(const ShownPart&) const = default;
};

using Shots = std::vector<std::pair<std::string, std::vector<ShownPart>>>;

/// Every shown node in drawing order, but for the parts of a list's rows that do not listen to touches: a list may
/// hold rows out of view or not, as it was built taller or shorter, and a row's own layout is no part of fitting.
std::vector<ShownPart> partsOnShow();

/// A line for each shot, its name, then one for each of its parts.
void writeShots(const std::string& file, const Shots& shots);
Shots readShots(const std::string& file);

/// What differs, a line for each of the first few parts that do: empty when they are alike.
std::vector<std::string> differences(const std::vector<ShownPart>& shown, const std::vector<ShownPart>& expected);

} // namespace vaq::test
