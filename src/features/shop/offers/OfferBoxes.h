// The pop-ups that sell four fixed quick-buy offers for gold. A tap buys one and closes the pop-up at once.
#pragma once

#include "ui/SkinView.h"

#include <array>

namespace vaq {

class OfferBox : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

protected:
    using OfferIds = std::array<int, 4>;

    explicit OfferBox(const OfferIds& offerIds)
        : offerIds_(offerIds)
    {
    }

    virtual void onChosen(const std::string& /*amountText*/) {}
    /// `info` holds the player's new amounts.
    virtual void onBought(const Value& info) = 0;
    /// After every reply.
    virtual void onAnswered() {}

private:
    void buy(size_t index);
    void onReply(const std::string& reply);

    OfferIds offerIds_;
    std::vector<Ref<UI>> items_;
};

/// Coins. May be shown with a function, which from then on runs after every reply.
class FastBuyCoin : public OfferBox {
public:
    FastBuyCoin()
        : OfferBox({5, 6, 7, 8})
    {
    }

    void show(const ViewData& data) override;

private:
    void onChosen(const std::string& amountText) override;
    void onBought(const Value& info) override;
    void onAnswered() override { call(callback_); }

    Callback callback_;
};

/// Recruit cards. No screen opens it.
class BuyHeroCoin : public OfferBox {
public:
    BuyHeroCoin()
        : OfferBox({17, 18, 19, 20})
    {
    }

private:
    void onBought(const Value& info) override;
};

} // namespace vaq
