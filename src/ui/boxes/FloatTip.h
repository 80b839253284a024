// The one toast: fades in, stays a while and fades out. A new one replaces the text and starts again.
#pragma once

#include "display/Sprite.h"

namespace vaq {

class Scale9Image;
class TextField;

class FloatTip : public Sprite {
public:
    FloatTip();

    static const Ref<FloatTip>& getInstance();
    /// `delayTime` is how long it stays, in seconds.
    static void show(const Ref<Sprite>& container, const std::string& msg, double delayTime);

private:
    void start(const std::string& msg, double delayTime);
    void fadeOut(double delayTime);

    Ref<Sprite> inner_;
    Ref<Scale9Image> plate_;
    Ref<TextField> message_;
};

} // namespace vaq
