// What every request to the game server answers with, and the record codes that mean the same everywhere.
#pragma once

#include <functional>
#include <string>

namespace vaq {

/// Receives the raw reply text, to be read with Parser. Never called for a request that was dropped.
using Reply = std::function<void(const std::string& text)>;

/// Values of a record's field `msg`. A feature names its own codes beside the code that reads them.
struct Msg {
    // Taken by the global listeners: they never show in Parser::parseMsg's table.
    static constexpr int kServerError = -1;
    static constexpr int kBadRequest = -2;
    static constexpr int kRefused = -3;
    /// A request, a login too, that needs a part of its own player's state that the server cannot read, in
    /// `kDamagedPart`: the part is kept as it is, for its keeper to mend.
    static constexpr int kPartDamaged = -4;
    static constexpr const char* kDamagedPart = "part";
    static constexpr int kServerClosed = 1;
    static constexpr int kServerMessage = 2;
    static constexpr int kNothing = 3;
    static constexpr int kSessionExpired = 4;
    static constexpr int kLoggedInElsewhere = 7;
    static constexpr int kLoggedOut = 8;
    /// The server's database, in `kLostFile`, was moved, deleted or replaced under it: it keeps no change until it is
    /// started again.
    static constexpr int kFileLost = 9;
    static constexpr const char* kLostFile = "file";
    static constexpr int kBalance = 203; ///< `coin` and `cash`
    static constexpr int kIncome = 1101; ///< `income`, a reward text
    static constexpr int kExtraIncome = 1102;

    // Left to the caller.
    static constexpr int kPlayerInfo = 201;
    static constexpr int kNotEnoughGold = 205;
    static constexpr int kNotEnoughCoins = 206;
    static constexpr int kHeroGained = 1103; ///< `championId` and `cardInc`
};

} // namespace vaq
