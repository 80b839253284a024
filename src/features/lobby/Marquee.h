// The news ticker at the top of the lobby: one text after another, from right to left.
#pragma once

#include "display/Sprite.h"

#include <deque>

namespace vaq {

class TextField;

class Marquee : public Sprite {
public:
    Marquee();

    static void addMsg(const std::string& text) { queue_.push_back(text); }
    void play() { enterFrame.connect(this, &Marquee::step); }

private:
    void step();
    void takeNext();

    static inline std::deque<std::string> queue_;
    Ref<TextField> field_;
};

} // namespace vaq
