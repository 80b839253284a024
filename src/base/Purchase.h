// What a store's purchase says, read the same way by the client that buys and the server that credits it.
#pragma once

#include "base/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vaq::purchase {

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

/// The store's purchase text as an object; none when it is no purchase that was bought (no product, another state).
std::optional<Value> boughtIn(std::string_view json);

} // namespace vaq::purchase
