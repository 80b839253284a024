// Refills of stamina, energy and arena challenges: their prices, how many are left today, the prompts and the purchase.
#pragma once

#include "base/Ref.h"
#include "base/Value.h"

namespace vaq {

class FightCountManager : public Object {
public:
    /// The kinds of refill, as the server numbers them.
    static constexpr int kStamina = 1;
    static constexpr int kEnergy = 2;
    static constexpr int kChallenges = 3;

    static FightCountManager& Instance();

    // The gold price of one refill.
    double fullPriceSp = 0;
    double fullPriceEp = 0;
    double fullPriceAp = 0;
    // The refills left today.
    int spRecCount = 0;
    int epRecCount = 0;
    int apRecCount = 0;

    /// From the login's price record; a missing or zero price leaves the one before.
    void initPrice(const Value& record);
    /// From a `daily` object; null changes nothing.
    void refreshCount(const Value& daily);

    // The prompts. The callback runs after a refill was bought; `isAdd` leaves out the words about having run out.
    void notEnoughSp(Callback changeCallback = {});
    void notEnoughEp(Callback changeCallback = {}, bool isAdd = false);
    void notEnoughAp(Callback changeCallback = {}, bool isAdd = false);

    /// Tells what a refilling prop of the bag did.
    void fullSucessByIncome(const std::string& typeStr, int canUse, int isFull, const Value& obj);
    /// Takes the new counts and tells how many refills of that kind are left.
    void fullSucessByType(int type, const Value& obj);

private:
    void prompt(int kind, const std::string& lead, Callback changeCallback);
    void buy();
    void onBought(int kind, const std::string& reply);

    // Of the latest prompt.
    int kind_ = 0;
    Callback changeCallback_;
};

} // namespace vaq
