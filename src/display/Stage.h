// The root of the display list, as large as the window in pixels. It runs the animations, sends the per-frame event,
// routes touches and draws. It is never laid out smaller than the window's minimum: a window below it on either side
// shows the stage of the minimum, scaled down to fit and centred, and touches go where it is drawn.
#pragma once

#include "display/Sprite.h"
#include "display/TouchRouter.h"
#include "platform/Bitmap.h"

#include <cstdint>

namespace vaq {

class Stage : public Sprite {
public:
    static constexpr int kFramesPerSecond = 30;

    static Stage& instance();

    Signal<> resized;
    // A touch ended anywhere. Comes before the touched node hears of the end, so that a listener which closes every
    // floating panel does not close the one that this very tap opens.
    Signal<> clicked;

    // Lies above the stage and takes touches first: start pictures, the debug console.
    Sprite& overlay() { return *overlay_; }
    // The nameless container of the stage and the overlay. It holds the scale from the stage to the window.
    Sprite& screen() { return *screen_; }

    // While stopped, animations stand still, and neither per-frame events nor touches are sent.
    void start();
    void stop();
    bool isStarted() const { return started_; }

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.mapRect(area_); }
    Node* hitTest(Point local) override;
    // What a touch at this point would begin on.
    Ref<Node> nodeAt(Point point);

    // The rest is for the main loop and the test driver. Points are the window's pixels.
    void resize(int width, int height);
    PixelSize windowSize() const { return window_; }
    void touch(int id, TouchPhase phase, Point position);
    // Positive notches scroll towards the end.
    void wheel(Point position, double notches);
    // Catches up with the clock: tweens, then the per-frame event and clips for each frame that is due.
    void update();
    std::int64_t nextFrameTime() const;
    static bool needsDrawing() { return changed_; }
    // Draws a frame into the window, or into the picture that is being taken.
    void render();
    int framesDrawn() const { return framesDrawn_; }
    static void requestRedraw() { changed_ = true; }

private:
    Stage();
    void sendFrameEvent();

    static inline bool changed_ = true;
    Ref<Sprite> screen_;
    Ref<Sprite> overlay_;
    Rect area_{0, 0, 768, 1024};
    PixelSize window_{768, 1024};
    TouchRouter touches_;
    std::int64_t updatedAt_ = 0;
    int framesDrawn_ = 0;
    bool started_ = true;
};

} // namespace vaq
