// What a store's purchase says, read the same way by the client that buys and the server that credits it.
#pragma once

#include "base/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vaq::purchase {

// The server's answers about a receipt, each with the `orderId` that `orderOf` reads in it.
/// The order is credited, now or before: its purchase may be consumed.
constexpr int kOrderCredited = 2205;
/// What was sent is no store receipt: a bad signature, no order, an unknown product, a state other than bought.
constexpr int kNotAReceipt = 2206;
/// The receipt names another player or zone, which alone may have it credited.
constexpr int kForAnotherBuyer = 2207;

/// The store's order ids are a few dozen characters, its purchase tokens a few hundred.
constexpr size_t kLongestOrderId = 128;
constexpr size_t kLongestToken = 512;

/// Who bought a purchase, as its payload names them.
struct Buyer {
    int64_t player = 0;
    /// The game server's own number of the zone; 0 where the payload names none that it can read, since the player's
    /// id tells the zone too.
    int zone = 0;
    bool operator==(const Buyer&) const = default;
};

/// The payload that the store keeps with a purchase and puts into its receipt: "player@zone", or "player" alone where
/// the zone is not known.
std::string payloadOf(const Buyer& buyer);

/// None for a purchase of an older client: no payload, or one that cannot be read. Such a purchase goes to the player
/// who sends it. The earlier form "player:name" named the zone as a zone list does, so its zone is not read.
std::optional<Buyer> buyerIn(std::string_view payload);

/// The buyer that the store's purchase text names; none as in `buyerIn`.
std::optional<Buyer> buyerOf(const Value& bought);

/// Whether a purchase that names `named` may be credited to `sender`.
bool isFor(const Buyer& named, const Buyer& sender);

/// What keys the order of a bought purchase on both sides: the order id in its purchase text, or, where the text
/// holds none, its purchase token, which is signed with the text and the store's own for each purchase. An id beside
/// the text is not signed, and is never read: one receipt sent with many ids would be credited many times. Empty when
/// the text holds neither.
std::string orderOf(const Value& bought);

/// Whether an order key is no longer than the store's own are.
bool isStoresLength(std::string_view order);

/// The store's purchase text as an object; none when it is no purchase that was bought (no product, another state).
std::optional<Value> boughtIn(std::string_view json);

} // namespace vaq::purchase
