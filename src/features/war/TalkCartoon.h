// The comic that a new player sees: five pictures, the prologue's battle, and a sixth. Each touch turns a page.
#pragma once

#include "display/Sprite.h"
#include "ui/layout/Fitting.h"

namespace vaq {

class Picture;

class TalkCartoon : public Sprite, public Fitted {
public:
    TalkCartoon();

    static const Ref<TalkCartoon>& instance();
    /// Goes on where it stood; a finished comic starts anew. `next` runs at its end.
    static void show(Callback next = {});
    static void hide();
    /// The pictures stand in the middle of the whole stage.
    void onResize(double, double) override;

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
