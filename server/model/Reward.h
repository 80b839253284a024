// Reward texts ("coin#100;obj#202000#2;hero#600005#1"), and giving them to the player.
#pragma once

#include "server/Call.h"

namespace vaq::server {

struct Reward {
    struct Item {
        int id = 0;
        int num = 0;
    };

    /// By type: coin, cash, card, dice, reddice, sp, horn, exp, c_exp, c_job.
    std::map<std::string, int> amounts;
    std::vector<Item> items;

    /// Throws on an entry of an unknown type, at which the client would stop reading.
    explicit Reward(const std::string& text);
    int amount(const std::string& type) const;
};

struct Granted {
    int levelsGained = 0;
    /// A record 1103 for each hero of the reward; its `cardInc` are the cards given for one already owned.
    Value heroRecords = Value::array();
};

/// Gives all of a reward but the job experience. Hero experience goes to each hero of the line-up,
/// or to each of the heroes named.
Granted grant(Call& call, const std::string& rewardText);
Granted grant(Call& call, const std::string& rewardText, const std::vector<int>& heroIds);

/// Gives a hero, or cards in place of one already owned; answers its record 1103.
Value grantHero(Call& call, int heroId);

} // namespace vaq::server
