#include "ui/FilterManager.h"

#include "core/Global.h"

namespace vaq {

// Creates the shared manager, whose grey has no effect before init().
Ref<FilterManager> Global::filterManager = make<FilterManager>();

} // namespace vaq
