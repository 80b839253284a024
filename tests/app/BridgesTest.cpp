#include "app/MsgListeners.h"
#include "app/SDKControllerDazEdid.h"
#include "app/bridges/GoogleConfig.h"
#include "base/Faults.h"
#include "base/Purchase.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Global.h"
#include "core/IOManager.h"
#include "core/Lang.h"
#include "core/So.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/extensions/DesktopExtensions.h"
#include "tests/support/Apart.h"
#include "tests/support/BareClient.h"

#include <csignal>
#include <filesystem>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vaq::test {
namespace {
using namespace testing;

/// An extension that writes its calls down and leaves the answers to the test.
struct Puppet : ExtensionContext {
    Value call(const std::string& function, const Value& arguments) override
    {
        calls.push_back(function + arguments.json());
        return answers[function];
    }
    std::vector<std::string> calls;
    Value answers = Value::object();
};

/// The game server's answer that the receipt's order is credited.
std::string credited(const std::string& receipt)
{
    const auto bought = Value::parse(receipt).value_or(Value());
    return fmt::format(
        R"([{{"msg":203,"coin":0,"cash":60}},{{"msg":2205,"orderId":"{}"}}])", bought["orderId"].toText());
}

/// The game server's refusal of a receipt that names another buyer.
std::string forAnother(const std::string& receipt)
{
    const auto bought = Value::parse(receipt).value_or(Value());
    return fmt::format(R"([{{"msg":2207,"orderId":"{}"}},{{"msg":2,"showtext":"ใบเสร็จนี้เป็นของตัวละครอื่น"}}])",
        bought["orderId"].toText());
}

struct BridgesTest : Test, BareClient {
    BridgesTest()
    {
        // As the game server does, unless a test says otherwise.
        server.received.connect([this](const ScriptedServer::Request& request) {
            if (request.method == "google_billin_pay")
                server.reply(request.method, answer(request.arguments[2]));
        });
    }
    static Ref<Puppet> puppet(const char* id)
    {
        const auto extension = make<Puppet>();
        ExtensionContext::install(id, [extension](const std::string&) { return extension; });
        return extension;
    }
    static Ref<DefaultController> start()
    {
        installDesktopExtensions();
        return Config::controller = make<SDKControllerDazEdid>();
    }
    /// In a zone that the zone list names as the server numbers it.
    static void logIn(int64_t player, const std::string& zone)
    {
        Global::playerID = player;
        Global::zone = toInt(zone);
        Config::controller->setGameServerId(zone);
        Config::controller->Init();
        settle();
    }
    size_t deliveries() const { return server.requestsOf("google_billin_pay").size(); }
    static std::string box(const char* key) { return "alert " + getLang(key); }
    /// A start that has nothing waiting to send: what an answered or set-aside purchase leaves.
    void expectNothingSentAtTheNextStart()
    {
        EXPECT_EQ(runApart([&] {
            start();
            logIn(kPlayer, "1");
            EXPECT_EQ(deliveries(), 0u);
        }),
            0);
    }

    /// Two starts after a run that ended before the server answered its purchase: the first delivers it, the second
    /// nothing.
    void expectDeliveredAtTheNextStartOnly()
    {
        for (const size_t expected : {1u, 0u}) {
            EXPECT_EQ(runApart([&] {
                start();
                logIn(kPlayer, "1");
                ASSERT_EQ(deliveries(), expected);
                if (expected > 0) {
                    const auto receipt = Value::parse(server.requestsOf("google_billin_pay")[0].arguments[2]);
                    EXPECT_EQ((*receipt)["productId"].toText(), "gold_60");
                }
            }),
                0);
        }
    }

    const std::string refusal = "alert ชื่อผู้ใช้และรหัสไม่ถูกต้อง";
    /// The server's answer to a receipt.
    std::function<std::string(const std::string&)> answer = credited;
};

TEST_F(BridgesTest, OnlyAnAcceptedAccountReachesTheGameServer)
{
    const auto accounts = puppet(ExtensionIds::kAccounts);
    const auto controller = start();
    int replies = 0;
    for (const char* result : {"x,-1,1,a,,0", "x,0,0,a,,0", "", "x,0,1,returned,,0"}) {
        controller->login([&](const std::string&) { ++replies; }, "typed", "pw");
        accounts->dispatchStatus("", result);
        accounts->dispatchStatus("", "x,0,1,unasked,,0");
        settle();
    }
    EXPECT_THAT(accounts->calls, Each(R"(Yor5Function["yor5","typed","pw"])"));
    EXPECT_THAT(views->take(), ElementsAre(refusal, refusal, refusal));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].query, "method=account_login~returned~pw~yor5~&flag=-1");
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(So::getValue("lumacore.accountLogined").toText(), "1");
}

TEST_F(BridgesTest, FacebookLogsInWithTheDevicesId)
{
    const auto controller = start();
    EXPECT_EQ(controller->getUserFbID(), "");
    server.dropOnce("account_login");
    controller->loginFB({});
    settle();
    views->lastData.get<RetryChoice>().cancelRetry();
    EXPECT_EQ(views->busy, 0);

    controller->loginFB({});
    settle();
    ASSERT_EQ(server.requests().size(), 2u);
    for (const auto& request : server.requests())
        EXPECT_THAT(request.arguments, ElementsAre(controller->getUserFbID(), "", "yor5", ""));
}

TEST_F(BridgesTest, ARefusedFacebookLoginBringsTheLoginKindsBack)
{
    const auto facebook = puppet(ExtensionIds::kFacebook);
    const auto accounts = puppet(ExtensionIds::kAccounts);
    const auto controller = start();
    facebook->dispatchStatus("LOGGING", R"({"success":true})"); // starts nothing
    settle();
    controller->loginFB({});
    facebook->dispatchStatus("1", R"({"success":true})");
    facebook->dispatchStatus("2", R"({"id":"77"})");
    settle();
    controller->inviteFB();
    EXPECT_THAT(facebook->calls,
        ElementsAre(StartsWith("init"), "isSessionOpen[]",
            R"(openSessionWithReadPermissions["1",["basic_info","read_friendlists"]])",
            R"(requestWithGraphPath["2","/me",null,"GET"])", StartsWith("publishInstall"),
            R"(dialog["3","apprequests",{"message":"Come on!","to":""}])"));
    EXPECT_THAT(accounts->calls, ElementsAre(R"(Yor5Function["fb","77",""])"));
    EXPECT_EQ(views->busy, 1);

    accounts->dispatchStatus("", "x,-1,0,,,0");
    settle();
    EXPECT_EQ(views->busy, 0);
    EXPECT_THAT(views->take(), ElementsAre("removePopUp SelectLoginControl", "addPopUp SelectLoginControl", refusal));
}

TEST_F(BridgesTest, AReceiptWaitsForItsOwnPlayerAndZoneUntilItIsAnswered)
{
    const auto controller = start();
    controller->InAppPurchase("too early");
    logIn(kPlayer, "1");
    controller->InAppPurchase("");
    server.dropOnce("google_billin_pay");
    server.replyOnce("google_billin_pay", R"([{"msg":7}])");
    controller->InAppPurchase("gold 60");
    settle();
    views->lastData.get<RetryChoice>().cancelRetry();

    logIn(kPlayer + 1, "1");
    logIn(kPlayer, "2");
    EXPECT_EQ(deliveries(), 1u);
    logIn(kPlayer, "1"); // turned away before the payment check
    logIn(kPlayer, "1");
    logIn(kPlayer, "1");
    ASSERT_EQ(deliveries(), 3u);
    EXPECT_EQ(server.requests()[0].arguments, server.requests()[2].arguments);
    EXPECT_EQ((*Value::parse(server.requests()[2].arguments[2]))["productId"].toText(), "gold 60");
}

// The store keeps a purchase until the server has answered its receipt: a purchase bought again meanwhile is sent
// again, and only an answer consumes it, and only the purchase that the answer was for.
TEST_F(BridgesTest, APurchaseThatWasNotConsumedIsTakenUpAgain)
{
    const auto store = puppet(ExtensionIds::kBilling);
    const auto details = [](const char* order) {
        return Value::object(
            {{"_json", fmt::format(R"({{"orderId":"{}","productId":"gold"}})", order)}, {"_signature", "test-store"}});
    };
    store->answers.set("getPurchaseDetails", details("A"));
    const auto controller = start();
    logIn(kPlayer, "1");
    store->dispatchStatus("INIT_SUCCESS");
    server.dropOnce("google_billin_pay");
    store->dispatchStatus("PURCHASE_SUCCESS", "gold");
    settle();
    views->lastData.get<RetryChoice>().cancelRetry();
    settle();
    EXPECT_EQ(deliveries(), 1u);

    store->calls.clear();
    controller->InAppPurchase("gold");
    store->dispatchStatus("PURCHASE_ALREADY_OWNED", "gold");
    settle();
    store->dispatchStatus("RESTORE_SUCCESS");
    settle();
    EXPECT_THAT(store->calls,
        ElementsAre(R"(purchase["gold","inapp","42@1"])", R"(getPurchaseDetails["gold"])",
            R"(getPurchaseDetails["gold"])", "restore[]", R"(consume["gold"])"));
    EXPECT_EQ(deliveries(), 2u);
    store->dispatchStatus("CONSUME_SUCCESS", "gold");
    settle();

    // An answer that comes once the store holds a newer purchase of the product leaves that one alone.
    store->calls.clear();
    server.stallOnce("google_billin_pay");
    store->dispatchStatus("PURCHASE_SUCCESS", "gold");
    BareClient::wait(100);
    store->answers.set("getPurchaseDetails", details("B"));
    server.release(credited(R"({"orderId":"A","productId":"gold"})"));
    settle();
    EXPECT_THAT(store->calls, Not(Contains(StartsWith("restore"))));
    EXPECT_EQ(deliveries(), 3u);
}

// A full disk, as a limit on the size of files makes one: the store cannot record the purchase, so it is not made, the
// player is told, and nothing of it is delivered then or at the next start.
TEST_F(BridgesTest, APurchaseThatTheStoreCannotRecordIsNotMade)
{
    const int run = runApart([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{.rlim_cur = 0, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &full);
        const auto controller = start();
        logIn(kPlayer, "1");
        controller->InAppPurchase("gold_60");
        settle();
        EXPECT_EQ(deliveries(), 0u);
        EXPECT_THAT(views->take(), Contains(box("bridges.GooglePlayManager_1")));
        // The disk has room again as the run ends, and what the run kept is written then.
        const rlimit room{.rlim_cur = RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &room);
    });
    EXPECT_EQ(run, 0);
    EXPECT_THAT(
        Files::readPath(scratch.path() + "/storage/desktop-services.json"), Optional(Not(HasSubstr("gold_60"))));
    EXPECT_EQ(runApart([&] {
        const auto controller = start();
        logIn(kPlayer, "1");
        EXPECT_EQ(deliveries(), 0u);
        controller->InAppPurchase("gold_60");
        settle();
        EXPECT_EQ(deliveries(), 1u);
    }),
        0);
}

// A run that ends before the server has answered a receipt: the next start delivers it once, also when the device could
// not keep the receipt (a folder stands where its file is written), since the store still holds the purchase.
TEST_F(BridgesTest, APurchaseThatTheServerHasNotAnsweredIsDeliveredOnceAfterACrash)
{
    for (const bool canKeep : {true, false}) {
        SCOPED_TRACE(canKeep ? "the receipt is kept" : "the receipt cannot be kept");
        const ScratchFolder device;
        Files::folders().storage = device.path() + "/storage";
        const int crashed = runApart([&] {
            if (!canKeep)
                std::filesystem::create_directories(
                    fmt::format("{}/com.lumacore.vaq.json.{}.new", Files::folders().storage, ::getpid()));
            const auto controller = start();
            logIn(kPlayer, "1");
            server.dropOnce("google_billin_pay");
            controller->InAppPurchase("gold_60");
            settle();
            EXPECT_EQ(deliveries(), 1u);
            EXPECT_EQ(std::ranges::count(views->take(), box("bridges.GooglePlayManager_0")), canKeep ? 0 : 1);
            if (!HasFailure())
                std::raise(SIGKILL); // while the retry panel waits for the player
        });
        EXPECT_TRUE(WIFSIGNALED(crashed) && WTERMSIG(crashed) == SIGKILL) << crashed;
        expectDeliveredAtTheNextStartOnly();
    }
}

// The disk fills between two purchases: the first is delivered, the second is not made, and neither comes again at the
// next start.
TEST_F(BridgesTest, APurchaseAfterTheDiskFilledIsNotMadeAndTheOneBeforeStaysDelivered)
{
    EXPECT_EQ(runApart([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const auto controller = start();
        logIn(kPlayer, "1");
        controller->InAppPurchase("gold_60");
        settle();
        EXPECT_EQ(deliveries(), 1u);
        const rlimit full{.rlim_cur = 0, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &full);
        controller->InAppPurchase("gold_60");
        settle();
        EXPECT_EQ(deliveries(), 1u);
        EXPECT_THAT(views->take(), Contains(box("bridges.GooglePlayManager_1")));
        const rlimit room{.rlim_cur = RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &room);
    }),
        0);
    expectNothingSentAtTheNextStart();
}

// A run that ends before the server has answered: killed as the store has recorded the purchase and before the client
// has taken it up, or quit after giving up at the retry panel while the server was down. The next start delivers it
// once, and the one after does not.
TEST_F(BridgesTest, APurchaseWhoseRunEndedBeforeTheServerAnsweredIsDeliveredOnce)
{
    for (const bool isKilled : {true, false}) {
        SCOPED_TRACE(isKilled ? "killed before the receipt is kept" : "given up at the retry panel");
        const ScratchFolder device;
        Files::folders().storage = device.path() + "/storage";
        const int ended = runApart([&] {
            const auto controller = start();
            logIn(kPlayer, "1");
            if (!isKilled)
                server.dropOnce("google_billin_pay");
            controller->InAppPurchase("gold_60");
            if (isKilled)
                std::raise(SIGKILL);
            settle();
            views->lastData.get<RetryChoice>().cancelRetry();
            settle();
        });
        EXPECT_EQ(WIFSIGNALED(ended), isKilled) << ended;
        expectDeliveredAtTheNextStartOnly();
    }
}

// The store's own file spoiled before a start: it is set aside, and a purchase is made and delivered once.
TEST_F(BridgesTest, AStoreWhoseFileIsSpoiledStillSells)
{
    std::filesystem::create_directories(scratch.path() + "/storage");
    Files::replace(scratch.path() + "/storage/desktop-services.json", R"({"owned.gold_60":{"_json":)");
    EXPECT_EQ(runApart([&] {
        const auto controller = start();
        logIn(kPlayer, "1");
        controller->InAppPurchase("gold_60");
        settle();
        EXPECT_EQ(deliveries(), 1u);
        EXPECT_THAT(views->take(), Not(Contains(StartsWith("alert"))));
    }),
        0);
    expectNothingSentAtTheNextStart();
}

// Only the server's word that the order is credited, now or before, consumes a purchase: a server error (a full disk
// on its side), a refusal that is not about the receipt, a closed session or no reply keep it to be sent again at the
// next login, and the player hears that the gold will come.
TEST_F(BridgesTest, OnlyTheServersWordThatItIsCreditedConsumesAPurchase)
{
    const struct {
        const char* name;
        const char* reply; // none: no reply, and the player gives up at the retry panel
    } cases[] = {
        {"a server error", R"({"msg":-1})"},
        {"a refusal that is not about the receipt", R"({"msg":-3})"},
        {"a closed session", R"([{"msg":4}])"},
        {"no reply", nullptr},
    };
    // Named, not bound: a lambda may not capture a structured binding in every compiler of the build.
    for (const auto& each : cases) {
        const char* const reply = each.reply;
        SCOPED_TRACE(each.name);
        const ScratchFolder device;
        Files::folders().storage = device.path() + "/storage";
        EXPECT_EQ(runApart([&] {
            const auto controller = start();
            logIn(kPlayer, "1");
            if (reply)
                server.replyOnce("google_billin_pay", reply);
            else
                server.dropOnce("google_billin_pay");
            controller->InAppPurchase("gold_60");
            settle();
            if (!reply)
                views->lastData.get<RetryChoice>().cancelRetry();
            settle();
            const auto said = views->take();
            EXPECT_THAT(said, Contains(box("bridges.GooglePlayManager_2")));
            EXPECT_THAT(said, Not(Contains(box("message.ErrorListener_2"))));
            logIn(kPlayer, "1"); // sent again, and credited
            logIn(kPlayer, "1");
            EXPECT_EQ(deliveries(), 2u);
        }),
            0);
        expectNothingSentAtTheNextStart();
    }
}

// The buyer's receipt could not be kept, and the run ended before the answer: the store hands the purchase over at
// each start, and it waits for its buyer. Another player, or the buyer in another zone, sends nothing at login; a tap
// on its offer sends it once, which the server refuses as another's, and that is said once.
TEST_F(BridgesTest, AnUnconsumedPurchaseGoesOnlyToItsBuyer)
{
    const int crashed = runApart([&] {
        std::filesystem::create_directories(
            fmt::format("{}/com.lumacore.vaq.json.{}.new", Files::folders().storage, ::getpid()));
        const auto controller = start();
        logIn(kPlayer, "1");
        server.dropOnce("google_billin_pay");
        controller->InAppPurchase("gold_60");
        settle();
        EXPECT_THAT(views->take(), Contains(box("bridges.GooglePlayManager_0")));
        if (!HasFailure())
            std::raise(SIGKILL);
    });
    EXPECT_TRUE(WIFSIGNALED(crashed)) << crashed;
    answer = forAnother;
    EXPECT_EQ(runApart([&] {
        initMsgListeners(); // the server's boxes
        const auto controller = start();
        std::vector<std::string> said;
        for (const auto& [player, zone] :
            {std::pair<int64_t, const char*>{kPlayer + 1, "1"}, {kPlayer, "2"}, {kPlayer + 1, "1"}}) {
            logIn(player, zone);
            views->take();
            controller->InAppPurchase("gold_60");
            settle();
            std::ranges::move(views->take(), std::back_inserter(said));
        }
        EXPECT_EQ(deliveries(), 1u);
        EXPECT_THAT(said, ElementsAre(StartsWith("alert ใบเสร็จนี้เป็นของ")));
    }),
        0);
    answer = credited;
    expectDeliveredAtTheNextStartOnly();
}

// A box about a purchase is shown only once the device has noted it: a run that cannot write the note says nothing of
// the refusal, and the next run that can says it once, as does no run after it.
TEST_F(BridgesTest, ABoxThatTheDeviceCannotNoteWaitsUntilItCan)
{
    answer = forAnother;
    const auto refusals = [](const std::vector<std::string>& shown) {
        return std::ranges::count_if(shown, [](const std::string& call) { return call.starts_with("alert ใบเสร็จนี้"); });
    };
    const int crashed = runApart([&] {
        std::filesystem::create_directories(
            fmt::format("{}/com.lumacore.vaq.json.{}.new", Files::folders().storage, ::getpid()));
        initMsgListeners(); // the server's boxes
        const auto controller = start();
        logIn(kPlayer, "1");
        controller->InAppPurchase("gold_60");
        settle();
        const auto shown = views->take();
        EXPECT_EQ(deliveries(), 1u);
        EXPECT_THAT(shown, Contains(box("bridges.GooglePlayManager_0")));
        EXPECT_EQ(refusals(shown), 0);
        if (!HasFailure())
            std::raise(SIGKILL);
    });
    EXPECT_TRUE(WIFSIGNALED(crashed)) << crashed;
    for (const int expected : {1, 0}) {
        EXPECT_EQ(runApart([&] {
            initMsgListeners();
            start();
            logIn(kPlayer, "1");
            EXPECT_EQ(deliveries(), 1u);
            EXPECT_EQ(refusals(views->take()), expected);
        }),
            0);
    }
    answer = credited;
    expectDeliveredAtTheNextStartOnly();
}

// Only the server's word that this order is credited consumes its purchase: every other answer but a refusal as no
// receipt keeps it to be sent again, each box of its cause is shown once for the purchase, and a refusal is never said
// beside "the gold will come".
TEST_F(BridgesTest, EveryOtherAnswerKeepsThePurchaseAndIsSaidOnce)
{
    const std::string goldWillCome = box("bridges.GooglePlayManager_2");
    const struct {
        const char* name;
        const char* reply; // {} stands for the receipt's order id
        std::string box;
    } cases[] = {
        {"another's", R"([{{"msg":2207,"orderId":"{}"}},{{"msg":2,"showtext":"another's"}}])", "alert another's"},
        {"credited, of another order", R"([{{"msg":2205,"orderId":"X{}"}}])", goldWillCome},
        {"another's, of another order", R"([{{"msg":2207,"orderId":"X{}"}},{{"msg":2,"showtext":"another's"}}])",
            goldWillCome},
        {"credited, of no order", R"([{{"msg":2205}}])", goldWillCome},
        {"a server error", R"({{"msg":-1}})", goldWillCome},
    };
    for (const auto& each : cases) {
        const std::string reply = each.reply;
        const std::string said = each.box;
        SCOPED_TRACE(each.name);
        const ScratchFolder device;
        Files::folders().storage = device.path() + "/storage";
        EXPECT_EQ(runApart([&] {
            initMsgListeners(); // the server's boxes
            answer = [&](const std::string& receipt) {
                return fmt::format(fmt::runtime(reply), Value::parse(receipt).value()["orderId"].toText());
            };
            const auto controller = start();
            logIn(kPlayer, "1");
            controller->InAppPurchase("gold_60");
            settle();
            logIn(kPlayer, "1");
            controller->InAppPurchase("gold_60"); // owned still: sent again
            settle();
            EXPECT_EQ(deliveries(), 3u);
            EXPECT_THAT(views->take(), ElementsAre(said));
            answer = credited;
            logIn(kPlayer, "1");
            EXPECT_EQ(deliveries(), 4u);
        }),
            0);
        expectNothingSentAtTheNextStart();
    }
}

// A purchase that the server takes for no receipt is said once and leaves the store, so that its offer can be bought
// again; its receipt waits on the device and is sent at each login until the server credits it.
TEST_F(BridgesTest, APurchaseRefusedAsNoReceiptFreesItsOfferAndWaitsOnTheDevice)
{
    answer = [](const std::string& receipt) {
        return fmt::format(R"([{{"msg":2206,"orderId":"{}"}},{{"msg":2,"showtext":"bad"}}])",
            Value::parse(receipt).value()["orderId"].toText());
    };
    const auto owned = [] {
        return ExtensionContext::createExtensionContext(ExtensionIds::kBilling)
            ->call("getPurchaseDetails", Value::array({"gold_60"}))["_json"]
            .toText();
    };
    EXPECT_EQ(runApart([&] {
        initMsgListeners(); // the server's boxes
        const auto controller = start();
        logIn(kPlayer, "1");
        controller->InAppPurchase("gold_60");
        settle();
        const std::string refused = server.requestsOf("google_billin_pay").back().arguments[2];
        EXPECT_EQ(owned(), "");
        logIn(kPlayer, "1");
        EXPECT_EQ(deliveries(), 2u);
        EXPECT_EQ(server.requestsOf("google_billin_pay").back().arguments[2], refused);
        EXPECT_THAT(views->take(), ElementsAre("alert bad"));

        answer = credited;
        controller->InAppPurchase("gold_60");
        settle();
        EXPECT_EQ(deliveries(), 3u);
        EXPECT_NE(server.requestsOf("google_billin_pay").back().arguments[2], refused);
        EXPECT_EQ(owned(), "");
        logIn(kPlayer, "1");
        EXPECT_EQ(deliveries(), 4u);
        EXPECT_EQ(server.requestsOf("google_billin_pay").back().arguments[2], refused);
    }),
        0);
    expectNothingSentAtTheNextStart();
}

// What the store or the device holds of a purchase that is no receipt is set aside once: it is not sent again, and its
// offer can be bought.
TEST_F(BridgesTest, APurchaseThatIsNoReceiptIsSetAsideOnce)
{
    const struct {
        const char* name;
        Value owned; // the store's details of gold_60
        const char* waiting; // the device's receipts
    } cases[] = {
        {"an empty purchase", Value::object({{"_json", ""}}), nullptr},
        {"a purchase that is no receipt", Value::object({{"_json", "[1,2,3]"}, {"_signature", "test-store"}}), nullptr},
        {"a purchase that was not bought",
            Value::object({{"_json", R"({"orderId":"GPA.1","productId":"gold_60","purchaseState":1})"}}), nullptr},
        {"waiting receipts that cannot be read", Value(), R"([1,{"player":42,"zone":"1","json":"{}"}])"},
        {"a list of waiting receipts that is none", Value(), R"({"json":"{}"})"},
    };
    for (const auto& each : cases) {
        const Value& owned = each.owned;
        const char* const waiting = each.waiting;
        SCOPED_TRACE(each.name);
        const ScratchFolder device;
        Files::folders().storage = device.path() + "/storage";
        std::filesystem::create_directories(Files::folders().storage);
        if (!owned.isMissing()) {
            Files::replace(
                Files::folders().storage + "/desktop-services.json", Value::object({{"owned.gold_60", owned}}).json());
        }
        if (waiting) {
            Files::replace(Files::folders().storage + "/com.lumacore.vaq.json",
                Value::object({{"lumacore.pendingReceipts", *Value::parse(waiting)}}).json());
        }
        EXPECT_EQ(runApart([&] {
            const auto controller = start();
            logIn(kPlayer, "1");
            EXPECT_EQ(deliveries(), 0u);
            controller->InAppPurchase("gold_60");
            settle();
            ASSERT_EQ(deliveries(), 1u);
            const auto bought = Value::parse(server.requestsOf("google_billin_pay").back().arguments[2]);
            EXPECT_THAT((*bought)["orderId"].toText(), StartsWith("TEST."));
        }),
            0);
        expectNothingSentAtTheNextStart();
    }
}

// A tap that meets a purchase that cannot be read sets it aside, and buys.
TEST_F(BridgesTest, ATapOnAnOfferWhosePurchaseCannotBeReadBuysIt)
{
    const auto store = puppet(ExtensionIds::kBilling);
    store->answers.set("getPurchaseDetails", Value::object({{"_json", "{}"}}));
    const auto controller = start();
    logIn(kPlayer, "1");
    store->dispatchStatus("INIT_SUCCESS");
    settle();
    controller->InAppPurchase("gold");
    for (const auto& [code, data] :
        {std::pair{"PURCHASE_ALREADY_OWNED", "gold"}, {"RESTORE_SUCCESS", ""}, {"CONSUME_SUCCESS", "gold"}}) {
        store->dispatchStatus(code, data);
        settle();
    }
    EXPECT_THAT(store->calls,
        ElementsAre(StartsWith("initialize"), R"(purchase["gold","inapp","42@1"])", R"(getPurchaseDetails["gold"])",
            "restore[]", R"(consume["gold"])", R"(purchase["gold","inapp","42@1"])"));
    EXPECT_EQ(deliveries(), 0u);
}

// A purchase whose order id the store's details hold only beside its purchase text is a receipt of its token: it is
// sent, never consumed before the server says that the order of its token is credited, and never bought again by
// itself.
TEST_F(BridgesTest, APurchaseWhoseOrderIdIsOnlyInTheDetailsIsSentAndKept)
{
    const auto store = puppet(ExtensionIds::kBilling);
    const std::string json = R"({"productId":"gold","purchaseState":0,"purchaseToken":"tok-1"})";
    store->answers.set("getPurchaseDetails",
        Value::object({{"_json", json}, {"_signature", "test-store"}, {"_orderId", "GPA.beside"}}));
    const auto controller = start();
    logIn(kPlayer, "1");
    store->dispatchStatus("INIT_SUCCESS");
    settle();
    controller->InAppPurchase("gold");
    store->dispatchStatus("PURCHASE_SUCCESS", "gold");
    settle();
    store->dispatchStatus("RESTORE_SUCCESS");
    store->dispatchStatus("CONSUME_SUCCESS", "gold");
    settle();
    EXPECT_EQ(deliveries(), 1u);
    EXPECT_THAT(store->calls, Each(Not(StartsWith("consume"))));
    EXPECT_EQ(
        std::ranges::count_if(store->calls, [](const std::string& call) { return call.starts_with("purchase"); }), 1);

    answer = [](const std::string&) { return std::string(R"([{"msg":2205,"orderId":"GPA.beside"}])"); };
    logIn(kPlayer, "1");
    store->dispatchStatus("RESTORE_SUCCESS");
    settle();
    EXPECT_EQ(deliveries(), 2u);
    EXPECT_THAT(store->calls, Each(Not(StartsWith("consume")))) << "consumed on the word about an unsigned id";

    answer = [&](const std::string&) {
        return fmt::format(R"([{{"msg":2205,"orderId":"{}"}}])", purchase::orderOf(*Value::parse(json)));
    };
    logIn(kPlayer, "1");
    store->dispatchStatus("RESTORE_SUCCESS");
    settle();
    EXPECT_EQ(deliveries(), 3u);
    EXPECT_THAT(store->calls, Contains(R"(consume["gold"])"));
}

// A cancel, or any other error of the store, shows nothing; a purchase that the store could not record was not made,
// and says so.
TEST_F(BridgesTest, OnlyAPurchaseThatTheStoreCouldNotRecordShowsABox)
{
    const auto store = puppet(ExtensionIds::kBilling);
    start();
    logIn(kPlayer, "1");
    store->dispatchStatus("INIT_SUCCESS");
    const struct {
        std::string data;
        size_t boxes;
    } cases[] = {
        {"gold_60: cancelled by the player", 0},
        {"gold_60: the store cannot be reached", 0},
        {"", 0},
        {BillingData::kNotRecorded + std::string("gold_60: nothing was charged"), 1},
    };
    for (const auto& [data, boxes] : cases) {
        store->dispatchStatus("PURCHASE_ERROR", data);
        settle();
        EXPECT_EQ(views->take().size(), boxes) << data;
    }
}

TEST_F(BridgesTest, AnalyticsStartAtLogin)
{
    const auto analytics = puppet(ExtensionIds::kAnalytics);
    const auto controller = start();
    Config::atfType = Config::kAtfEtc;
    controller->onGaBuy("90001", "too early", 1);
    logIn(kPlayer, "1");
    controller->onGaBuy("7", "tea", 20, 3);
    EXPECT_THAT(analytics->calls,
        ElementsAre(R"(createTracker["UA-61940385-1"])", R"(screenView["air.com.lumacore.vaq"])",
            R"(transaction[{"id":"42-1767589200000","revenue":60,"affiliation":"In-App Purchase","tax":0,)"
            R"("products":[{"id":"7","name":"tea","price":20,"quantity":3}]}])"));
}

TEST_F(BridgesTest, TheExpansionDeliverySetsTheFolderOrEndsTheGame)
{
    const auto delivery = puppet(ExtensionIds::kExpansionFiles);
    GoogleConfig::getInstance().obb();
    EXPECT_THAT(delivery->calls,
        ElementsAre(R"(apkExpansionFiles["","false","1000004","16867634","true","/Android/data/","","","false",""])"));
    EXPECT_EQ(GoogleConfig::mainVersion("2.13"), "2013000");

    delivery->dispatchStatus("COMPLETE", "packageName=p&outputDirMain=%2Fsd+card/x/");
    delivery->dispatchStatus("COMPLETE", "undecodable");
    delivery->dispatchStatus("PROGRESS", "outputDirMain=/no/");
    settle();
    EXPECT_EQ(Config::OBBPath, "/sd card/x/");
    EXPECT_FALSE(Application::instance().exitCode());
    delivery->dispatchStatus("EXIT");
    settle();
    EXPECT_TRUE(Application::instance().exitCode());

    make<APKExpansionFiles>()->expansionFilesDelivered("k", false, "1", "2", true, "a/b");
    EXPECT_THAT(delivery->calls.back(), HasSubstr(R"("/a/b/")"));
}

} // namespace
} // namespace vaq::test
