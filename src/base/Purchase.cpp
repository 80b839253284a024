/*
 * Writes a buyer into a payload and reads it back, and takes the order key from a store's
 * purchase. Text that cannot be read gives an empty optional or an empty key, not an exception of
 * its own, so callers must test the result.
 */
#include "base/Purchase.h"

#include <charconv>

namespace vaq::purchase {
namespace {
constexpr char kZoneMark = '@';
constexpr char kEarlierZoneMark = ':';
constexpr int kBought = 0;
/// Sets an order keyed by its token apart from every order id.
constexpr std::string_view kTokenMark = "token:";

/// Plain digits only: no sign, no blank, nothing past the end, and a value that fits and is above 0.
template <typename Number>
std::optional<Number> wholeIn(std::string_view text)
{
    Number number = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12x" fails because parsing stops before the end of the text, and a number too large for the
    // type fails through the error code.
    if (error != std::errc() || end != text.data() + text.size() || number <= 0)
        return std::nullopt;
    return number;
}
} // namespace

std::string payloadOf(const Buyer& buyer)
{
    const std::string player = std::to_string(buyer.player);
    return buyer.zone > 0 ? player + kZoneMark + std::to_string(buyer.zone) : player;
}

std::optional<Buyer> buyerIn(std::string_view payload)
{
    // The first mark of either kind splits the text: "42@7" gives player 42 in zone 7, "42:7" and
    // "42" give zone 0, and "42@" or "42@x" gives no buyer at all.
    const size_t mark = payload.find_first_of(std::string{kZoneMark, kEarlierZoneMark});
    const auto player = wholeIn<int64_t>(payload.substr(0, mark));
    if (!player)
        return std::nullopt;
    if (mark == std::string_view::npos || payload[mark] == kEarlierZoneMark)
        return Buyer{*player, 0};
    const auto zone = wholeIn<int>(payload.substr(mark + 1));
    if (!zone)
        return std::nullopt;
    return Buyer{*player, *zone};
}

std::optional<Buyer> buyerOf(const Value& bought)
{
    return buyerIn(bought["payload"].toText());
}

bool isFor(const Buyer& named, const Buyer& sender)
{
    // Zone 0 on either side fits every zone: a purchase naming zone 0 fits a sender in zone 7, one
    // naming zone 3 does not.
    return named.player == sender.player && (named.zone == 0 || sender.zone == 0 || named.zone == sender.zone);
}

std::string orderOf(const Value& bought)
{
    const std::string order = bought["orderId"].toText();
    if (!order.empty())
        return order;
    const std::string token = bought["purchaseToken"].toText();
    return token.empty() ? "" : std::string(kTokenMark) + token;
}

bool isStoresLength(std::string_view order)
{
    // The prefix does not count towards the token's limit, so such a key may have 6 + 512 = 518
    // characters.
    return order.starts_with(kTokenMark) ? order.size() <= kTokenMark.size() + kLongestToken
                                         : order.size() <= kLongestOrderId;
}

std::optional<Value> boughtIn(std::string_view json)
{
    auto bought = Value::parse(json);
    if (!bought || !bought->isObject() || (*bought)["productId"].toText().empty()
        || (*bought)["purchaseState"].toInt() != kBought)
        return std::nullopt;
    return bought;
}

} // namespace vaq::purchase
