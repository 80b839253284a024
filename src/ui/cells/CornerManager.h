// The two texts that stand in a cell's corner. Each takes a number or a text.
#pragma once

#include "base/Value.h"

namespace vaq {

struct CornerManager {
    static std::string num(const Value& s) { return "X" + s.toText(); }
    static std::string lv(const Value& s) { return "Lv" + s.toText(); }
};

} // namespace vaq
