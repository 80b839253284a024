// Which lockable features the player has, the controls that open them, and the flows that announce a feature
// when the main character reaches its level.
#pragma once

#include "core/Parser.h"
#include "display/Node.h"

#include <set>

namespace vaq {

struct UnlockType {
    static constexpr const char* kMarket = "1";
    static constexpr const char* kKi = "2";
    static constexpr const char* kEquipment = "3";
    static constexpr const char* kDiceBoard = "7";
    static constexpr const char* kJobs = "8";
    static constexpr const char* kArena = "9";
    static constexpr const char* kRoundReset = "100";
};

class ViewUnlockManager : public Object {
public:
    static constexpr int ROLE_LEVEL_UNLOCK_MARKET = 2;
    static constexpr int ROLE_LEVEL_UNLOCK_EQUIP = 5;
    static constexpr int ROLE_LEVEL_UNLOCK_EXP = 8;
    static constexpr int ROLE_LEVEL_UNLOCK_PULSE = 12;
    static constexpr int ROLE_LEVEL_UNLOCK_MEET = 18;
    static constexpr int ROLE_LEVEL_UNLOCK_ARENA = 22;

    static constexpr const char* ACTIVITY_PAGE_COINT_TREE = "3";
    static constexpr const char* ACTIVITY_PAGE_WINE = "5";
    static constexpr const char* ACTIVITY_PAGE_WISH = "10";
    static constexpr const char* ACTIVITY_PAGE_GODDESS = "11";
    static constexpr int ROLE_LEVEL_UNLOCK_ACTIVITY_WINE = 10;
    static constexpr int ROLE_LEVEL_UNLOCK_ACTIVITY_COIN_TREE = 20;
    static constexpr int ROLE_LEVEL_UNLOCK_ACTIVITY_GODDESS = 30;
    static constexpr int ROLE_LEVEL_UNLOCK_ACTIVITY_WISH = 35;

    static ViewUnlockManager& instance();

    /// The lobby is to scroll its menu as Global::tabScrollTop says.
    Signal<> resetTabRequested;

    /// Takes the unlocked types from record 1701, when the reply has one.
    void init(const MsgTable& msg);
    /// Without telling the server.
    void unlockViewByType(const std::string& type);
    /// Tells the server, unless the type was unlocked already.
    void unlockView(const std::string& type);
    bool isViewUnlock(const std::string& type) const { return unlocked_.contains(type); }
    /// A locked button is grey; with `isLocked` it still takes touches, so that its screen can name the level.
    void registerView(const std::string& type, const Ref<Node>& view, bool isLocked = true, bool isHidden = false);
    /// Unlocks the feature that a guide series introduces.
    void unlockByGuideStep(int sectionID);
    /// At login: what the player's level has reached is open, and its guide is over.
    void unlockUpToLevel(int level);

    void unlockActivity(const std::string& index) { activities_.insert(index); }
    bool isActivityUnlock(const std::string& index) const { return activities_.contains(index); }
    /// Offers to open that page of the events hall.
    void gotoActivity(const std::string& page);

    /// After a won campaign fight. A flow runs only when the new level is exactly its own.
    void unlockByRoleLevel();
    /// The guide to filling the line-up.
    void addHeroToFight();
    /// The guide to the campaign's difficulties.
    void switchAdvDifficulty(Callback callback);

private:
    struct Flow;
    struct Control {
        Ref<Node> view;
        bool isLocked;
        bool isHidden;
    };

    static const std::vector<Flow>& levelFlows();
    void applyLock(const std::string& type, const Control& control);
    void startFlow(const Flow& flow);
    void announce(const Flow& flow, const MsgTable& reply);
    static void openSeries(int firstStep, const Reply& whenRecorded);

    std::set<std::string> unlocked_;
    std::set<std::string> activities_;
    std::map<std::string, Control> controls_;
    int64_t playerId_ = 0;
};

} // namespace vaq
