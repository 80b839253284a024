// Listens for taps that are guarded against repeats.
#pragma once

#include "core/TapTests.h"
#include "display/Node.h"

namespace vaq {

/// Runs a method of `owner`, or a lambda, for each tap on `node` that CheckClick counts. A tap counts once, so of
/// nested nodes only the innermost acts on it.
template <class T, class F>
void onClick(const Ref<Node>& node, T* owner, F action)
{
    node->touched.connect(owner, [owner, action](TouchEvent& event) mutable {
        if (CheckClick::isClick(event))
            detail::callOn(action, owner);
    });
}

} // namespace vaq
