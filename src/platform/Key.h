// The keys, and key combinations, that edit a line of text.
#pragma once

namespace vaq {

enum class Key { Left, Right, Home, End, Backspace, Delete, Enter, Copy, Paste };

} // namespace vaq
