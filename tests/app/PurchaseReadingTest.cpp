// The client, the test store and the local server read a purchase alike: whatever the client sends as a purchase of
// an older client, the server credits to the player who sent it, and a zone list that names its zones otherwise than
// the server numbers them, or renames them, still credits the buyer once.
#include "app/MsgListeners.h"
#include "app/SDKControllerDazEdid.h"
#include "base/Faults.h"
#include "base/Purchase.h"
#include "core/Config.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "platform/Files.h"
#include "platform/extensions/DesktopExtensions.h"
#include "server/model/Role.h"
#include "tests/support/Apart.h"
#include "tests/support/BareClient.h"
#include "tests/support/WirePlayer.h"

#include <filesystem>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vaq::test {
namespace {
using namespace testing;

constexpr const char* kOffer = "gold_100";
constexpr int kLoggedIn = 110;

class PurchaseReading : public Test, public BareClient {
protected:
    /// A start of the client of its own, in a child process, on the same folders and the same server.
    static void apart(const std::function<void()>& run)
    {
        const int status = runApart(run);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    /// The server on its database file; each process opens its own.
    std::unique_ptr<server::World> openWorld() const
    {
        server::Options options = serverOptions();
        options.databaseFile = scratch.path() + "/server.db";
        return std::make_unique<server::World>(options);
    }

    /// Logs in to the server's zone, which the zone list calls `listId`.
    void logIn(const std::string& account, int zone, const std::string& listId)
    {
        installDesktopExtensions();
        Config::controller = make<SDKControllerDazEdid>();
        if (!world)
            world = openWorld();
        WirePlayer player(*world, account, kPassword, zone);
        server.forwardTo(*world, zone);
        Global::playerID = player.id;
        Global::session = player.session;
        Global::zone = recordOf(player.loginReply, kLoggedIn)["zone"].toInt();
        Config::controller->setGameServerId(listId);
        Config::controller->Init();
        settle();
    }

    /// The store holds a purchase of the offer, made with that payload.
    void own(const std::string& order, const std::string& payload)
    {
        own(Value::object({{"orderId", order}, {"productId", kOffer}, {"purchaseState", 0}, {"payload", payload}}),
            order, payload);
    }

    /// The store holds that purchase text, with `order` as the order id of its details.
    void own(const Value& bought, const std::string& order, const std::string& payload)
    {
        const std::string json = bought.json();
        std::filesystem::create_directories(Files::folders().storage);
        Files::replace(Files::folders().storage + "/desktop-services.json",
            Value::object({{std::string("owned.") + kOffer,
                              Value::object({{"_json", json}, {"_signature", "test-store"}, {"_orderId", order},
                                  {"_payload", payload}, {"_purchaseState", 0}})}})
                .json());
    }

    static bool isOwned()
    {
        return !ExtensionContext::createExtensionContext(ExtensionIds::kBilling)
                    ->call("getPurchaseDetails", Value::array({kOffer}))["_json"]
                    .toText()
                    .empty();
    }

    /// Also makes the account.
    int64_t goldOf(const std::string& account, int zone = 1) const
    {
        const auto world = openWorld();
        WirePlayer player(*world, account, kPassword, zone);
        int64_t amount = 0;
        player.edit([&](server::Call& call) { amount = server::Role(call).amount(server::Currency::Cash); });
        return amount;
    }

    int64_t idOf(const std::string& account) const
    {
        const auto world = openWorld();
        return WirePlayer(*world, account).id;
    }

    std::unique_ptr<server::World> world; // in a child
};

TEST(PurchasePayload, IsReadAsItIsWritten)
{
    using purchase::Buyer;
    const std::string id = "10000101";
    const struct {
        std::string payload;
        std::optional<Buyer> buyer; // none: a purchase of an older client
    } cases[] = {
        {purchase::payloadOf({10000101, 2}), Buyer{10000101, 2}},
        {purchase::payloadOf({10000101, 0}), Buyer{10000101, 0}},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"0:1", std::nullopt},
        {"0@1", std::nullopt},
        {"+" + id + ":1", std::nullopt},
        {"-" + id + "@1", std::nullopt},
        {" " + id + "@1", std::nullopt},
        {std::string(5'000, '7') + ":1", std::nullopt},
        {id + "@" + std::string(5'000, '7'), std::nullopt},
        {id + "@1:a", std::nullopt},
        {id + "@ 1", std::nullopt},
        {id + "@0", std::nullopt},
        {id + "@๑", std::nullopt},
        // The earlier form named the zone as the zone list did: the player is read, and not the zone.
        {id + ":1", Buyer{10000101, 0}},
        {id + ":1:x", Buyer{10000101, 0}},
        {id + ":หนึ่ง", Buyer{10000101, 0}},
        {id + ": 1", Buyer{10000101, 0}},
        {id + ":๑", Buyer{10000101, 0}},
    };
    for (const auto& [payload, buyer] : cases)
        EXPECT_EQ(purchase::buyerIn(payload), buyer) << payload.substr(0, 40);
}

// The order is keyed by what is signed in the purchase text: its id, else its token, which no order id can stand for.
TEST(PurchaseOrder, IsKeyedByTheSignedIdElseTheToken)
{
    const auto orderOf = [](const char* json) { return purchase::orderOf(*Value::parse(json)); };
    EXPECT_EQ(orderOf(R"({"orderId":"GPA.1","purchaseToken":"t"})"), "GPA.1");
    EXPECT_EQ(orderOf(R"({"orderId":"","purchaseToken":"t"})"), orderOf(R"({"purchaseToken":"t"})"));
    EXPECT_NE(orderOf(R"({"purchaseToken":"t"})"), "");
    EXPECT_NE(orderOf(R"({"purchaseToken":"GPA.1"})"), "GPA.1");
    EXPECT_NE(orderOf(R"({"purchaseToken":"t"})"), orderOf(R"({"purchaseToken":"u"})"));
    EXPECT_EQ(orderOf(R"({"productId":"gold_100"})"), "");
}

// Sent at the buyer's login, credited once to them, and consumed; the same for each payload that the client reads
// as no other player's.
TEST_F(PurchaseReading, AnOddPayloadIsCreditedToItsSenderOnce)
{
    const std::string id = std::to_string(idOf("buyer"));
    const std::vector<std::string> payloads = {"abc", id + ":1:x", "0:1", "+" + id + ":1",
        std::string(5'000, '9') + ":1", id + ":1:a", id + ":หนึ่ง", id + ": 1", id + ":๑", id + ":7", id + "@1", id};
    for (size_t i = 0; i < payloads.size(); ++i) {
        SCOPED_TRACE(payloads[i].substr(0, 40));
        own(fmt::format("GPA.odd-{}", i), payloads[i]);
        const int64_t before = goldOf("buyer");
        apart([&] {
            logIn("buyer", 1, "1");
            EXPECT_FALSE(isOwned());
        });
        const int64_t after = goldOf("buyer");
        EXPECT_GT(after, before);
        apart([&] { logIn("buyer", 1, "1"); });
        EXPECT_EQ(goldOf("buyer"), after);
    }
}

// A purchase text that holds no order id, whose details hold one beside it, is credited once, by its token: sent
// again beside another id, it is not credited again.
TEST_F(PurchaseReading, APurchaseWhoseOrderIdIsOnlyBesideItsTextIsCreditedOnce)
{
    const std::string payload = purchase::payloadOf({idOf("buyer"), 1});
    const Value bought = Value::object(
        {{"productId", kOffer}, {"purchaseState", 0}, {"purchaseToken", "tok-beside"}, {"payload", payload}});
    const int64_t before = goldOf("buyer");
    int64_t credited = before;
    for (const char* order : {"GPA.beside-1", "GPA.beside-2"}) {
        SCOPED_TRACE(order);
        own(bought, order, payload);
        apart([&] {
            logIn("buyer", 1, "1");
            EXPECT_FALSE(isOwned());
        });
        if (credited == before)
            credited = goldOf("buyer");
    }
    EXPECT_GT(credited, before);
    EXPECT_EQ(goldOf("buyer"), credited);
}

// The zone list calls zone 1 "7" at the purchase, whose reply is lost, and "3" at the next start: the buyer gets it
// once, and no one else.
TEST_F(PurchaseReading, AZoneListThatNamesZonesOtherwiseStillCreditsTheBuyerOnce)
{
    const int64_t before = goldOf("buyer");
    const int64_t othersBefore = goldOf("other", 2);
    apart([&] {
        logIn("buyer", 1, "7");
        server.loseReplyOnce("google_billin_pay");
        Config::controller->InAppPurchase(kOffer);
        settle();
    });
    const int64_t credited = goldOf("buyer");
    EXPECT_GT(credited, before);
    apart([&] {
        logIn("other", 2, "1"); // the list's "1" is the server's zone 2
        EXPECT_TRUE(isOwned());
        logIn("buyer", 1, "3");
        EXPECT_FALSE(isOwned());
    });
    EXPECT_EQ(goldOf("buyer"), credited);
    EXPECT_EQ(goldOf("other", 2), othersBefore);
}

// A purchase that waits for a player whom no device can reach (the server knows no such player in the zone that it
// names, or runs no such zone) goes, at a tap on its offer, to the player who tapped, once, and says so; one that waits
// for a known player stays theirs through the taps of another, which hears it once, and goes to them at their login.
TEST_F(PurchaseReading, APurchaseWhoseBuyerIsGoneGoesToWhoTapsItsOffer)
{
    const std::string buyer = std::to_string(idOf("buyer"));
    int64_t credited = goldOf("tapper");
    for (const std::string& payload : {std::string("99999999@1"), buyer + "@2", buyer + "@9"}) {
        SCOPED_TRACE(payload);
        own("GPA.gone-" + payload, payload);
        apart([&] {
            logIn("tapper", 1, "1");
            EXPECT_TRUE(isOwned());
            Config::controller->InAppPurchase(kOffer);
            settle();
            EXPECT_FALSE(isOwned());
            EXPECT_THAT(views->take(), Contains("alert " + getLang("bridges.GooglePlayManager_4")));
        });
        EXPECT_GT(goldOf("tapper"), credited);
        credited = goldOf("tapper");
    }

    const int64_t buyersBefore = goldOf("buyer");
    own("GPA.theirs", std::to_string(idOf("buyer")) + "@1");
    apart([&] {
        initMsgListeners();
        logIn("tapper", 1, "1");
        for (int tap = 0; tap < 3; ++tap) {
            Config::controller->InAppPurchase(kOffer);
            settle();
        }
        EXPECT_THAT(views->take(), ElementsAre(StartsWith("alert ใบเสร็จนี้เป็นของ")));
        EXPECT_TRUE(isOwned());
        logIn("buyer", 1, "1");
        EXPECT_FALSE(isOwned());
    });
    EXPECT_EQ(goldOf("tapper"), credited);
    EXPECT_GT(goldOf("buyer"), buyersBefore);
}

} // namespace
} // namespace vaq::test
