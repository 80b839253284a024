// Hides small floating panels, such as help texts, on any tap.
#pragma once

#include "display/Node.h"

namespace vaq {

class FloatControl {
public:
    static void init();
    static void addFloat(const Ref<Node>& panel);
    /// For the tap on a panel's own button: shows the panel, unless that same tap has just hidden it.
    static void toggle(const Ref<Node>& panel);
};

} // namespace vaq
