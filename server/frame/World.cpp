#include "server/World.h"

#include "base/Text.h"
#include "core/Reply.h"
#include "server/Tally.h"
#include "server/frame/DamageNotes.h"
#include "server/frame/Database.h"
#include "server/frame/Hold.h"
#include "server/frame/Log.h"
#include "server/frame/Names.h"
#include "server/frame/Secrets.h"
#include "server/frame/Tries.h"
#include "server/frame/Turns.h"
#include "server/model/Records.h"
#include "server/pvp/Ladder.h"

#include <algorithm>

namespace vaq::server {
namespace {
constexpr int kSessionEnded = 4;
constexpr std::string_view kMethodPrefix = "method=";
// A password that changes each time it has been checked is given up on after this many checks.
constexpr int kMostPasswordChecks = 3;
// Makes an account, and refuses a name that is taken.
constexpr std::string_view kRegisterMethod = "account_register";

// Inside a list, this record takes the client back to its login screen; alone it would only show a box.
Refusal sessionEnded()
{
    return Refusal(Value::array({record(kSessionEnded)}));
}

// With U+FFFD for bytes that are no UTF-8, as a method reads it.
std::string decoded(std::string_view field)
{
    return encodeUtf8(decodeUtf8(percentDecode(field)));
}

// An earlier build kept each zone's credited orders in one record, {order id: player id}. All are moved to rows before
// any request, so that no zone credits again an order that another zone's record holds. A record that cannot be read
// stays, and refuses its zone's purchases until it is mended.
void moveOldReceipts(Database& database)
{
    constexpr const char* kReadable = "s.part = 'receipts' AND s.owner < 0 AND json_valid(s.json) "
                                      "AND json_type(s.json) = 'object'";
    database.query(
        fmt::format("INSERT INTO orders (zone, id, player_id) "
                    "SELECT min(-s.owner), r.key, CAST(r.value AS INTEGER) FROM state s, json_each(s.json) r "
                    "WHERE {} AND NOT EXISTS (SELECT 1 FROM orders o WHERE o.id = r.key) GROUP BY r.key",
            kReadable)
            .c_str());
    database.query(fmt::format("UPDATE state AS s SET json = '' WHERE {}", kReadable).c_str());
}
} // namespace

struct World::Request {
    explicit Request(std::string_view query)
        : query(query)
        , fields(split(query.substr(0, query.find('&')), "~"))
    {
        const auto found = fields[0].starts_with(kMethodPrefix)
            ? Method::all().find(fields[0].substr(kMethodPrefix.size()))
            : Method::all().end();
        if (found == Method::all().end())
            throw Refusal(kBadRequest);
        method = found->second;
        first = method->access == Method::Access::Open ? 1 : 3;
        if (fields.size() != first + method->parameters.size())
            throw Refusal(kBadRequest);
    }

    /// Whose turn at the world it takes: the session that it names, or the account that it logs in to.
    std::string asker() const
    {
        if (method->access != Method::Access::Open)
            return fmt::format("session {}~{}", toInt64(toNumber(fields[1])), fields[2]);
        return "account " + argument("account").value_or(fields[0]);
    }

    /// Empty when the method takes no such parameter.
    std::optional<std::string> argument(std::string_view name) const
    {
        const auto found = std::ranges::find(method->parameters, name);
        if (found == method->parameters.end())
            return std::nullopt;
        return decoded(fields[first + static_cast<size_t>(found - method->parameters.begin())]);
    }

    std::string_view query;
    std::vector<std::string> fields;
    const Method* method = nullptr;
    size_t first = 0;
};

// Whose request it is, as the key of its login shows.
struct World::Caller {
    int64_t playerId = 0;
    std::string account;
};

World::World(Options options)
    : options_(std::move(options))
    , tables_(Tables::load(options_.contentFolder + "/assets/sql.json"))
    , hold_(std::make_unique<DatabaseHold>(options_.databaseFile))
    , database_(std::make_unique<Database>(options_.databaseFile))
    , tries_(std::make_unique<PasswordTries>(options_.steadyClock))
    , turns_(std::make_unique<Turns>())
    , damageNotes_(std::make_unique<DamageNotes>())
{
    database_->transaction([&] {
        Tally::keepAll(*database_, tables_);
        keepNameIndex(*database_);
        moveOldReceipts(*database_);
    });
    database_->transaction([&] { Ladder::keepAll(*database_, tables_); });
    database_->startTheLogAfresh();
}

World::~World()
{
    if (!failures_.empty())
        database_->tryTransaction([this] { storeFailures(); });
}

std::string World::answer(std::string_view query, int zone)
{
    int64_t asker = 0; // the player whose parts the request reads as its own, once it is known
    try {
        const Request request(query);
        if (request.method->access == Method::Access::Session)
            asker = toInt64(toNumber(request.fields[1]));
        for (int check = 1;; ++check) {
            // Hashing a password is slow, so it is done before the lock; the request checks that it still holds.
            const std::optional<PasswordCheck> password = checkPassword(request, zone);
            const Turns::Turn turn(*turns_, request.asker());
            try {
                return run(request, zone, password ? &*password : nullptr);
            } catch (const PasswordChanged&) {
                if (check == kMostPasswordChecks)
                    throw std::runtime_error("the account's password kept changing while it was checked");
            }
        }
    } catch (const Refusal& refusal) {
        return refusal.reply.json();
    } catch (const HashesBusy&) { // a crowd of logins, not worth a line each
        return record(kServerError).json();
    } catch (const FileLost& lost) { // said in the log as it was met, and shown to the player
        return Value::array({record(Msg::kFileLost, {{Msg::kLostFile, lost.file}})}).json();
    } catch (const DamagedPart& damage) {
        if (!damage.isSaid)
            writeLog("{}: {}", percentEncode(query.substr(0, query.find('~')), "="), damage.what());
        // A part of the asker's own fails the request until it is mended: trying again would not help, so the player
        // is told what is wrong. A login reads only its own player's parts. Another player's part is no fault of the
        // asker's, who can do nothing about it.
        if (damage.owner > 0 && (asker == 0 || damage.owner == asker))
            return Value::array({record(Msg::kPartDamaged, {{Msg::kDamagedPart, damage.part}})}).json();
        return record(kServerError).json();
    } catch (const std::exception& error) {
        writeLog("{}: {}", percentEncode(query.substr(0, query.find('~')), "="), error.what());
        return record(kServerError).json();
    }
}

// Without the world's lock but for reading the account's hash.
std::optional<PasswordCheck> World::checkPassword(const Request& request, int zone)
{
    const std::optional<std::string> account = request.argument("account");
    const std::optional<std::string> password = request.argument("password");
    if (!account || !password)
        return std::nullopt;
    AccountName found;
    Value known;
    {
        const Turns::Turn turn(*turns_, request.asker());
        found = findAccount(*database_, zone, *account);
        known =
            database_->query("SELECT password_hash FROM accounts WHERE zone = ? AND name = ?", {zone, found.stored})[0];
    }
    PasswordCheck check{
        .account = *account, .stored = found.stored, .isNew = known.isMissing(), .isUnclear = found.isUnclear};
    if (check.isUnclear)
        return check;
    if (check.isNew) {
        if (!account->empty())
            check.newHash = hashPassword(*password, options_.cheapHashes);
        return check;
    }
    check.storedHash = known[0].toText();
    // A taken name is refused unchecked: neither a hash, nor a wrong try that would keep the owner out.
    if (request.fields[0].substr(kMethodPrefix.size()) == kRegisterMethod)
        return check;
    // Tried at the account that the name means, however it was spelt.
    const auto outcome =
        tries_->attempt(zone, check.stored, [&] { return passwordMatches(check.storedHash, *password); });
    if (outcome == PasswordTries::Outcome::Busy)
        throw HashesBusy();
    check.matches = outcome == PasswordTries::Outcome::Matches;
    check.isWaiting = outcome == PasswordTries::Outcome::Waiting;
    return check;
}

// Under the world's lock. The player is known, and a resend answered, before the transaction: so a request that
// fails for want of one is known to be the player's, and a resend is answered while another holds the database.
std::string World::run(const Request& request, int zone, const PasswordCheck* password)
{
    std::string reply;
    if (request.method->access == Method::Access::Open) {
        write([&] { reply = invoke(request, zone, password, nullptr).json(); });
        return reply;
    }

    const std::vector<std::string>& fields = request.fields;
    Caller caller{.playerId = toInt64(toNumber(fields[1]))};
    const Value account = database_->query(
        "SELECT name, last_request_hash, last_reply FROM accounts WHERE id = ? AND zone = ? AND session_hash = ?",
        {caller.playerId, zone, digest(fields[2])})[0];
    if (account.isMissing())
        throw sessionEnded();
    caller.account = account[0].toText();

    // Each new request flips its flag, so the very same text can only be a resend: unless a request failed since,
    // and the player has gone on with a new one.
    const std::string requestHash = digest(request.query);
    if (!failures_.contains(caller.playerId) && account[1].toText() == requestHash && account[2].isText())
        return account[2].toText();
    try {
        write([&] {
            reply = invoke(request, zone, nullptr, &caller).json();
            database_->query("UPDATE accounts SET last_request_hash = ?, last_reply = ? WHERE id = ?",
                {requestHash, reply, caller.playerId});
        });
        return reply;
    } catch (const std::exception&) {
        keepFailure(caller.playerId, requestHash);
        throw;
    }
}

// A refused request of a session still counts as its last one, so the refusal is an ordinary reply here.
Value World::invoke(const Request& request, int zone, const PasswordCheck* password, const Caller* caller)
{
    const Method& method = *request.method;
    Call call(*database_, tables_, options_, zone);
    call.notes_ = damageNotes_.get();
    call.password_ = password;
    for (size_t i = 0; i < method.parameters.size(); ++i) {
        const std::string sent = percentDecode(request.fields[request.first + i]);
        call.arguments_[method.parameters[i]] = {.text = encodeUtf8(decodeUtf8(sent)), .isUtf8 = isUtf8(sent)};
    }
    if (caller != nullptr) {
        call.playerId_ = caller->playerId;
        call.account_ = caller->account;
    }
    // What a method wrote to the database itself, as the ladder's rows, goes with a refusal, as its parts do.
    database_->query("SAVEPOINT method");
    try {
        Value reply = method.handler(call);
        if (caller != nullptr)
            tellBalance(call, reply);
        call.save();
        database_->query("RELEASE method");
        return reply;
    } catch (const Refusal& refusal) {
        if (caller == nullptr)
            throw;
        database_->query("ROLLBACK TO method");
        database_->query("RELEASE method");
        call.keepMends();
        return refusal.reply;
    }
}

// Under the lock: one transaction, which stores first the failures that could not be stored before.
void World::write(const std::function<void()>& work)
{
    database_->transaction([&] {
        storeFailures();
        work();
    });
    failures_.clear();
}

// A failed request is the player's last one, which a resend runs again (it has no reply kept) and a new request is
// never taken for the resend of. It is stored at once where the storage lets it, so that it outlasts the process.
void World::keepFailure(int64_t playerId, const std::string& requestHash)
{
    failures_[playerId] = requestHash;
    if (database_->tryTransaction([this] { storeFailures(); }))
        failures_.clear();
}

void World::storeFailures()
{
    for (const auto& [playerId, requestHash] : failures_) {
        database_->query(
            "UPDATE accounts SET last_request_hash = ?, last_reply = NULL WHERE id = ?", {requestHash, playerId});
    }
}

Value World::stored(int64_t playerId, const std::string& part)
{
    const Turns::Turn turn(*turns_, fmt::format("watch {}", playerId));
    const Value row = database_->query("SELECT json FROM state WHERE owner = ? AND part = ?", {playerId, part})[0];
    return row.isMissing() ? Value() : Value::parse(row[0].toText()).value_or(Value());
}

void World::edit(const std::string& account, const std::function<void(Call&)>& work, int zone)
{
    const Turns::Turn turn(*turns_, "edit " + account);
    write([&] {
        const Value row = database_->query("SELECT id FROM accounts WHERE zone = ? AND name = ?", {zone, account})[0];
        if (row.isMissing())
            throw std::runtime_error("no account " + account);
        Call call(*database_, tables_, options_, zone);
        call.playerId_ = row[0].toInt64();
        call.account_ = account;
        work(call);
        call.save();
    });
}

} // namespace vaq::server
