#include "server/World.h"

#include "base/Text.h"
#include "server/frame/Database.h"
#include "server/frame/Secrets.h"

namespace vaq::server {
namespace {
constexpr int kSessionEnded = 4;
constexpr std::string_view kMethodPrefix = "method=";

// Inside a list, this record takes the client back to its login screen; alone it would only show a box.
Refusal sessionEnded()
{
    return Refusal(Value::array({record(kSessionEnded)}));
}
} // namespace

World::World(Options options)
    : options_(std::move(options))
    , tables_(Tables::load(options_.contentFolder + "/assets/sql.json"))
    , database_(std::make_unique<Database>(options_.databaseFile))
{
}

World::~World() = default;

std::string World::answer(std::string_view query, int zone)
{
    const std::lock_guard lock(mutex_);
    try {
        std::string reply;
        database_->transaction([&] { reply = run(query, zone); });
        return reply;
    } catch (const Refusal& refusal) {
        return refusal.reply.json();
    } catch (const std::exception& error) {
        fmt::print(stderr, "vaq-server: {}: {}\n", percentEncode(query.substr(0, query.find('~')), "="), error.what());
        return record(kServerError).json();
    }
}

std::string World::run(std::string_view query, int zone)
{
    std::vector<std::string> fields = split(query.substr(0, query.find('&')), "~");
    const auto found = fields[0].starts_with(kMethodPrefix) ? Method::all().find(fields[0].substr(kMethodPrefix.size()))
                                                            : Method::all().end();
    if (found == Method::all().end())
        throw Refusal(kBadRequest);
    const Method& method = *found->second;
    const size_t first = method.access == Method::Access::Open ? 1 : 3;
    if (fields.size() != first + method.parameters.size())
        throw Refusal(kBadRequest);

    Call call(*database_, tables_, options_, zone);
    for (size_t i = 0; i < method.parameters.size(); ++i) {
        const std::string sent = percentDecode(fields[first + i]);
        call.arguments_[method.parameters[i]] = {.text = encodeUtf8(decodeUtf8(sent)), .isUtf8 = isUtf8(sent)};
    }
    if (method.access == Method::Access::Open)
        return invoke(method, call).json();

    call.playerId_ = toInt64(toNumber(fields[1]));
    const Value account = database_->query(
        "SELECT name, last_request_hash, last_reply FROM accounts WHERE id = ? AND zone = ? AND session_hash = ?",
        {call.playerId_, zone, digest(fields[2])})[0];
    if (account.isMissing())
        throw sessionEnded();
    call.account_ = account[0].toText();

    // Each new request flips its flag, so the very same text can only be a resend.
    const std::string requestHash = digest(query);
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
