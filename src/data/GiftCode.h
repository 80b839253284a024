// Gift codes, which two screens redeem: the length below which one is not sent, and the answers of `cdkey_enter`.
#pragma once

#include <array>

namespace vaq {

struct GiftCode {
    static constexpr int kShortest = 6;

    // Values of the reply's `msg`.
    static constexpr int kRedeemed = 2101;
    static constexpr int kUnknown = 2102;
    static constexpr int kUsedUp = 2103;
    static constexpr int kExpired = 2104;
    static constexpr int kNotValid = 2105; ///< not yet, or not on this zone
    static constexpr int kRedeemedBefore = 2106;

    /// A screen's text keys for the refusals, in the order of their codes, from kUnknown to kRedeemedBefore.
    using Refusals = std::array<const char*, kRedeemedBefore - kUnknown + 1>;

    /// The key for `code`, or null when the code is no refusal.
    static constexpr const char* refusal(int code, const Refusals& keys)
    {
        return code >= kUnknown && code <= kRedeemedBefore ? keys[code - kUnknown] : nullptr;
    }
};

} // namespace vaq
