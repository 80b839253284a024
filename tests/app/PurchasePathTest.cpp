// Random sequences on the whole purchase path: the client, the test store and the local server, two accounts in two
// zones buying several offers, runs that end at any point of the path, and what a server, a network and a full disk
// do to it; a server that answers falsely, purchases of older clients with payloads of every form, and zone lists
// that name the zones otherwise at each start. However it goes, each order that the store charged is credited exactly
// once, to the player and zone that bought it, nothing else is credited, no purchase leaves the store before its
// order is credited, another player sends a purchase only at a tap on its offer, each box is shown at most once a
// purchase, and once the buyers have logged in again no offer stays blocked.
// A failing sequence prints its seed; VAQ_PURCHASE_SEED=n replays that sequence alone and prints its steps.
#include "app/MsgListeners.h"
#include "app/SDKControllerDazEdid.h"
#include "base/Faults.h"
#include "base/Purchase.h"
#include "base/Text.h"
#include "core/Config.h"
#include "core/Global.h"
#include "core/IOManager.h"
#include "core/Lang.h"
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
constexpr int kLoggedIn = 110;
constexpr const char* kWaitingReceipts = "lumacore.pendingReceipts";
constexpr int kShards = 6;
#ifdef VAQ_SANITIZE
constexpr int kSequencesAShard = 6; // the sanitizers make each run about seven times slower
#else
constexpr int kSequencesAShard = 40;
#endif
/// Sequences that once failed, played every time.
const std::vector<uint64_t> kFiledSeeds = {604433718109, 593165281855};

struct Buyer {
    std::string account;
    int zone = 1;
};
/// The buyer of a purchase of an older client: whoever sends it first.
constexpr const char* kAnyone = "*";
/// The buyer of a purchase that names one whom no one can reach: whoever taps its offer.
constexpr const char* kWhoTaps = "?";

/// How each start's zone list names the server's zones 1 and 2.
const std::vector<std::vector<std::string>> kZoneLists = {{"1", "2"}, {"2", "1"}, {"7", "3"}, {"1:a", "๒"}};
/// Payloads of purchases that the store holds from older clients, or for a buyer who is gone; "{}" stands for a
/// player's id. Those that cannot be read go to whoever sends them first; the earlier form "player:zone" names its
/// player, whatever its zone says; one whose zone the server does not run goes to whoever taps its offer.
enum class Names { Anyone, ThePlayer, NoOneReachable };
const std::vector<std::pair<std::string, Names>> kOddPayloads = {{"", Names::Anyone}, {"abc", Names::Anyone},
    {"0:1", Names::Anyone}, {"+{}:1", Names::Anyone}, {std::string(5'000, '9') + ":1", Names::Anyone},
    {"{}:1:x", Names::ThePlayer}, {"{}:หนึ่ง", Names::ThePlayer}, {"{}: 1", Names::ThePlayer}, {"{}:๑", Names::ThePlayer},
    {"{}:7", Names::ThePlayer}, {"{}@9", Names::NoOneReachable}};

// Each cause of a box, told at most once a purchase.
const std::map<std::string, std::string> kBoxCauses = {{"bridges.GooglePlayManager_2", "gold will come"},
    {"bridges.GooglePlayManager_3", "another's"}, {"bridges.GooglePlayManager_4", "handed over"}};
constexpr const char* kAnothersBox = "alert ใบเสร็จนี้เป็นของ";
constexpr const char* kNotAReceiptBox = "alert ใบเสร็จไม่ถูกต้อง";

enum class Fault {
    None,
    ServerError,
    NoReply,
    LostReply,
    ClosedSession,
    StoreFileFull,
    ClientFileFull,
    // The server's false answers about the receipt.
    CreditedOtherOrder,
    CreditedNoOrder,
    NotAReceipt,
    ForAnother,
    Count
};
enum class End { BeforeRecord, AfterRecord, AfterRequest, AfterAnswer, AfterConsume, Count };
constexpr const char* kFaultNames[] = {"none", "a server error", "no reply", "a lost reply", "a closed session",
    "a full store file", "a full client file", "credited, of another order", "credited, of no order",
    "no receipt, of a real one", "another's, of the buyer's"};
/// What may meet the receipts that a login sends.
constexpr Fault kLoginFaults[] = {Fault::LostReply, Fault::ServerError, Fault::CreditedOtherOrder,
    Fault::CreditedNoOrder, Fault::NotAReceipt, Fault::ForAnother};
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
            if (random() % 4 != 0)
                ownOlderPurchase(random);
            tell(fmt::format("run {}", run));
            apart([&] { playRun(seed * 100 + run); });
        }
        tell("every buyer logs in");
        expectCredited(false);
        apart([&] { logInEveryone(); });
        expectCredited(true);
        expectSentAndToldAsOwed();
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
    /// The receipts sent by another than their buyer, other than at a tap, one a line.
    std::string strays() const { return folder_ + "/strays"; }
    /// The boxes by cause, one a line: the cause, and the purchases that it may be about.
    std::string boxes() const { return folder_ + "/boxes"; }
    /// The orders that a forged answer called no receipt, one a line.
    std::string refused() const { return folder_ + "/refused"; }
    std::string storeFile() const { return Files::folders().storage + "/desktop-services.json"; }

    /// Between two starts, the store holds a purchase of an older client, of an offer that it does not hold.
    void ownOlderPurchase(std::mt19937_64& random)
    {
        Value store = Value::parse(Files::readPath(storeFile()).value_or("{}")).value_or(Value::object());
        const std::string offer = kOffers[random() % kOffers.size()];
        if (store["owned." + offer].isObject())
            return;
        const Buyer named{kAccounts[random() % kAccounts.size()], 1 + static_cast<int>(random() % kZones)};
        const auto& [pattern, names] = kOddPayloads[random() % kOddPayloads.size()];
        std::string payload = pattern;
        if (contains(pattern, "{}")) {
            const auto world = openWorld();
            payload =
                replaceAll(pattern, "{}", std::to_string(WirePlayer(*world, named.account, kPassword, named.zone).id));
        }
        const std::string besideOrder = "GPA.older-" + std::to_string(random());
        Value bought = Value::object({{"productId", offer}, {"purchaseState", 0},
            {"purchaseToken", "token-" + std::to_string(random())}, {"payload", payload}});
        // Some texts hold their order id only beside them, in the details.
        if (random() % 3 != 0)
            bought.set("orderId", besideOrder);
        const std::string json = bought.json();
        store.set("owned." + offer,
            Value::object({{"_json", json}, {"_signature", "test-store"}, {"_orderId", besideOrder},
                {"_payload", payload}, {"_purchaseState", 0}}));
        std::filesystem::create_directories(Files::folders().storage);
        Files::replace(storeFile(), store.json());
        const Buyer buyer = names == Names::ThePlayer ? named
            : names == Names::Anyone                  ? Buyer{kAnyone, 0}
                                                      : Buyer{kWhoTaps, 0};
        Files::append(
            ledger(), fmt::format("{} {} {} {}\n", purchase::orderOf(bought), buyer.account, buyer.zone, offer));
        tell(fmt::format("the store holds {} of an older client, with the payload {}", offer, payload.substr(0, 20)));
    }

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
        const std::string& listId = zoneList_[buyer.zone - 1];
        tell(fmt::format(
            "log in as {} in zone {} (\"{}\" in the list): player {}", buyer.account, buyer.zone, listId, player.id));
        server.forwardTo(world, buyer.zone);
        loggedIn_ = buyer;
        Global::playerID = player.id;
        Global::session = player.session;
        Global::zone = recordOf(player.loginReply, kLoggedIn)["zone"].toInt();
        Config::controller->setGameServerId(listId);
        Config::controller->Init();
        settleAnswering(nullptr);
    }

    /// The server's answer to the next receipt, in place of its own; `actsFirst`: after it has acted on the receipt,
    /// as a server does that fails once it has committed.
    void forge(Fault fault, bool actsFirst = false)
    {
        forged_ = fault;
        actsFirst_ = actsFirst;
    }

    /// Plays the server's false answers, and notes each receipt that another than its buyer sends but at a tap.
    void hear(const ScriptedServer::Request& request)
    {
        if (request.method != "google_billin_pay")
            return;
        const auto bought = Value::parse(request.arguments[2]).value_or(Value());
        const std::string order = purchase::orderOf(bought);
        concerned_.insert(order);
        const auto charges = Ledger::read(ledger());
        const auto charge = charges.find(order);
        if (!isTapping_ && charge != charges.end() && charge->second.account != kAnyone
            && (charge->second.account != loggedIn_.account || charge->second.zone != loggedIn_.zone)) {
            Files::append(
                strays(), fmt::format("{} sent by {} in zone {}\n", order, loggedIn_.account, loggedIn_.zone));
        }
        const Fault fault = isDown_ ? Fault::ServerError : std::exchange(forged_, Fault::None);
        if (fault == Fault::NotAReceipt)
            Files::append(refused(), order + "\n");
        const bool isForged = fault == Fault::ServerError || fault >= Fault::CreditedOtherOrder;
        if (isForged && std::exchange(actsFirst_, false) && !isDown_)
            world_->answer(request.query, loggedIn_.zone);
        if (fault == Fault::ServerError)
            server.replyOnce(request.method, R"({"msg":-1})");
        else if (fault == Fault::CreditedOtherOrder)
            server.replyOnce(request.method, fmt::format(R"([{{"msg":2205,"orderId":"X{}"}}])", order));
        else if (fault == Fault::CreditedNoOrder)
            server.replyOnce(request.method, R"([{"msg":2205}])");
        else if (fault == Fault::NotAReceipt)
            server.replyOnce(request.method,
                fmt::format(R"([{{"msg":2206,"orderId":"{}"}},{{"msg":2,"showtext":"{}"}}])", order,
                    std::string(kNotAReceiptBox).substr(6)));
        else if (fault == Fault::ForAnother)
            server.replyOnce(request.method,
                fmt::format(R"([{{"msg":2207,"orderId":"{}"}},{{"msg":2,"showtext":"{}"}}])", order,
                    std::string(kAnothersBox).substr(6)));
        else if (fault == Fault::LostReply)
            server.loseReplyOnce(request.method);
    }

    /// Settles, answering each retry panel: at random with the retry or the cancel, or always the retry. Each box
    /// shown on the way is about one of the purchases that were sent or tapped in this run so far, whose answers may
    /// come late.
    void settleAnswering(std::mt19937_64* random)
    {
        std::vector<std::string> causes;
        for (;;) {
            settle();
            const auto shown = views->take();
            for (const std::string& call : shown)
                tell("  shows " + call);
            noteBoxes(shown, causes);
            expectNothingLeftTheStoreUncredited();
            if (std::ranges::find(shown, "addTopPopUp RetryPanel") == shown.end())
                break;
            const auto choice = views->lastData.get<RetryChoice>();
            if (random && (*random)() % 2 == 0)
                choice.cancelRetry();
            else
                choice.retry();
        }
        const std::string about = join(std::vector(concerned_.begin(), concerned_.end()), ",");
        for (const std::string& cause : causes)
            Files::append(boxes(), cause + "\t" + about + "\n");
    }

    /// Notes the cause of each box; a refusal as another's is never shown beside the word that the gold will come.
    static void noteBoxes(const std::vector<std::string>& shown, std::vector<std::string>& causes)
    {
        for (const std::string& call : shown) {
            for (const auto& [key, cause] : kBoxCauses) {
                if (call == "alert " + getLang(key))
                    causes.push_back(cause);
            }
            if (call.starts_with(kAnothersBox))
                causes.emplace_back("another's");
            if (call.starts_with(kNotAReceiptBox))
                causes.emplace_back("no receipt");
        }
        const bool isAnothers = std::ranges::any_of(shown, [](const std::string& call) {
            return call.starts_with(kAnothersBox) || call == "alert " + getLang("bridges.GooglePlayManager_3");
        });
        EXPECT_FALSE(isAnothers && std::ranges::count(shown, "alert " + getLang("bridges.GooglePlayManager_2")) > 0)
            << "told that the gold will come beside a refusal as another's";
    }

    /// The order of the purchase of that offer that the store holds; empty when it holds none.
    static std::string ownedOrder(const std::string& offer)
    {
        const auto bought = Value::parse(ExtensionContext::createExtensionContext(ExtensionIds::kBilling)
                                             ->call("getPurchaseDetails", Value::array({offer}))["_json"]
                                             .toText());
        return bought ? purchase::orderOf(*bought) : "";
    }

    /// The store gives up a purchase only once its order is credited.
    void expectNothingLeftTheStoreUncredited()
    {
        std::set<std::string> owned;
        for (const std::string& offer : kOffers)
            owned.insert(ownedOrder(offer));
        const Value credited = std::filesystem::exists(database())
            ? Value::parse(runSql(database(), "SELECT json_group_array(id) FROM orders").toText()).value()
            : Value::array();
        // A purchase that the server took for no receipt may leave the store once the device holds its receipt.
        std::set<std::string> waiting;
        for (const Value& receipt : So::getValue(kWaitingReceipts).items()) {
            if (const auto bought = Value::parse(receipt["json"].toText()))
                waiting.insert(purchase::orderOf(*bought));
        }
        const auto refusedOrders = split(Files::readPath(refused()).value_or(""), "\n");
        for (const auto& charged : Ledger::read(ledger())) {
            const std::string& order = charged.first;
            const bool isCredited =
                std::ranges::any_of(credited.items(), [&](const Value& id) { return id.toText() == order; });
            const bool isHeldRefused = waiting.contains(order) && std::ranges::count(refusedOrders, order) > 0;
            EXPECT_TRUE(isCredited || owned.contains(order) || isHeldRefused) << "consumed, never credited: " << order;
        }
    }

    /// Writes down a purchase of the offer that the store holds and the ledger does not know yet.
    void noteCharge(const std::string& offer, const Buyer& buyer)
    {
        const std::string order = ownedOrder(offer);
        if (order.empty())
            return;
        if (!Ledger::read(ledger()).contains(order))
            Files::append(ledger(), fmt::format("{} {} {} {}\n", order, buyer.account, buyer.zone, offer));
    }

    void playRun(uint64_t seed)
    {
        std::mt19937_64 random(seed);
        const auto draw = [&](size_t count) { return static_cast<size_t>(random() % count); };
        installDesktopExtensions();
        initMsgListeners(); // the server's boxes
        Config::controller = make<SDKControllerDazEdid>();
        const auto world = openWorld();
        world_ = world.get();
        zoneList_ = kZoneLists[draw(kZoneLists.size())];
        isDown_ = draw(8) == 0;
        if (isDown_)
            tell("the server fails every receipt in this run");
        bool killsOnRequest = false;
        server.received.connect([&](const ScriptedServer::Request& request) {
            if (killsOnRequest && request.method == "google_billin_pay")
                std::raise(SIGKILL);
            hear(request);
        });
        const int logins = 1 + static_cast<int>(draw(3));
        for (int login = 0; login < logins; ++login) {
            const Buyer buyer{kAccounts[draw(kAccounts.size())], 1 + static_cast<int>(draw(kZones))};
            // What the login sends may meet a false answer, or a reply that gets lost.
            if (draw(2) == 0)
                forge(kLoginFaults[draw(std::size(kLoginFaults))], draw(2) == 0);
            logIn(*world, buyer);
            forge(Fault::None);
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
                if (fault == Fault::ServerError || fault >= Fault::CreditedOtherOrder)
                    forge(fault, draw(2) == 0);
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
                isTapping_ = true;
                concerned_.insert(ownedOrder(offer));
                Config::controller->InAppPurchase(offer);
                noteCharge(offer, buyer);
                if (end == End::AfterRecord)
                    std::raise(SIGKILL);
                if (end == End::AfterAnswer) {
                    settle(); // the server has credited it, and the reply is lost
                    std::raise(SIGKILL);
                }
                settleAnswering(&random);
                isTapping_ = false;
                forge(Fault::None);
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
        initMsgListeners();
        Config::controller = make<SDKControllerDazEdid>();
        const auto world = openWorld();
        server.received.connect([&](const ScriptedServer::Request& request) { hear(request); });
        for (int zone = 1; zone <= kZones; ++zone) {
            for (const std::string& account : kAccounts)
                logIn(*world, {account, zone});
        }
        // A purchase whose buyer no one can reach goes to who taps its offer.
        const Buyer buyer{kAccounts[0], 1};
        logIn(*world, buyer);
        const auto charges = Ledger::read(ledger());
        for (const std::string& offer : kOffers) {
            const auto charge = charges.find(ownedOrder(offer));
            if (charge != charges.end() && charge->second.account == kWhoTaps) {
                tap(offer, buyer);
                EXPECT_EQ(ownedOrder(offer), "") << offer << " is not handed over";
            }
        }
        for (const std::string& offer : kOffers)
            EXPECT_EQ(ownedOrder(offer), "") << offer << " stays owned";
        // What a full disk kept the device from forgetting may wait still, for a buyer no one can reach; never an
        // order that is not credited.
        const Value credited =
            Value::parse(runSql(database(), "SELECT json_group_array(id) FROM orders").toText()).value();
        for (const Value& receipt : So::getValue(kWaitingReceipts).items()) {
            const std::string order = purchase::orderOf(Value::parse(receipt["json"].toText()).value_or(Value()));
            EXPECT_TRUE(std::ranges::any_of(credited.items(), [&](const Value& id) { return id.toText() == order; }))
                << "waits, never credited: " << receipt.json();
        }
        for (const std::string& offer : kOffers) {
            const size_t before = Ledger::read(ledger()).size();
            tap(offer, buyer);
            EXPECT_EQ(Ledger::read(ledger()).size(), before + 1) << offer << " cannot be bought";
        }
    }

    void tap(const std::string& offer, const Buyer& buyer)
    {
        isTapping_ = true;
        concerned_.insert(ownedOrder(offer));
        Config::controller->InAppPurchase(offer);
        noteCharge(offer, buyer);
        settleAnswering(nullptr);
        isTapping_ = false;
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
            if (charge->second.account != kAnyone && charge->second.account != kWhoTaps) {
                EXPECT_EQ(std::pair(order[2].toText(), order[1].toInt()),
                    std::pair(charge->second.account, charge->second.zone))
                    << "credited to another: " << id;
            }
            gold[{order[2].toText(), order[1].toInt()}] += kOfferGold.at(charge->second.offer);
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

    /// No receipt went to another than its buyer but at a tap, and each box can be told about a purchase of its own
    /// among those that it may be about: at most one of each cause for each purchase.
    void expectSentAndToldAsOwed()
    {
        EXPECT_EQ(Files::readPath(strays()).value_or(""), "") << "sent by another than the buyer, at no tap";
        std::map<std::string, std::vector<std::vector<std::string>>> told; // by cause, what each box may be about
        for (const std::string& line : split(Files::readPath(boxes()).value_or(""), "\n")) {
            const auto fields = split(line, "\t");
            if (fields.size() == 2)
                told[fields[0]].push_back(fields[1].empty() ? std::vector<std::string>{} : split(fields[1], ","));
        }
        for (const auto& [cause, boxes] : told)
            EXPECT_TRUE(isEachAboutAPurchaseOfItsOwn(boxes))
                << boxes.size() << " boxes of the cause " << cause << ", about:\n"
                << Files::readPath(this->boxes()).value_or("");
    }

    /// Whether each box can be given a purchase of its own among those that it may be about (a matching, found by
    /// augmenting paths).
    static bool isEachAboutAPurchaseOfItsOwn(const std::vector<std::vector<std::string>>& boxes)
    {
        std::map<std::string, size_t> boxAbout;
        const std::function<bool(size_t, std::set<std::string>&)> place = [&](size_t box, std::set<std::string>& seen) {
            for (const std::string& order : boxes[box]) {
                if (!seen.insert(order).second)
                    continue;
                const auto taken = boxAbout.find(order);
                if (taken == boxAbout.end() || place(taken->second, seen)) {
                    boxAbout[order] = box;
                    return true;
                }
            }
            return false;
        };
        for (size_t box = 0; box < boxes.size(); ++box) {
            std::set<std::string> seen;
            if (!place(box, seen))
                return false;
        }
        return true;
    }

    std::string folder_;
    /// How this start's zone list names the server's zones.
    std::vector<std::string> zoneList_ = kZoneLists[0];
    Buyer loggedIn_;
    bool isTapping_ = false;
    /// The server fails every receipt of the run.
    bool isDown_ = false;
    Fault forged_ = Fault::None;
    /// The purchases sent or tapped in this run: what its boxes may be about.
    std::set<std::string> concerned_;
    bool actsFirst_ = false;
    server::World* world_ = nullptr;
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
