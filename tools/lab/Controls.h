// The controls on show, as the tour writes them down at a picture and compares them with those of a window that
// changed its size: a screen shown after a resize must have its controls where the same screen built at that size has
// them, and as much within reach.
#pragma once

#include "display/Geometry.h"

#include <string>
#include <vector>

namespace vaq::test {

struct Control {
    std::string path; ///< its class and its names from the stage down
    Rect area; ///< on the stage, in pixels, with the lists that hold it at their start
    bool isReachable; ///< a tap would reach it, perhaps after dragging the list that holds it

    bool operator==(const Control&) const = default;
};

/// Every control on show: a shown node that listens to touches, in drawing order.
std::vector<Control> controlsOnShow();

/// One line for each shot: its name, then its controls.
void writeControls(const std::string& file, const std::vector<std::pair<std::string, std::vector<Control>>>& shots);
std::vector<std::pair<std::string, std::vector<Control>>> readControls(const std::string& file);

/// What differs, a line for each of the first few controls that do: empty when they are alike.
std::vector<std::string> differences(const std::vector<Control>& shown, const std::vector<Control>& expected);

} // namespace vaq::test
