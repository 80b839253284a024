// What frames cost in the game's own scenes, measured in one booted client.
#pragma once

#include "core/Screen.h"
#include "tools/lab/bench/Measure.h"

namespace vaq::test::bench {

// What opens with no data given: pop-ups, then screens.
inline constexpr Screen kBarePopUps[] = {Screen::NoticeView, Screen::VipDetailBox, Screen::SettingsView,
    Screen::LoginAwardView, Screen::AddHornBox, Screen::Recharge};
inline constexpr Screen kBareScreens[] = {Screen::MessageView, Screen::ChatRoom, Screen::HeroList, Screen::BagView,
    Screen::ShopView, Screen::VipView, Screen::AchieveView, Screen::ActivityView, Screen::ArenaView,
    Screen::RoleInfoView, Screen::KiMain, Screen::JobView, Screen::RareBook};

// Four monsters, for a fight of some length.
inline constexpr const char* kFoes = "700112,700212,700412,700312";

// frame_over_floor, logic_ms_p99, open_ms_max, list_5000_over_50, idle_frames.
void measureScenes(Figures& report, bool quick);

} // namespace vaq::test::bench
