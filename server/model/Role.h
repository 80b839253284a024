// The player's main character: name, level, money, the meters that recover, VIP level, unlocks and guides.
// Like the model's other classes it is a view of the call's state: make one wherever it is needed.
#pragma once

#include "server/Call.h"

namespace vaq::server {

constexpr int kNotEnoughGold = 205;
constexpr int kNotEnoughCoins = 206;

/// Cash is gold, the premium currency; cards recruit heroes.
enum class Currency { Coin, Cash, Card, Dice, RedDice };
/// Challenges come back at midnight, the others one by one.
enum class Meter { Stamina, Energy, Challenges, Horns };

class Role {
public:
    /// The values of `initState`.
    static constexpr int kUnnamed = 0;
    static constexpr int kBeforeFirstFight = 1;
    static constexpr int kPlaying = 2;

    explicit Role(Call& call);

    std::string name() const { return state_["name"].toText(); }
    std::string avatar() const;
    void setIdentity(const std::string& name, const std::string& avatar);
    int initState() const { return state_["initState"].toInt(); }
    /// Never goes back.
    void reachInitState(int state);

    int level() const;
    int exp() const { return state_["exp"].toInt(); }
    /// The level's row of the table `rolelevel`.
    const Value& levelRow() const;
    /// What is missing to the next level; 0 at the top.
    int expToNextLevel() const;
    /// Answers the levels gained. A new level tops the stamina up.
    int addExp(int amount);

    int64_t amount(Currency currency) const;
    void give(Currency currency, int64_t amount);
    /// Refuses with 205 for gold, 206 for coins and kNotAllowed for the rest, or with the code given.
    void pay(Currency currency, int64_t price);
    void pay(Currency currency, int64_t price, int refusal);

    /// With all that has recovered until now.
    int amount(Meter meter) const { return gauge(meter).value; }
    int cap(Meter meter) const;
    /// May go beyond the cap.
    void give(Meter meter, int amount);
    void fill(Meter meter);
    void pay(Meter meter, int price, int refusal);
    /// In milliseconds: the length of a period of recovery, and the moment from which the running one counts.
    static int64_t period(Meter meter);
    int64_t recoveringSince(Meter meter) const { return gauge(meter).since; }
    /// Refills that may still be bought or used today.
    int refillsLeft(Meter meter) const;
    /// Fills the meter and counts a refill; the caller has checked that one is left, and takes the price.
    void refill(Meter meter);

    /// The gold recharged in all.
    int64_t cashHistory() const { return state_["cashHistory"].toInt64(); }
    /// Gives the gold and counts it towards the VIP level.
    void recharge(int64_t cash);
    int vipLevel() const { return vipRow()["vipLev"].toInt(); }
    const Value& vipRow() const;
    /// The end of the trial of VIP level 3's battle controls; 0 for none.
    int64_t trialVipEnd() const { return state_["trialVipEnd"].toInt64(); }
    void setTrialVipEnd(int64_t moment) { state_.set("trialVipEnd", moment); }

    /// One is free, one may be bought, and a VIP level gives the rest.
    int practiceRooms() const { return 1 + state_["roomsBought"].toInt() + vipRow()["roomNumInc"].toInt(); }
    bool hasBoughtRoom() const { return state_["roomsBought"].toInt() > 0; }
    void addPracticeRoom() { state_.set("roomsBought", state_["roomsBought"].toInt() + 1); }

    /// Lists of numbers, in the order of their arrival.
    Value unlockedFeatures() const { return Value(state_["unlocks"].items()); }
    Value guideSteps() const { return Value(state_["guides"].items()); }
    /// Each answers false when it was there already.
    bool unlockFeature(int type) { return addOnce("unlocks", type); }
    bool recordGuideStep(int step) { return addOnce("guides", step); }

private:
    struct Gauge {
        int value;
        int64_t since;
    };

    Gauge gauge(Meter meter) const;
    void store(Meter meter, Gauge gauge);
    /// Before a cap rises: the time spent full must not count as recovery.
    void settleMeters();
    const Value& rowOfLevel(int level) const;
    bool addOnce(const char* list, int number);

    Call& call_;
    Value& state_;
};

} // namespace vaq::server
