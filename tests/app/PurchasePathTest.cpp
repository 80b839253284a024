// Random sequences on the whole purchase path: the client, the test store and the local server, two accounts in two
// zones buying several offers, runs that end at any point of the path, and what a server, a network and a full disk
// do to it. However it goes, each order that the store charged is credited exactly once, to the player and zone that
// bought it, nothing else is credited, and once the buyers have logged in again no offer stays blocked.
// A failing sequence prints its seed; VAQ_PURCHASE_SEED=n replays that sequence alone and prints its steps.
#include "app/SDKControllerDazEdid.h"
#include "base/Faults.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Global.h"
#include "core/IOManager.h"
#include "core/So.h"
#include "platform/Files.h"
#include "platform/extensions/DesktopExtensions.h"
#include "server/World.h"
#include "tests/support/BareClient.h"
#include "tests/support/DatabaseFile.h"
#include "tests/support/WirePlayer.h"

#include <csignal>
#include <filesystem>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace vaq::test {
namespace {
using namespace testing;

const std::map<std::string, int64_t> kOfferGold = {{"gold_100", 100}, {"gold_300", 300}, {"gold_550", 550}};
const std::vector<std::string> kOffers = {"gold_100", "gold_300", "gold_550"};
const std::vector<std::string> kAccounts = {"amy", "ben"};
/// Plays that sequence alone, and prints its steps.
constexpr const char* kReplayedSeed = "VAQ_PURCHASE_SEED";
constexpr int kZones = 2;
constexpr const char* kWaitingReceipts = "lumacore.pendingReceipts";
constexpr int kShards = 6;
#ifdef VAQ_SANITIZE
constexpr int kSequencesAShard = 6; // the sanitizers make each run about seven times slower
#else
constexpr int kSequencesAShard = 40;
#endif
/// Sequences that once failed, played every time.
const std::vector<uint64_t> kFiledSeeds = {};

struct Buyer {
    std::string account;
    int zone = 1;
};

enum class Fault { None, ServerError, NoReply, LostReply, ClosedSession, StoreFileFull, ClientFileFull, Count };
enum class End { BeforeRecord, AfterRecord, AfterRequest, AfterAnswer, AfterConsume, Count };
constexpr const char* kFaultNames[] = {"none", "a server error", "no reply", "a lost reply", "a closed session",
    "a full store file", "a full client file"};
constexpr const char* kEndNames[] = {
    "before the record", "after the record", "after the request", "after the answer", "after the consume"};

/// What the store charged: the order ids, each with its buyer and offer, one a line. Written before any end that a run
/// may meet, so that it outlasts the run.
struct Ledger {
    struct Charge {
        std::string account;
        int zone;
        std::string offer;
    };

    static std::map<std::string, Charge> read(const std::string& file)
    {
        std::map<std::string, Charge> charges;
        for (const std::string& line : split(Files::readPath(file).value_or(""), "\n")) {
            const auto fields = split(line, " ");
            if (fields.size() == 4)
                charges[fields[0]] = {fields[1], std::stoi(fields[2]), fields[3]};
        }
        return charges;
    }
};

class PurchasePath : public TestWithParam<int>, public BareClient {
protected:
    /// Plays the sequence of that seed on a device and a server of its own, and checks what it left.
    void playSequence(uint64_t seed)
    {
        SCOPED_TRACE(fmt::format("replay with {}={}", kReplayedSeed, seed));
        const ScratchFolder device;
        folder_ = device.path();
        Files::folders().storage = folder_ + "/storage";
        std::mt19937_64 random(seed);
        const int runs = 1 + static_cast<int>(random() % 4);
        for (int run = 0; run < runs; ++run) {
            tell(fmt::format("run {}", run));
            apart([&] { playRun(seed * 100 + run); });
        }
        tell("every buyer logs in");
        expectCredited(false);
        apart([&] { logInEveryone(); });
        expectCredited(true);
        if (HasFailure())
            std::fprintf(stderr, "the purchase sequence of seed %llu failed; %s=%llu replays it\n",
                static_cast<unsigned long long>(seed), kReplayedSeed, static_cast<unsigned long long>(seed));
    }

private:
    /// What a replay prints of each step.
    static void tell(const std::string& step)
    {
        if (std::getenv(kReplayedSeed))
            std::fprintf(stderr, "%s\n", step.c_str());
    }

    std::string ledger() const { return folder_ + "/charged"; }
    std::string database() const { return folder_ + "/server.db"; }

    /// A start of the client of its own, with the server in the same process; it may end killed.
    static void apart(const std::function<void()>& run)
    {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            try {
                run();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            endProcess(HasFailure() ? 1 : 0);
        }
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
    }

    std::unique_ptr<server::World> openWorld()
    {
        server::Options options = serverOptions();
        options.databaseFile = database();
        return std::make_unique<server::World>(options);
    }

    void logIn(server::World& world, const Buyer& buyer)
    {
        const WirePlayer player(world, buyer.account, kPassword, buyer.zone);
        tell(fmt::format("log in as {} in zone {}: player {}", buyer.account, buyer.zone, player.id));
        server.forwardTo(world, buyer.zone);
        Global::playerID = player.id;
        Global::session = player.session;
        Config::controller->setGameServerId(std::to_string(buyer.zone));
        Config::controller->Init();
        settleAnswering(nullptr);
    }

    /// Settles, answering each retry panel: at random with the retry or the cancel, or always the retry.
    void settleAnswering(std::mt19937_64* random)
    {
        for (;;) {
            settle();
            const auto shown = views->take();
            if (std::ranges::find(shown, "addTopPopUp RetryPanel") == shown.end())
                return;
            const auto choice = views->lastData.get<RetryChoice>();
            if (random && (*random)() % 2 == 0)
                choice.cancelRetry();
            else
                choice.retry();
        }
    }

    /// Writes down a purchase of the offer that the store holds and the ledger does not know yet.
    void noteCharge(const std::string& offer, const Buyer& buyer)
    {
        const Value details = ExtensionContext::createExtensionContext(ExtensionIds::kBilling)
                                  ->call("getPurchaseDetails", Value::array({offer}));
        const auto bought = Value::parse(details["_json"].toText());
        if (!bought)
            return;
        const std::string order = (*bought)["orderId"].toText();
        if (!Ledger::read(ledger()).contains(order))
            Files::append(ledger(), fmt::format("{} {} {} {}\n", order, buyer.account, buyer.zone, offer));
    }

    void playRun(uint64_t seed)
    {
        std::mt19937_64 random(seed);
        const auto draw = [&](size_t count) { return static_cast<size_t>(random() % count); };
        installDesktopExtensions();
        Config::controller = make<SDKControllerDazEdid>();
        const auto world = openWorld();
        bool killsOnRequest = false;
        server.received.connect([&](const ScriptedServer::Request& request) {
            if (killsOnRequest && request.method == "google_billin_pay")
                std::raise(SIGKILL);
        });
        const int logins = 1 + static_cast<int>(draw(3));
        for (int login = 0; login < logins; ++login) {
            const Buyer buyer{kAccounts[draw(kAccounts.size())], 1 + static_cast<int>(draw(kZones))};
            logIn(*world, buyer);
            const int taps = static_cast<int>(draw(4));
            for (int tap = 0; tap < taps; ++tap) {
                const std::string offer = kOffers[draw(kOffers.size())];
                const auto fault = static_cast<Fault>(draw(static_cast<size_t>(Fault::Count)));
                // Most taps end well; the others end the run at one point of the path.
                const auto end = draw(4) == 0 ? std::optional(static_cast<End>(draw(static_cast<size_t>(End::Count))))
                                              : std::nullopt;
                if (end == End::BeforeRecord)
                    std::raise(SIGKILL);
                std::string inTheWay;
                if (fault == Fault::ServerError)
                    server.replyOnce("google_billin_pay", R"({"msg":-1})");
                else if (fault == Fault::NoReply)
                    server.dropOnce("google_billin_pay");
                else if (fault == Fault::LostReply || end == End::AfterAnswer)
                    server.loseReplyOnce("google_billin_pay");
                else if (fault == Fault::ClosedSession)
                    const WirePlayer elsewhere(*world, buyer.account, kPassword, buyer.zone);
                else if (fault == Fault::StoreFileFull || fault == Fault::ClientFileFull)
                    inTheWay = fmt::format("{}/{}.json.{}.new", Files::folders().storage,
                        fault == Fault::StoreFileFull ? "desktop-services" : "com.lumacore.vaq", ::getpid());
                std::error_code ignored; // at worst the file is written after all
                if (!inTheWay.empty())
                    std::filesystem::create_directories(inTheWay, ignored);
                killsOnRequest = end == End::AfterRequest;
                tell(fmt::format("tap {} with {}{}", offer, kFaultNames[static_cast<int>(fault)],
                    end ? std::string(", killed ") + kEndNames[static_cast<int>(*end)] : ""));
                Config::controller->InAppPurchase(offer);
                noteCharge(offer, buyer);
                if (end == End::AfterRecord)
                    std::raise(SIGKILL);
                if (end == End::AfterAnswer) {
                    settle(); // the server has credited it, and the reply is lost
                    std::raise(SIGKILL);
                }
                settleAnswering(&random);
                if (end == End::AfterConsume)
                    std::raise(SIGKILL);
                if (!inTheWay.empty())
                    std::filesystem::remove_all(inTheWay, ignored);
                if (fault == Fault::ClosedSession)
                    logIn(*world, buyer);
            }
        }
    }

    /// Each buyer logs in again, and then every offer can be bought, and is credited.
    void logInEveryone()
    {
        installDesktopExtensions();
        Config::controller = make<SDKControllerDazEdid>();
        const auto world = openWorld();
        for (int zone = 1; zone <= kZones; ++zone) {
            for (const std::string& account : kAccounts)
                logIn(*world, {account, zone});
        }
        const auto store = ExtensionContext::createExtensionContext(ExtensionIds::kBilling);
        for (const std::string& offer : kOffers)
            EXPECT_EQ(store->call("getPurchaseDetails", Value::array({offer}))["_json"].toText(), "")
                << offer << " stays owned";
        EXPECT_TRUE(So::getValue(kWaitingReceipts).isMissing()) << So::getValue(kWaitingReceipts).json();
        const Buyer buyer{kAccounts[0], 1};
        logIn(*world, buyer);
        for (const std::string& offer : kOffers) {
            const size_t before = Ledger::read(ledger()).size();
            Config::controller->InAppPurchase(offer);
            noteCharge(offer, buyer);
            settleAnswering(nullptr);
            EXPECT_EQ(Ledger::read(ledger()).size(), before + 1) << offer << " cannot be bought";
        }
    }

    /// Each credited order was charged, once, to its buyer; when `isSettled`, each charged order is credited.
    void expectCredited(bool isSettled)
    {
        const auto charges = Ledger::read(ledger());
        const auto table = [&](const char* sql) {
            return std::filesystem::exists(database()) ? Value::parse(runSql(database(), sql).toText()).value()
                                                       : Value::array();
        };
        const Value orders = table("SELECT json_group_array(json_array(o.id, o.zone, a.name)) FROM orders o "
                                   "LEFT JOIN accounts a ON a.id = o.player_id");
        std::map<std::string, int> credits;
        std::map<std::pair<std::string, int>, int64_t> gold;
        for (const Value& order : orders.items()) {
            const std::string id = order[0].toText();
            ++credits[id];
            const auto charge = charges.find(id);
            if (charge == charges.end()) {
                ADD_FAILURE() << "credited, never charged: " << order.json();
                continue;
            }
            EXPECT_EQ(
                std::pair(order[2].toText(), order[1].toInt()), std::pair(charge->second.account, charge->second.zone))
                << "credited to another: " << id;
            gold[{charge->second.account, charge->second.zone}] += kOfferGold.at(charge->second.offer);
        }
        for (const auto& [id, charge] : charges) {
            EXPECT_LE(credits[id], 1) << "credited twice: " << id;
            if (isSettled) {
                EXPECT_EQ(credits[id], 1) << "charged, never credited: " << id << " of " << charge.account;
            }
        }
        const Value held = table("SELECT json_group_array(json_array(a.name, a.zone, "
                                 "coalesce(json_extract(s.json, '$.cashHistory'), 0))) FROM accounts a "
                                 "LEFT JOIN state s ON s.owner = a.id AND s.part = 'role'");
        for (const Value& player : held.items()) {
            const std::pair buyer(player[0].toText(), player[1].toInt());
            EXPECT_EQ(player[2].toInt64(), gold[buyer]) << "the gold of " << player.json();
        }
    }

    std::string folder_;
};

TEST_P(PurchasePath, HoldsWhateverFailsOnTheWay)
{
    if (const char* replay = std::getenv(kReplayedSeed)) {
        if (GetParam() == 0)
            playSequence(std::stoull(replay));
        return;
    }
    if (GetParam() == 0) {
        for (const uint64_t seed : kFiledSeeds)
            playSequence(seed);
    }
    const uint64_t base = std::random_device()();
    for (int sequence = 0; sequence < kSequencesAShard && !HasFailure(); ++sequence)
        playSequence(base * kShards * kSequencesAShard + GetParam() * kSequencesAShard + sequence);
}

INSTANTIATE_TEST_SUITE_P(Shards, PurchasePath, Range(0, kShards));
} // namespace
} // namespace vaq::test
