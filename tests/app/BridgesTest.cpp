#include "app/SDKControllerDazEdid.h"
#include "app/bridges/GoogleConfig.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Global.h"
#include "core/IOManager.h"
#include "core/So.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/extensions/DesktopExtensions.h"
#include "tests/support/BareClient.h"

#include <gmock/gmock.h>

namespace vaq::test {
namespace {
using namespace testing;

/// An extension that writes its calls down and leaves the answers to the test.
struct Puppet : ExtensionContext {
    Value call(const std::string& function, const Value& arguments) override
    {
        calls.push_back(function + arguments.json());
        return {};
    }
    std::vector<std::string> calls;
};

struct BridgesTest : Test, BareClient {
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
    static void logIn(int64_t player, const std::string& zone)
    {
        Global::playerID = player;
        Config::controller->setGameServerId(zone);
        Config::controller->Init();
        settle();
    }
    size_t deliveries() const { return server.requestsOf("google_billin_pay").size(); }

    const std::string refusal = "alert ชื่อผู้ใช้และรหัสไม่ถูกต้อง";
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

TEST_F(BridgesTest, APurchaseThatWasNotConsumedIsTakenUpAgain)
{
    const auto store = puppet(ExtensionIds::kBilling);
    const auto controller = start();
    logIn(kPlayer, "1");
    for (const char* code : {"INIT_SUCCESS", "PURCHASE_SUCCESS", "RESTORE_SUCCESS", "CONSUME_ERROR"})
        store->dispatchStatus(code, "gold");
    settle();
    EXPECT_EQ(deliveries(), 0u);

    store->calls.clear();
    controller->InAppPurchase("gold");
    for (const char* code : {"PURCHASE_ALREADY_OWNED", "RESTORE_SUCCESS", "CONSUME_SUCCESS"})
        store->dispatchStatus(code, "gold");
    settle();
    EXPECT_THAT(store->calls,
        ElementsAre(R"(purchase["gold","inapp"])", "restore[]", R"(consume["gold"])", R"(getPurchaseDetails["gold"])"));
    EXPECT_EQ(deliveries(), 1u);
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
