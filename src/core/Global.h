// The login state, run flags, display layers and long-lived managers that every part of the client reads.
// A manager is defined beside its class, in the layer that owns it.
#pragma once

#include "core/ViewManager.h"

#include <cstdint>
#include <string>

namespace vaq {

class FilterManager;
class GameSoundManager;
class NativeDisplayManger;
class Player;
class ResourceManager;
class SkinManager;
class Sprite;

class Global {
public:
    /// The values of `isInit`.
    static constexpr int kNoRole = 0;
    static constexpr int kBeforeFirstFight = 1;
    static constexpr int kPlaying = 2;

    // The five layers, bottom to top.
    static inline Ref<Sprite> scene;
    static inline Ref<Sprite> alertContainer;
    static inline Ref<Sprite> helpContainer;
    static inline Ref<Sprite> talkContainer;
    static inline Ref<Sprite> topContainer;
    /// The lobby frame; null until it is first asked for.
    static inline Ref<ViewBase> lobby;

    static inline int64_t playerID = 10000008;
    static inline std::string session;
    /// The game server's own number of the zone logged in to, from the login reply; 0 when it gave none.
    static inline int zone = 0;
    static inline int isInit = kPlaying;
    static inline bool isInGame = false;
    static inline bool isServerClosed = false;
    static inline bool isAppStore = false;
    static inline int isTodayReceived = 0;
    /// The role level at login.
    static inline int playerLevel = 0;
    static inline bool isIOS = false;
    static inline bool isDebug = false;
    static inline bool isHardGuiding = false;
    static inline bool isRoleLevelUp = false;
    static inline bool isHeroFullExp = false;
    static inline bool isFullExpHuanR = false;
    static inline bool hasSecondJoinHero = true;
    static inline bool hasThirdJoinHero = false;
    static inline bool tabScrollTop = true;

    // Set by Game before anything is shown.
    static inline Ref<ViewManager> viewManager;
    static inline Ref<SkinManager> skinManager;

    static Ref<FilterManager> filterManager;
    static Ref<ResourceManager> resourceManager;
    static Ref<GameSoundManager> soundManager;
    static Ref<NativeDisplayManger> nativeManager;
    static Ref<Player> player;
};

} // namespace vaq
