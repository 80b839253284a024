/*
 * Drives the request queue against a server and a clock that the tests control. A call joins the
 * queue, one request is out at a time, and its reply goes to the callbacks waiting on it. The
 * server's answers are scripted first, then settle() and wait() move things on, which decides when
 * time-outs and held requests come due. Many tests concern calls set off by timers, which are
 * paced per method and may share a request already asked for. The rest cover failures and the
 * retry panel, masking, the log's size and the transport underneath.
 */
#include "base/Text.h"
#include "core/Global.h"
#include "core/IOManager.h"
#include "core/Lang.h"
#include "core/MsgManager.h"
#include "core/Parser.h"
#include "core/Service.h"
#include "core/web/HttpService.h"
#include "core/web/Masking.h"
#include "platform/ClockCause.h"
#include "platform/Loop.h"
#include "platform/Timer.h"
#include "platform/TraceOutput.h"
#include "tests/support/BareClient.h"
#include "tests/support/FaultWatch.h"

#include <gmock/gmock.h>
#include <optional>

namespace vaq::test {
namespace {
using namespace testing;

struct WebServiceTest : Test, BareClient {
    // The callback writes into this fixture, so replies lists what the callers heard, in order; a
    // request that was given up leaves no entry.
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
    // Takes the callbacks handed to the view opened last, so a RetryPanel must have been shown
    // before.
    RetryChoice choice() const { return views->lastData.get<RetryChoice>(); }

    Service& service = Service::Instance();
    std::vector<std::string> replies;
};

TEST_F(WebServiceTest, RequestsGoOneAtATimeInCallOrder)
{
    // The reply is withheld until release(), which keeps job_info at the head while shop_getList
    // lines up behind it.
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
    // mail_getList is asked from inside job_info's reply, and the log counts two requests ahead of
    // it: job_info stays in the queue until its callback has returned, and shop_getList is the
    // other.
    EXPECT_THAT(
        IOManager::getLog(), HasSubstr("[网] 前面有2个请求，等待中。mail_getList\nshop_getList\nmail_getList\n"));
}

TEST_F(WebServiceTest, AResendKeepsItsFlagAndCancelLetsTheQueueGoOn)
{
    // Scripted answers are used up in order: the first attempt at job_info stalls, the second is
    // dropped, the third gets [1].
    server.stallOnce("job_info");
    server.dropOnce("job_info");
    server.replyOnce("job_info", "[1]");
    server.replyOnce("shop_getList", "oops", 500);
    service.job_info(record());
    service.shop_getList(record());
    service.mail_getList(record());
    // The time-out falls at 5000 ms: nothing at 4900, the panel 100 ms later. What release() sends
    // after that belongs to an ended attempt and never reaches the callback.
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
    // One panel is for the dropped resend, the other for shop_getList's status 500, where
    // cancelling lets mail_getList go out.
    EXPECT_EQ(views->take().size(), 2u);
    EXPECT_EQ(views->busy, 0);
}

TEST_F(WebServiceTest, WhatTheClockSetsOffAsksAMethodOnceASecondAndStillGetsItsReply)
{
    {
        // Calls made while this scope lives count as set off by the clock, which puts them under
        // the pace.
        const ClockCause::Scope timed;
        for (int hero = 1; hero <= 3; ++hero)
            service.champion_practiceComplete(record(), hero);
        service.job_info(record());
    }
    service.champion_practiceComplete(record(), 1); // the player's own is never held
    settle();
    // Hero 1 goes at once, heroes 2 and 3 are held. job_info is another method and passes them, as
    // does the player's own call.
    EXPECT_THAT(wire(), ElementsAre("champion_practiceComplete -1", "job_info 1", "champion_practiceComplete -1"));

    const auto completions = [&] { return server.requestsOf("champion_practiceComplete").size(); };
    // Held calls leave one by one, at 1000 and 2000 ms, and not a millisecond sooner. The five
    // replies are four completions and one job_info.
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

TEST_F(WebServiceTest, WhatTheClockAsksOfARequestThatIsAskedAlreadyJoinsItAndEveryAskerHearsBack)
{
    std::vector<std::string> heard;
    const auto asker = [&](std::string name) {
        return [&heard, name](const std::string& text) { heard.push_back(name + ":" + text); };
    };
    const auto later = [&](std::string name, Service::Int room = 1) {
        // A setTimeout callback counts as set off by the clock, so these asks can be joined. name
        // and room are copied because the callback runs after later() has returned.
        Loop::setTimeout(0, [&, name, room] { service.chat_getMsg(asker(name), room); });
    };
    const auto polls = [&] { return server.requestsOf("chat_getMsg").size(); };

    // Waiting in the queue, and held back: a touch is always sent, and other arguments are another request.
    server.stallOnce("job_info");
    service.job_info(record());
    later("a");
    later("b");
    later("c", 2);
    settle();
    service.chat_getMsg(asker("touch"), 1);
    later("d", 2);
    server.replyOnce("chat_getMsg", "one");
    server.replyOnce("chat_getMsg", "two");
    server.replyOnce("chat_getMsg", "three");
    server.release("{}");
    wait(1000);
    // Five asks make three requests: a and b share one, touch has its own, c and d share the one
    // for room 2. c was asked before touch but hears after it, because the pace holds c and not
    // touch.
    EXPECT_EQ(polls(), 3u);
    EXPECT_THAT(heard, ElementsAre("a:one", "b:one", "touch:two", "c:three", "d:three"));

    // On its way, and failed before the retry panel: a timer asking all the while hears back once each time.
    heard.clear();
    wait(1000);
    server.stallOnce("chat_getMsg");
    later("e");
    settle();
    later("f");
    wait(5000);
    ASSERT_THAT(views->take(), ElementsAre("addTopPopUp RetryPanel"));
    // A tick every 3000 ms for 600,000 ms makes 200 asks. All join the request behind the open
    // panel, and on the resend each gets its own call back.
    Timer poll(3000);
    int pollsHeard = 0;
    poll.ticked.connect([&] { service.chat_getMsg([&](const std::string&) { ++pollsHeard; }, 1); });
    poll.start();
    wait(600'000);
    server.replyOnce("chat_getMsg", "resent");
    choice().retry();
    settle();
    EXPECT_EQ(polls(), 5u); // the one that stalled, and its resend
    EXPECT_EQ(pollsHeard, 200);
    EXPECT_THAT(heard, ElementsAre("e:resent", "f:resent"));
    wait(1000);
    EXPECT_LE(polls(), 6u);

    // Once its reply is being handed out, an ask from inside it is a new request, a second later.
    poll.stop();
    heard.clear();
    Loop::setTimeout(0, [&] {
        service.chat_getMsg(
            [&](const std::string& text) {
                // Runs while the reply is being handed out. Joined to that request, "again" would
                // miss the reply or get an old one, so it needs a request of its own.
                later("again");
                asker("first")(text);
            },
            1);
    });
    wait(3000);
    EXPECT_THAT(heard, ElementsAre("first:{}", "again:{}"));

    // A timer made where a freed one was is an asker of its own.
    std::optional<Timer> timer;
    int timersHeard = 0;
    server.stallOnce("chat_getMsg");
    for (int made = 0; made < 2; ++made) {
        // emplace destroys the old Timer and builds the next in the same storage, so both have the
        // same address, and telling askers apart by address would lose one. Both ticks fall within
        // the 5 seconds before the stalled request times out.
        timer.emplace(1000, 1);
        timer->ticked.connect([&] { service.chat_getMsg([&](const std::string&) { ++timersHeard; }, 1); });
        timer->start();
        wait(1000);
    }
    server.release("{}");
    settle();
    EXPECT_EQ(timersHeard, 2);
}

// A timed ask joins only a request that nothing asked later stands before: asked again behind a purchase, it is a
// request of its own, and its asker hears the reply from after the purchase.
TEST_F(WebServiceTest, ATimedAskJoinsNoRequestThatALaterOneStandsBefore)
{
    std::vector<std::string> heard;
    const auto timed = [&](std::string name) {
        const ClockCause::Scope timer;
        service.chat_getMsg([&heard, name](const std::string& text) { heard.push_back(name + ":" + text); }, 1);
    };
    const auto methods = [&] {
        std::vector<std::string> list;
        for (const auto& request : server.requests())
            list.push_back(request.method);
        return list;
    };
    server.stallOnce("job_info");
    service.job_info(record());
    settle();
    timed("first");
    service.shop_buyItem(record(), 7, 1, 1);
    timed("second");
    server.replyOnce("chat_getMsg", "before");
    server.replyOnce("chat_getMsg", "after");
    server.release("{}");
    wait(2000);
    EXPECT_THAT(methods(), ElementsAre("job_info", "chat_getMsg", "shop_buy", "chat_getMsg"));
    EXPECT_THAT(heard, ElementsAre("first:before", "second:after"));

    // On its way with a purchase queued behind it, and on the retry panel so: not joined either.
    server.forgetRequests();
    heard.clear();
    server.stallOnce("chat_getMsg");
    timed("third");
    settle();
    service.shop_buyItem(record(), 7, 1, 1);
    timed("fourth");
    server.replyOnce("chat_getMsg", "later");
    // Answers third while shop_buy and fourth still wait, so the reply from before the purchase
    // reaches third alone.
    server.release("sooner");
    wait(2000);
    EXPECT_THAT(methods(), ElementsAre("chat_getMsg", "shop_buy", "chat_getMsg"));
    EXPECT_THAT(heard, ElementsAre("third:sooner", "fourth:later"));
}

// Held back by the pace while a purchase waits behind a request on its way or on the retry panel: a later timed ask
// joins the held one, which goes out after the purchase, so both askers hear a reply from after it.
TEST_F(WebServiceTest, ATimedAskJoinsAHeldRequestThatGoesAfterAQueuedPurchase)
{
    for (const bool isRetried : {false, true}) {
        SCOPED_TRACE(isRetried ? "the request before fails and is retried" : "the request before is slow");
        server.forgetRequests();
        std::vector<std::string> heard;
        const auto timed = [&](std::string name) {
            const ClockCause::Scope timer;
            service.chat_getMsg([&heard, name](const std::string& text) { heard.push_back(name + ":" + text); }, 1);
        };
        // Lets the pace of the round before run out, so that "first" is sent at once.
        wait(2000);
        server.replyOnce("chat_getMsg", "early");
        timed("first");
        settle();
        if (isRetried)
            server.dropOnce("job_info");
        else
            server.stallOnce("job_info");
        service.job_info(record());
        settle();
        timed("second"); // held: within a second of the first
        service.shop_buyItem(record(), 7, 1, 1);
        timed("third");
        // Scripted only once, so second and third can both hear "late" only by sharing a request.
        server.replyOnce("chat_getMsg", "late");
        if (isRetried)
            choice().retry();
        else
            server.release("{}");
        wait(2000);
        std::vector<std::string> methods;
        for (const auto& request : server.requests())
            methods.push_back(request.method);
        std::vector<std::string> wanted{"chat_getMsg", "job_info", "shop_buy", "chat_getMsg"};
        // The failed attempt and its resend both reach the server, so job_info appears twice in a
        // row.
        if (isRetried)
            wanted.insert(wanted.begin() + 1, "job_info");
        EXPECT_EQ(methods, wanted);
        EXPECT_THAT(heard, ElementsAre("first:early", "second:late", "third:late"));
    }
}

TEST_F(WebServiceTest, EachJoinedAskerMeetsWhatItWouldHaveMetAlone)
{
    std::vector<std::string> gaveUp;
    IOManager::http->gaveUp.connect([&](const std::string& method) { gaveUp.push_back(method); });
    const auto twice = [&](Service::Int room, const std::shared_ptr<int>& owner = {}) {
        for (int k = 0; k < 2; ++k)
            Loop::setTimeout(0, [this, room, owner] {
                // The callback holds a copy of owner, so the life of that pointer shows how long
                // the queue keeps the callback.
                service.chat_getMsg([this, owner](const std::string& text) { replies.push_back(text); }, room);
            });
    };

    // Given up: each asker learns of it, and none hears back.
    server.dropOnce("chat_getMsg");
    twice(1);
    settle();
    ASSERT_THAT(views->take(), ElementsAre("addTopPopUp RetryPanel"));
    choice().cancelRetry();
    EXPECT_THAT(gaveUp, ElementsAre("chat_getMsg", "chat_getMsg"));

    // The session has expired: one message box for them all.
    server.replyOnce("chat_getMsg", R"({"msg":4})");
    twice(2);
    wait(1000);
    EXPECT_THAT(views->take(), ElementsAre("alert " + getLang("utils.webservice.WebService_0")));

    // A method that is not offered again: one toast, and the queue goes on.
    server.dropOnce("activ_levelRank_list");
    for (int k = 0; k < 2; ++k)
        Loop::setTimeout(0, [&] { service.activ_levelRank_list(record()); });
    settle();
    EXPECT_THAT(views->take(), ElementsAre("floatTip " + getLang("manager.IOManager_0")));
    EXPECT_THAT(replies, IsEmpty());

    // Every owner is kept until it has heard back, and let go once it has.
    auto owner = std::make_shared<int>();
    const std::weak_ptr<int> watched = owner;
    // Hands over the only strong reference, leaving the callbacks alone to keep the int alive.
    twice(3, std::exchange(owner, nullptr));
    settle();
    // Room 3 is still held by the pace here. A second later it has been answered, both askers have
    // heard, and the callbacks are gone.
    EXPECT_FALSE(watched.expired());
    wait(1000);
    EXPECT_EQ(replies.size(), 2u);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST_F(WebServiceTest, TheGlobalListenersHearAJoinedReplyOnce)
{
    struct Counter : IMsgListener {
        void doSomeThing(const Value&) override { ++heard; }
        std::vector<int> getListeningMsgID() const override { return {Msg::kNothing}; }
        int heard = 0;
    };
    const auto counter = make<Counter>();
    MsgManager::registerListener("counter", counter);
    std::vector<std::vector<int>> records;
    for (int k = 0; k < 3; ++k)
        Loop::setTimeout(0, [&] {
            // Each asker parses the shared text for itself and finds 712, yet the listener must be
            // told once, not three times.
            service.chat_getMsg([&](const std::string& text) { records.push_back(Parser::parseMsg(text).keys()); }, 1);
        });
    server.replyOnce("chat_getMsg", R"([{"msg":3},{"msg":712}])");
    wait(1000);
    EXPECT_EQ(counter->heard, 1);
    EXPECT_THAT(records, ElementsAre(ElementsAre(712), ElementsAre(712), ElementsAre(712)));

    // A reply that is not JSON: one box, whoever reads it.
    for (int k = 0; k < 2; ++k)
        Loop::setTimeout(0, [&] { service.chat_getMsg([](const std::string& text) { Parser::parse(text); }, 2); });
    server.replyOnce("chat_getMsg", "<html>");
    wait(1000);
    EXPECT_THAT(views->take(), ElementsAre(StartsWith("alert " + getLang("utils.Parser_2"))));
    MsgManager::removeListener("counter");
}

TEST_F(WebServiceTest, NoOutcomeBlocksTheQueue)
{
    server.dropOnce("activ_wish_getInfo");
    server.replyOnce("job_info", R"({"msg":4})");
    // The space matters: this text goes to the callback as an ordinary reply, while the one above
    // raises the session alert and is kept from the callback.
    server.replyOnce("job_info", R"({"msg": 4})");
    service.activ_wish_getInfo(record());
    service.job_info(record());
    // The exception stops at the queue, which logs it and reports one fault, and the job_info
    // behind it is still sent.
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
        // Flipped while the request is out, since closing must go by what the attempt did at its
        // start: busy runs 1, 2, 1 in the first round and stays 1 in the second. Going by the flag
        // at the end would leave 2, then a count one too low.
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
    // Masking touches only what is written out; the caller gets the new session id unchanged.
    EXPECT_THAT(replies, ElementsAre(HasSubstr("fresh-id")));
    // getLog() empties the log, so it is read once into this list and not once per check.
    for (const std::string& text : {traced, IOManager::getLog()}) {
        EXPECT_THAT(text, HasSubstr("?method=account_login~mei~***~~&flag=-1"));
        EXPECT_THAT(text, HasSubstr("?method=chat_createRoom~42~***~room~inn~4~***&flag=1"));
        EXPECT_THAT(text, Not(AnyOf(HasSubstr("hunter2"), HasSubstr("fresh-id"), HasSubstr(kSession))));
    }

    // The cases are an escaped quote inside the value, numbers, a value cut off before its closing
    // quote, a key without a value, and a session id after ~42~ in plain text.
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
    // With their line breaks these lines come to 2000 * 1001 = 2,002,000 bytes, more than the log
    // keeps, so "first" is dropped.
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

    // The Ref from transportTo is gone at the end of each statement, so the object must stay alive
    // by itself until it has answered.
    transportTo(server.url())->postSring("method=slow", note);
    transportTo(server.url())->postSring("method=huge", note);
    transportTo("file:///etc/hostname")->postSring("", note);
    transportTo("")->postSring("", note);
    // Even a file URL or an empty one is answered later, so a caller's callback never runs inside
    // postSring.
    EXPECT_THAT(codes, IsEmpty());
    settle();
    // The explicit length keeps what follows the zero byte; all three bytes must arrive.
    transportTo(server.url())->post(std::string("a\0b", 3), note);
    wait(10'000);
    // 0 is success, 1 failure, 2 a time-out. The 1s come from the reply one byte over the limit,
    // the file URL and the empty URL; 0 is the post. "slow" was started first but answers last,
    // once outTime is over.
    EXPECT_THAT(codes, ElementsAre(1, 1, 1, 0, 2));
    EXPECT_EQ(server.requests().back().body, std::string("a\0b", 3));
}

} // namespace
} // namespace vaq::test
