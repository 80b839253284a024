#include "base/Text.h"
#include "core/Global.h"
#include "core/IOManager.h"
#include "core/Lang.h"
#include "core/Service.h"
#include "core/web/HttpService.h"
#include "core/web/Masking.h"
#include "platform/ClockCause.h"
#include "platform/TraceOutput.h"
#include "tests/support/BareClient.h"
#include "tests/support/FaultWatch.h"

#include <gmock/gmock.h>

namespace vaq::test {
namespace {
using namespace testing;

struct WebServiceTest : Test, BareClient {
    Reply record()
    {
        return [this](const std::string& text) { replies.push_back(text); };
    }
    /// Each request as "method flag".
    std::vector<std::string> wire() const
    {
        std::vector<std::string> list;
        for (const auto& request : server.requests())
            list.push_back(request.method + " " + std::to_string(request.flag));
        return list;
    }
    RetryChoice choice() const { return views->lastData.get<RetryChoice>(); }

    Service& service = Service::Instance();
    std::vector<std::string> replies;
};

TEST_F(WebServiceTest, RequestsGoOneAtATimeInCallOrder)
{
    server.stallOnce("job_info");
    service.job_info([&](const std::string&) { service.mail_getList({}); });
    service.shop_getList({});
    settle();
    EXPECT_THAT(wire(), ElementsAre("job_info -1"));
    EXPECT_EQ(views->busy, 1);

    server.release("{}");
    settle();
    EXPECT_THAT(wire(), ElementsAre("job_info -1", "shop_getList 1", "mail_getList -1"));
    EXPECT_EQ(views->busy, 0);
    EXPECT_THAT(
        IOManager::getLog(), HasSubstr("[网] 前面有2个请求，等待中。mail_getList\nshop_getList\nmail_getList\n"));
}

TEST_F(WebServiceTest, AResendKeepsItsFlagAndCancelLetsTheQueueGoOn)
{
    server.stallOnce("job_info");
    server.dropOnce("job_info");
    server.replyOnce("job_info", "[1]");
    server.replyOnce("shop_getList", "oops", 500);
    service.job_info(record());
    service.shop_getList(record());
    service.mail_getList(record());
    wait(4900);
    EXPECT_THAT(views->take(), IsEmpty());
    wait(100);
    EXPECT_THAT(views->take(), ElementsAre("addTopPopUp RetryPanel"));
    EXPECT_EQ(views->busy, 0);
    server.release("too late");

    choice().retry();
    settle();
    choice().retry();
    choice().retry(); // a double tap sends once
    settle();
    choice().cancelRetry();
    settle();
    EXPECT_THAT(wire(), ElementsAre("job_info -1", "job_info -1", "job_info -1", "shop_getList 1", "mail_getList -1"));
    EXPECT_THAT(replies, ElementsAre("[1]", "{}"));
    EXPECT_EQ(views->take().size(), 2u);
    EXPECT_EQ(views->busy, 0);
}

TEST_F(WebServiceTest, WhatTheClockSetsOffAsksAMethodOnceASecondAndStillGetsItsReply)
{
    {
        const ClockCause::Scope timed;
        for (int hero = 1; hero <= 3; ++hero)
            service.champion_practiceComplete(record(), hero);
        service.job_info(record());
    }
    service.champion_practiceComplete(record(), 1); // the player's own is never held
    settle();
    EXPECT_THAT(wire(), ElementsAre("champion_practiceComplete -1", "job_info 1", "champion_practiceComplete -1"));

    const auto completions = [&] { return server.requestsOf("champion_practiceComplete").size(); };
    wait(999);
    EXPECT_EQ(completions(), 2u);
    wait(1);
    EXPECT_EQ(completions(), 3u);
    wait(999);
    EXPECT_EQ(completions(), 3u);
    wait(1);
    EXPECT_EQ(completions(), 4u);
    EXPECT_EQ(replies.size(), 5u);
}

TEST_F(WebServiceTest, WhatTheClockSetsOffIsNotQueuedAgainWhileItWaitsOrIsOnItsWay)
{
    const int poll = 0, otherPoll = 0;
    const auto ask = [&](const void* place, Service::Int room) {
        const ClockCause::Scope timed(place);
        service.chat_getMsg(record(), room);
    };
    const auto askAll = [&] {
        ask(&poll, 1);
        ask(&otherPoll, 1);
        ask(&poll, 2);
    };
    server.stallOnce("job_info");
    service.job_info(record());
    askAll(); // the first waits in the queue, the others are held back for a second
    service.chat_sendMsg(record(), 1, "hi");
    askAll();
    wait(600'000); // the retry panel stays up
    for (int k = 0; k < 200; ++k)
        askAll();
    ASSERT_THAT(views->take(), ElementsAre("addTopPopUp RetryPanel"));
    choice().retry();
    settle();
    EXPECT_THAT(wire(),
        ElementsAre(
            "job_info -1", "job_info -1", "chat_getMsg 1", "chat_sendMsg -1", "chat_getMsg 1", "chat_getMsg -1"));
    EXPECT_EQ(replies.size(), 5u);

    // On its way, and failed: the choice still waits.
    server.stallOnce("chat_getMsg");
    ask(&poll, 1);
    settle();
    wait(600'000);
    ask(&poll, 1);
    service.chat_getMsg(record(), 1); // the player's own is never dropped
    choice().cancelRetry();
    settle();
    EXPECT_EQ(server.requestsOf("chat_getMsg").size(), 5u);

    // Once it has its reply, the place asks again, also from inside that reply.
    {
        const ClockCause::Scope timed(&poll);
        service.chat_getMsg([&](const std::string&) { ask(&poll, 1); }, 1);
    }
    wait(2000);
    EXPECT_EQ(server.requestsOf("chat_getMsg").size(), 7u);
}

TEST_F(WebServiceTest, NoOutcomeBlocksTheQueue)
{
    server.dropOnce("activ_wish_getInfo");
    server.replyOnce("job_info", R"({"msg":4})");
    server.replyOnce("job_info", R"({"msg": 4})");
    service.activ_wish_getInfo(record());
    service.job_info(record());
    service.shop_getList([](const std::string&) { throw std::runtime_error("boom"); });
    service.job_info(record());
    settle();
    EXPECT_THAT(views->take(),
        ElementsAre("floatTip " + getLang("manager.IOManager_0"), "alert " + getLang("utils.webservice.WebService_0")));
    EXPECT_THAT(replies, ElementsAre(R"({"msg": 4})"));
    EXPECT_EQ(takeFaults().size(), 1u);
    EXPECT_THAT(IOManager::getLog(), HasSubstr("\nshop_getListserverResultError:boom\n"));
}

TEST_F(WebServiceTest, AnAttemptClosesTheIndicatorExactlyWhenItShowedIt)
{
    views->busy = 1; // somebody else's
    for (const bool showsAtFirst : {true, false}) {
        IOManager::isShowLoading = showsAtFirst;
        service.job_info({});
        EXPECT_EQ(views->busy, showsAtFirst ? 2 : 1);
        IOManager::isShowLoading = !showsAtFirst;
        settle();
        EXPECT_EQ(views->busy, 1);
    }
}

TEST_F(WebServiceTest, TracesAndTheLogHoldNoSecret)
{
    std::string traced;
    TraceOutput::written().connect([&](const std::string& line) { traced += line; });
    server.reply("account_login", R"([{"msg":110,"sessionid":"fresh-id"}])");
    service.account_login(record(), "mei", "hunter2");
    service.chat_createRoom({}, "room", "inn", 4, "hunter2");
    settle();
    EXPECT_THAT(replies, ElementsAre(HasSubstr("fresh-id")));
    for (const std::string& text : {traced, IOManager::getLog()}) {
        EXPECT_THAT(text, HasSubstr("?method=account_login~mei~***~~&flag=-1"));
        EXPECT_THAT(text, HasSubstr("?method=chat_createRoom~42~***~room~inn~4~***&flag=1"));
        EXPECT_THAT(text, Not(AnyOf(HasSubstr("hunter2"), HasSubstr("fresh-id"), HasSubstr(kSession))));
    }

    const std::pair<std::string, std::string> cases[] = {
        {R"({"sessionid" : "a\"b","x":1})", R"({"sessionid" : "***","x":1})"},
        {R"([{"sessionid":123},{"sessionid":4}])", R"([{"sessionid":***},{"sessionid":***}])"},
        {R"({"sessionid":"cut of)", R"({"sessionid":"***)"},
        {R"({"sessionid")", R"({"sessionid")"},
        {std::string("<p>no page ~42~") + kSession, "<p>no page ~42~***"},
    };
    for (const auto& [raw, masked] : cases)
        EXPECT_EQ(maskSession(raw), masked);
}

TEST_F(WebServiceTest, TheLogDropsItsOldestLines)
{
    IOManager::addLog("first");
    for (int i = 0; i < 2000; ++i)
        IOManager::addLog(std::string(1000, 'x'));
    IOManager::addLog("last");
    const std::string log = IOManager::getLog();
    EXPECT_LE(log.size(), IOManager::kMaxLogBytes);
    EXPECT_TRUE(log.starts_with("x") && log.ends_with("x\nlast\n"));
    EXPECT_EQ(IOManager::getLog(), "");

    // The newest line stays whole, even beyond the bound.
    const std::string huge(IOManager::kMaxLogBytes + 10, 'y');
    IOManager::addLog("older");
    IOManager::addLog(huge);
    EXPECT_EQ(IOManager::getLog(), huge + "\n");
}

TEST_F(WebServiceTest, TheTransportAlwaysAnswersOnceAndNeverAtOnce)
{
    std::vector<int> codes;
    const auto transportTo = [](const std::string& url) {
        const auto transport = make<HttpService>(); // nobody keeps it
        transport->url = url;
        transport->outTime = 2;
        return transport;
    };
    const auto note = [&](int code, const std::string&) { codes.push_back(code); };
    server.stallOnce("slow");
    server.replyOnce("huge", std::string(HttpRequest::kMaxReplyBytes + 1, ' '));

    transportTo(server.url())->postSring("method=slow", note);
    transportTo(server.url())->postSring("method=huge", note);
    transportTo("file:///etc/hostname")->postSring("", note);
    transportTo("")->postSring("", note);
    EXPECT_THAT(codes, IsEmpty());
    settle();
    transportTo(server.url())->post(std::string("a\0b", 3), note);
    wait(10'000);
    EXPECT_THAT(codes, ElementsAre(1, 1, 1, 0, 2));
    EXPECT_EQ(server.requests().back().body, std::string("a\0b", 3));
}

} // namespace
} // namespace vaq::test
