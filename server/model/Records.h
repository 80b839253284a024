// The message records about the player that the replies of many features carry.
#pragma once

#include "server/Call.h"
#include "server/model/Hook.h"

namespace vaq::server {

/// The gold price of filling stamina, energy or challenges.
constexpr int kRefillPrice = 50;

/// A feature adds to the `info` of record 201: `info.edit("marker").set("mailCount", unread)`.
using OnPlayerInfo = Hook<struct PlayerInfoTag, Value&>;
/// A feature adds to the list of records that answers a login; the first is the record that admits the player.
using OnLogin = Hook<struct LoginTag, Value&>;

/// Record 201, with the news announced after that moment.
Value playerRecord(Call& call, int64_t newsSince);
/// Record 202: the stamina, energy and challenges.
Value meterRecord(Call& call);
/// Record 203, which sets the client's coins and gold. The frame adds it to every list of records that changed the
/// balance (tellBalance), so a screen that reads such a reply never adds the reward to the balance itself.
Value balanceRecord(Call& call);
/// Where the request changed the player's coins or gold, the reply says the balance after it: a list of records
/// ends with record 203 (or has its own 203 set to it), and a reply read as one object takes `nowCoin` and `nowCash`.
/// Any other list, of rows rather than records, is left as it is.
void tellBalance(Call& call, Value& reply);
/// Record 1101, which becomes the client's pending reward.
Value incomeRecord(const std::string& rewardText);
/// Record 1701: the unlocked features.
Value unlockRecord(Call& call);
/// Record 1702: the guide steps reached.
Value guideRecord(Call& call);
/// The object `daily`: the refills left today.
Value dailyRefills(Call& call);

/// Puts a line on the marquee of every player of the zone.
void announce(Call& call, const std::string& text);

} // namespace vaq::server
