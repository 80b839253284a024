#include "server/World.h"

#include "base/Text.h"
#include "server/Tally.h"
#include "server/frame/Database.h"
#include "server/frame/Secrets.h"
#include "server/frame/Tries.h"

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

World::World(Options options)
    : options_(std::move(options))
    , tables_(Tables::load(options_.contentFolder + "/assets/sql.json"))
    , database_(std::make_unique<Database>(options_.databaseFile))
    , tries_(std::make_unique<PasswordTries>(options_.clock))
{
    database_->transaction([&] { Tally::keepAll(*database_, tables_); });
}

World::~World() = default;

std::string World::answer(std::string_view query, int zone)
{
    try {
        const Request request(query);
        for (int check = 1;; ++check) {
            // Hashing a password is slow, so it is done before the lock; the request checks that it still holds.
            const std::optional<PasswordCheck> password = checkPassword(request, zone);
            const std::lock_guard lock(mutex_);
            try {
                std::string reply;
                database_->transaction([&] { reply = run(request, zone, password ? &*password : nullptr); });
                return reply;
            } catch (const PasswordChanged&) {
                if (check == kMostPasswordChecks)
                    throw std::runtime_error("the account's password kept changing while it was checked");
            }
        }
    } catch (const Refusal& refusal) {
        return refusal.reply.json();
    } catch (const HashesBusy&) { // a crowd of logins, not worth a line each
        return record(kServerError).json();
    } catch (const std::exception& error) {
        fmt::print(stderr, "vaq-server: {}: {}\n", percentEncode(query.substr(0, query.find('~')), "="), error.what());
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
    Value known;
    {
        const std::lock_guard lock(mutex_);
        known = database_->query("SELECT password_hash FROM accounts WHERE zone = ? AND name = ?", {zone, *account})[0];
    }
    PasswordCheck check{.account = *account, .isNew = known.isMissing()};
    if (check.isNew) {
        if (!account->empty())
            check.newHash = hashPassword(*password, options_.cheapHashes);
        return check;
    }
    check.storedHash = known[0].toText();
    // A taken name is refused unchecked: neither a hash, nor a wrong try that would keep the owner out.
    if (request.fields[0].substr(kMethodPrefix.size()) == kRegisterMethod)
        return check;
    const auto outcome = tries_->attempt(zone, *account, [&] { return passwordMatches(check.storedHash, *password); });
    check.matches = outcome == PasswordTries::Outcome::Matches;
    check.isWaiting = outcome == PasswordTries::Outcome::Waiting;
    return check;
}

std::string World::run(const Request& request, int zone, const PasswordCheck* password)
{
    const Method& method = *request.method;
    Call call(*database_, tables_, options_, zone);
    call.password_ = password;
    for (size_t i = 0; i < method.parameters.size(); ++i) {
        const std::string sent = percentDecode(request.fields[request.first + i]);
        call.arguments_[method.parameters[i]] = {.text = encodeUtf8(decodeUtf8(sent)), .isUtf8 = isUtf8(sent)};
    }
    if (method.access == Method::Access::Open)
        return invoke(method, call).json();

    const std::vector<std::string>& fields = request.fields;
    call.playerId_ = toInt64(toNumber(fields[1]));
    const Value account = database_->query(
        "SELECT name, last_request_hash, last_reply FROM accounts WHERE id = ? AND zone = ? AND session_hash = ?",
        {call.playerId_, zone, digest(fields[2])})[0];
    if (account.isMissing())
        throw sessionEnded();
    call.account_ = account[0].toText();

    // Each new request flips its flag, so the very same text can only be a resend.
    const std::string requestHash = digest(request.query);
    if (account[1].toText() == requestHash)
        return account[2].toText();
    const std::string reply = invoke(method, call).json();
    database_->query(
        "UPDATE accounts SET last_request_hash = ?, last_reply = ? WHERE id = ?", {requestHash, reply, call.playerId_});
    return reply;
}

// A refused request of a session still counts as its last one, so the refusal is an ordinary reply here.
Value World::invoke(const Method& method, Call& call)
{
    try {
        Value reply = method.handler(call);
        call.save();
        return reply;
    } catch (const Refusal& refusal) {
        if (method.access == Method::Access::Open)
            throw;
        return refusal.reply;
    }
}

void World::edit(const std::string& account, const std::function<void(Call&)>& work, int zone)
{
    const std::lock_guard lock(mutex_);
    database_->transaction([&] {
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
