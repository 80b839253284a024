// The logged-in player as the server last sent it (Global::player). Between refreshes it recovers stamina, energy
// and horns, gains levels and sums its equipment by itself. Moments and periods are in milliseconds.
#pragma once

#include "base/Signal.h"
#include "data/player/OwnedItems.h"
#include "data/template/RoleTemplates.h"

#include <map>

namespace vaq {

struct HeroData;

/// An amount of the player's money. Setting it to another amount says so (Player::balanceChanged), so that every
/// figure of it on show follows, whichever reply or screen set it.
class Money {
public:
    Money() = default;
    Money(const Money&) = default;
    Money& operator=(const Money& other) { return *this = other.amount_; }
    Money& operator=(int64_t amount);
    operator int64_t() const { return amount_; }

private:
    int64_t amount_ = 0;
};

class Player : public Object {
public:
    static constexpr const char* kDefaultAvatar = "boy_1.png";

    /// The `daily` of each player record: the refills left today.
    static inline Signal<const Value&> dailyReceived;
    /// The coins or the gold have changed: by a reply, a refresh or the client's own reckoning.
    static inline Signal<> balanceChanged;

    int64_t playerId = 0;
    std::string showId;
    std::string name;
    std::string avatar;
    int level = 1;
    int exp = 0;
    int maxExp = 0; ///< needed for the next level; at the top -1, or 0 straight after reaching it
    Money coin;
    Money cash; ///< gold
    int recruitCard = 0;
    int fightPosition = 0; ///< the line-up slot, 1 to 4; 0 outside it
    int championRoom = 0; ///< practice rooms owned
    int fiveElem = 0;
    int quality = 0;

    int vipLev = 0;
    int cashHistory = 0; ///< the gold recharged in all
    int64_t sfTime = 0; ///< the end of the temporary VIP level 3

    int sp = 0; ///< stamina
    int ep = 0; ///< energy
    int ap = 0; ///< arena challenges
    int horn = 0;
    int maxHorn = 0;
    int64_t lastSpRecover = 0;
    int64_t lastEpRecover = 0;
    int64_t lastHornRecover = 0;
    int64_t recoverSpTime = 0;
    int64_t recoverEpTime = 0;
    int64_t recoverHornTime = 0;

    // From the level's row.
    int hp = 0;
    int atk = 0;
    int def = 0;
    int speed = 0;
    double hitRate = 0;
    double critRate = 0;
    double evadeRate = 0;
    double resistance = 0;

    // What the worn equipment adds.
    int equipedHp = 0;
    int equipedAtk = 0;
    int equipedDef = 0;
    int equipedSpeed = 0;
    double equipedHitRate = 0;
    double equipedCritRate = 0;
    double equipedEvadeRate = 0;
    double equipedResistance = 0;
    /// By `tid`; worn or not, and the placeholders of empty slots.
    std::map<int64_t, Ref<EquipData>> equipments;
    /// Equipment type to the `skillId` text of each worn item, empty ones too.
    Hashtable<int, std::vector<std::string>> skillByEquipType;

    // In hundredths.
    double metalPoint = 0;
    double woodPoint = 0;
    double waterPoint = 0;
    double firePoint = 0;
    double earthPoint = 0;

    int maxProtection = 0;
    int nowProtection = 0; ///< protections of rare books still free
    std::string starInfo;
    int topNum = 0; ///< the arena rank

    // Badges.
    int achievementRewardCount = 0;
    int mailCount = 0;
    int jobCount = 0;
    std::string activCount;

    /// Takes the `info` of the player record.
    void fromJSON(const Value& info);
    /// Where a reply that charged the player tells the balance after it (nowCoin, nowCash), that is the balance.
    void takeBalance(const Value& reply);

    // Each answers whether a whole period has been added.
    bool recoverSp();
    bool recoverEp();
    bool recoverHorn();
    /// False, and nothing is spent, when there are too few.
    bool costHorn(int count);
    /// Answers whether a level was gained; each level gained asks the server for the player record.
    bool addExp(int amount);
    /// Sums the worn equipment, and takes element and quality from the internal.
    void initEquipProperty();

    Ref<RoleLevelTemplate> getCurrentLevel() const;
    Ref<RoleLevelTemplate> getNextLevel() const;
    bool isTemporaryVIP3() const;
    Ref<HeroData> toHeroData() const;

private:
    void takeBaseStats(int maxExpAtTop);
    void wear(const EquipData& item, const EquipmentTemplate& row);
};

} // namespace vaq
