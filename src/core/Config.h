// Settings with their compiled-in defaults. The edition's application object overwrites some before start.
#pragma once

#include "core/DefaultController.h"

#include <array>
#include <string>

namespace vaq {

class Config {
public:
    struct TextStyle {
        std::string font;
        double size;
        uint32_t color;
    };

    /// The displayed version.
    static inline std::string version = "v0.9.6";

    // Servers.
    static inline std::string url; ///< the game server; entering a zone replaces it
    static const std::string& serviceListUrl() { return serviceListUrl_; }
    /// Also sets `serviceListUrlDomain`.
    static void setServiceListUrl(const std::string& address);
    static inline std::string serviceListUrlDomain;
    static inline std::string serviceListUrlIP;
    static inline std::string serviceListUrlParam;
    /// Switches the zone list between its address and its name; nothing without `serviceListUrlIP`.
    static void isIPConnectMode(bool isIP = true);
    static constexpr int reconnectMaxCount = 3;
    static inline int serverZoneOutTime = 2; ///< seconds
    static inline int outTime = 5; ///< seconds

    // Pictures and text.
    static constexpr int kAtfAll = 0;
    static constexpr int kAtfEtc = 1;
    static constexpr int kAtfPvrtc = 2;
    static inline bool usePng = false;
    static inline int atfType = kAtfAll;
    static constexpr int GameWidth = 768;
    static constexpr int GameHeight = 1024;
    static constexpr double maxHeight = 1308;
    static constexpr double bottomOffsetH = 17;
    static inline const std::string fontName = "PSL-Kittithada";
    static inline const TextStyle format{fontName, 30, 0x000000};
    /// Whether PNG pictures under assets/ come from the expansion folder, `OBBPath`.
    static inline bool isOBB = false;
    static inline std::string OBBPath;

    // Guides and unlocks.
    static inline bool enableModuleUnlock = false;
    static inline bool enableSoftGuide = true;
    static inline bool enableHardGuide = false;
    static inline bool enableGuideDebug = false;
    static inline bool skipHardGuide = true;
    static inline bool skipFight = false;
    static inline bool skipFightDemo = false;
    static inline bool enableSoftGuideReset = false;

    // The opening of the story.
    static constexpr int firstFightTaskID = 900001;
    static constexpr int secondJoinTaskID = 900002;
    static constexpr int secondJoinHeroID = 600000;
    static constexpr int secondJoinHeroTalkID = 26;
    static constexpr int thirdJoinHeroTaskID = 900026;
    static constexpr std::array<int, 3> thirdJoinHeros{600005, 600006, 600008};
    static constexpr int advRoundIdToResetStory = 801002;

    // Keys of the local store; "1" means off.
    static constexpr const char* SETTINGS_BG_MUSIC = "bg_music";
    static constexpr const char* SETTINGS_SOUND_EFFECT = "sound_effect";

    // The platform.
    static inline bool isAppRecharge = false;
    static inline int iOSPlatformID = 1;
    static inline int app_id_pt_ios = 2781;
    static inline int app_id_pt_android = 2784;
    static inline std::string app_key_pt_ios;
    static inline std::string app_key_pt_android;
    static int app_id();
    static const std::string& app_key();
    /// Accounts, payments and statistics.
    static inline Ref<DefaultController> controller = make<DefaultController>();

private:
    static inline std::string serviceListUrl_;
};

struct VersionConfig {
    /// Whether the lobby's menu offers the tournament.
    static inline bool isContendOpen = true;
};

} // namespace vaq
