// The one table from a screen's enumerator to its class.
#pragma once

#include "base/Ref.h"
#include "core/Screen.h"

#include <vector>

namespace vaq {

class ViewBase;

/// A new instance of the screen's class; null only for a value that names no screen class (None).
Ref<ViewBase> makeScreen(Screen screen);
/// The screens that the table has a class for, in its order.
std::vector<Screen> screensInTable();

} // namespace vaq
