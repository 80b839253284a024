// One request, as a method sees it: its arguments, the stored state, the tables, the time and the dice.
// What a method changes is written when it returns; throwing a Refusal leaves everything as it was.
//
//   Value sell(Call& call)
//   {
//       const int num = call.quantity("num");
//       ...
//       return record(kSold, {{"coin", coins}});
//   }
//   const Method kSell("prop_sell", {"propId", "num"}, &sell);
#pragma once

#include "base/Chance.h"
#include "base/Value.h"
#include "server/Tables.h"

#include <functional>
#include <map>

namespace vaq::server {

class Database;
struct Options;

/// Codes that the client answers with a message box of its own.
constexpr int kServerError = -1;
constexpr int kBadRequest = -2;
constexpr int kNotAllowed = -3;
/// The client shows this record's `showtext`.
constexpr int kServerMessage = 2;

/// A message record: `record(203, {{"coin", 5}})`.
Value record(int code, std::initializer_list<Value::Field> fields = {});

/// Thrown to end a request with this reply and no change.
struct Refusal {
    explicit Refusal(int code);
    explicit Refusal(Value reply);
    Value reply;
};

/// A password checked before the request took the world's lock, against the hash that its account had then.
struct PasswordCheck {
    std::string account;
    bool isNew = false; ///< there was no such account
    std::string storedHash;
    std::string newHash; ///< the password hashed, for the account that the request makes
    bool matches = false;
    bool isWaiting = false; ///< the account takes no tries for now
};

/// Thrown when the account's password hash is no longer the one that was checked: the request is run again.
struct PasswordChanged {};

class Call {
public:
    enum class SignIn { Created, Accepted, Refused, Waiting };

    Call(Database& database, const Tables& tables, const Options& options, int zone);

    const Tables& tables;
    /// Milliseconds since the epoch; the same throughout the request.
    const int64_t now;
    /// Follows from the server's seed and the requests before.
    Chance chance;

    /// The argument as it arrived, percent-decoded.
    const std::string& text(std::string_view name) const;
    /// Refuses what is no whole number; an empty argument is 0.
    int64_t id(std::string_view name) const;
    int number(std::string_view name) const;
    /// Refuses what is not from 1 to `most`.
    int quantity(std::string_view name, int most = 9999) const;
    /// "true" or "1".
    bool flag(std::string_view name) const;
    /// Text that a player keeps and that may be shown to others, such as a name or a chat line: UTF-8 as it arrived,
    /// of at most `longest` UTF-16 units and without a control character. Refuses anything else with `refusal`.
    const std::string& plainText(std::string_view name, int longest, int refusal) const;
    /// A name that others go by: plain text that shows each of its characters and reads as it is written, so without
    /// the characters that show nothing or turn the direction of what follows, and not blank.
    const std::string& nameText(std::string_view name, int longest, int refusal) const;
    /// A line that others read: plain text whose every change of direction ends within it.
    const std::string& lineText(std::string_view name, int longest, int refusal) const;

    int64_t playerId() const { return playerId_; }
    /// One named part of the player's state ("role", "jobs"); missing until first written.
    /// The reference holds for the whole request.
    Value& state(const std::string& part) { return load(playerId_, part); }
    /// State that all players of the zone share.
    Value& shared(const std::string& part);
    /// Runs `work` with state() and playerId() meaning another player of the zone.
    void asPlayer(int64_t otherId, const std::function<void()>& work);
    /// Whether the id is that of a player of this zone.
    bool isPlayer(int64_t id) const;
    /// Whether a role of this zone goes by `name`, as stored: found at once however many players there are. Throws
    /// while a role of the zone cannot be read, whose name might be that one.
    bool isRoleNameTaken(const std::string& name);

    /// Days since the epoch at the edition's midnight (UTC+7), for what is reset daily.
    int64_t day() const;
    int64_t msUntilNextDay() const;

    /// Store orders of the zone that have been credited, kept one a row. Each is credited once: false when it was
    /// before. It is kept when the request ends without a refusal.
    bool creditOrder(const std::string& orderId, int64_t playerId);
    bool isCredited(const std::string& orderId) const;

    // For the two account methods.
    /// Makes the account when the name is new. Unless refused, the call is now that player's, in a new session.
    /// The password was checked before the request began.
    SignIn signIn(const std::string& account);
    bool hasAccount(const std::string& account) const;
    const std::string& account() const { return account_; }
    const std::string& session() const { return session_; }
    /// Whether this is the account that starts far into the game.
    bool isVeteran() const;

private:
    friend class World;
    friend class Tally;
    friend class Ladder;

    struct Part {
        std::string stored;
        Value value;
    };
    struct Argument {
        std::string text; ///< with U+FFFD for bytes that are no UTF-8
        bool isUtf8 = true;
    };

    Value& load(int64_t owner, const std::string& part);
    void save();

    Database& database_;
    const Options& options_;
    int zone_;
    int64_t playerId_ = 0;
    std::string account_;
    std::string session_;
    std::map<std::string, Argument, std::less<>> arguments_;
    std::map<std::pair<int64_t, std::string>, Part> parts_;
    std::map<std::string, int64_t, std::less<>> newOrders_;
    const PasswordCheck* password_ = nullptr;
};

/// Declares a server method; define one as a constant beside its handler.
struct Method {
    using Handler = std::function<Value(Call&)>;
    enum class Access { Session, Open };

    /// `parameters` are those after the player id and the session, which only an open method lacks.
    Method(std::string name, std::vector<std::string> parameters, Handler handler, Access access = Access::Session);

    static const std::map<std::string, const Method*>& all();

    std::vector<std::string> parameters;
    Handler handler;
    Access access;
};

} // namespace vaq::server
