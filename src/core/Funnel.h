// The start-up funnel: eight numbered statistics events on a new player's way to the first fight.
#pragma once

namespace vaq {

enum class FunnelStep {
    GameOpened = 1,
    ZoneScreenShown,
    Registered,
    RoleNamed,
    ComicStarted,
    DemoFightStarted,
    ComicEnded,
    FirstFightStarted,
};

const char* funnelEventId(FunnelStep step);
/// Every step is reported as a success but ZoneScreenShown, whose success follows when a zone is entered.
void reportFunnel(FunnelStep step);

} // namespace vaq
