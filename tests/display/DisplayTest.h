// What the display tests share: a driver, a log of what happened, and coloured boxes.
#pragma once

#include "display/Quad.h"
#include "display/Stage.h"
#include "tests/support/Driver.h"

#include <gmock/gmock.h>

namespace vaq::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DisplayTest : public testing::Test {
protected:
    ~DisplayTest() override { stage.removeChildren(); }

    template <class T = Quad, class... Args>
    static Ref<T> place(Sprite& parent, Point at, Args&&... args)
    {
        const auto node = parent.add<T>(std::forward<Args>(args)...);
        node->setPosition(at);
        return node;
    }

    // Logs the node's touches, without the moves, and its taps.
    void watch(const Ref<Node>& node, const std::string& name)
    {
        node->setName(name);
        node->touched.connect(&owner, [this, name](TouchEvent& event) {
            if (!event.moved())
                log.push_back(name + (event.began() ? " began" : event.ended() ? " ended" : " cancelled"));
        });
        node->tapped.connect(&owner, note(name + " tapped"));
    }
    Callback note(const std::string& line)
    {
        return [this, line] { log.push_back(line); };
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    Driver driver{400, 400};
    Stage& stage = Stage::instance();
    Object owner;
    std::vector<std::string> log;
};

} // namespace vaq::test
