// The comic that a new player sees: five pictures, the prologue's battle, and a sixth. Each touch turns a page.
#pragma once

#include "display/Sprite.h"

namespace vaq {

class Picture;

class TalkCartoon : public Sprite {
public:
    TalkCartoon();

    static const Ref<TalkCartoon>& instance();
    /// Goes on where it stood; a finished comic starts anew. `next` runs at its end.
    static void show(Callback next = {});
    static void hide();

private:
    void start();
    void startPrologue();
    void warEndCall();
    void turnPage();

    Ref<Picture> picture_;
    Callback next_;
    size_t index_ = 0;
    bool isFighting_ = false;
};

} // namespace vaq
