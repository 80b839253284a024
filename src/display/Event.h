// A named event that bubbles from a node up through its containers. Derive from it to carry data.
#pragma once

#include "base/Ref.h"

#include <string>

namespace vaq {

class Node;

struct Event {
    explicit Event(std::string eventType);
    virtual ~Event();

    std::string type;
    Ref<Node> target; // the node that dispatched it
    bool stopped = false; // set by a listener: nobody else sees it
};

} // namespace vaq
