// The generic shell of the application. It lives on the overlay above the stage; once there, it sets the client's
// services up, has Main made, and from then on follows the application's life events.
#pragma once

#include "display/Sprite.h"
#include "platform/Application.h"

namespace vaq {

class Game : public Sprite {
public:
    bool isAppForeground = true;

protected:
    Game();

    virtual void onAddedToStage();
    virtual void onDeactivate();

private:
    void onActivate();
    void onThrottle(ThrottleState state);
};

} // namespace vaq
