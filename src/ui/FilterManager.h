// Shows what is locked, used up or not affordable without colour.
#pragma once

#include "display/Node.h"

namespace vaq {

class FilterManager : public Object {
public:
    /// Until then makeGrey does nothing.
    void init() { grey_ = Filter::Grey; }

    void makeGrey(const Ref<Node>& displayObject) const { displayObject->setFilter(grey_); }
    void clearFilter(const Ref<Node>& displayObject) const { displayObject->setFilter(Filter::None); }
    void setGrey(const Ref<Node>& displayObject, bool isGrey) const
    {
        displayObject->setFilter(isGrey ? grey_ : Filter::None);
    }
    /// This edition has no glow.
    void makeGlow(const Ref<Node>&) const {}

private:
    Filter grey_ = Filter::None;
};

} // namespace vaq
