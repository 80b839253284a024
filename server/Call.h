// One request, as a method sees it: its arguments, the stored state, the tables, the time and the dice.
// What a method changes is written when it returns; throwing a Refusal leaves everything as it was, but for what is
// mended in passing (setThroughRefusal).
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
#include <optional>
#include <set>
#include <stdexcept>
#include <variant>

namespace vaq::server {

class DamageNotes;
class Database;
struct Options;
enum class NameFault;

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
    std::string account; ///< as the login gave it
    std::string stored; ///< the name of the account that it means, which may look like it rather than be it
    bool isNew = false; ///< there was no such account
    bool isUnclear = false; ///< several accounts look like it, and none is it
    std::string storedHash;
    std::string newHash; ///< the password hashed, for the account that the request makes
    bool matches = false;
    bool isWaiting = false; ///< the account takes no tries for now
};

/// Thrown when the account's password hash is no longer the one that was checked: the request is run again.
struct PasswordChanged {};

/// Thrown for a stored part that cannot be read, which is never written over.
struct DamagedPart : std::runtime_error {
    DamagedPart(int64_t owner, std::string part);
    int64_t owner;
    std::string part;
    bool isSaid = false; ///< by the log already, as it is now
};

class Call {
public:
    /// Unclear: the name is none of the accounts that look like it.
    enum class SignIn { Created, Accepted, Refused, Waiting, Unclear };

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
    /// The zone's part, or null when it cannot be read: for what goes on without it, as a login without the zone's
    /// news. The part is kept as it is, and logged once a request.
    Value* sharedUnlessDamaged(const std::string& part);
    /// Runs `work`, and answers false when it met a part of the zone that cannot be read: for a badge or a tag that
    /// is left out rather than fail the whole request. What `work` read first is forgotten, so none of it is written;
    /// the part is logged once a request.
    bool unlessZoneDamaged(const std::function<void()>& work);
    /// The same for a part of the caller's own, for what a request goes on without, as a login without its count
    /// of the day's deeds. What `work` read first is forgotten; a damage of any other part goes on failing it.
    bool unlessOwnDamaged(const std::string& part, const std::function<void()>& work);
    /// The same for any part of the zone or of the caller's own: for a badge that the request shows beside its own.
    bool unlessOwnOrZoneDamaged(const std::function<void()>& work);
    int zone() const { return zone_; }
    /// Writes the line to the log unless this request has written it: for what each request meets again.
    void logOnce(const std::string& line);
    /// True the first time that the request asks with this key.
    bool isFirst(const std::string& key);
    /// Sets `key` of `holder`, a value within a part that the call has read, and keeps it so even when the request is
    /// refused: for what is mended in passing, as a clock error brought back, which is no change of the request's own.
    void setThroughRefusal(Value& holder, std::string_view key, const Value& value);
    /// The player's part as it was stored before the request, or nothing when the request has not read it.
    std::optional<Value> stateBefore(const std::string& part) const;
    /// Runs `work` with state() and playerId() meaning another player of the zone.
    void asPlayer(int64_t otherId, const std::function<void()>& work);
    /// Whether the id is that of a player of this zone.
    bool isPlayer(int64_t id) const;
    /// Whether the id is that of a player of that zone, or of any zone for 0.
    bool isPlayerOfZone(int64_t id, int zone) const;
    /// Whether another role of this zone goes by `name` (`Taken`) or a name that looks like it (`LooksTaken`): found at
    /// once in the index of names, however many players there are. A role that could not be read when the index was
    /// built is not in it.
    NameFault roleNameClash(const std::string& name);

    /// Runs `work`, which reads that other player's state, and answers false when it met a part of that player that
    /// cannot be read: for a request that shows several players and goes on without one that it cannot show. The
    /// part is logged once a request.
    bool unlessDamaged(int64_t otherId, const std::function<void()>& work);
    /// The players of the zone whose stored `part` cannot be read, by id; each but the call's own is logged once a
    /// request.
    std::vector<int64_t> damagedPlayers(const std::string& part);

    /// Days since the epoch at the edition's midnight (UTC+7), for what is reset daily.
    int64_t day() const;
    int64_t msUntilNextDay() const;

    /// Store orders that have been credited, kept one a row with the zone and player credited. Each is credited once
    /// over all zones: false when it was before. It is kept when the request ends without a refusal.
    bool creditOrder(const std::string& orderId, int64_t playerId);
    bool isCredited(const std::string& orderId) const;

    // For the two account methods.
    /// Makes the account when the name is new, and no account's name looks like it. Unless refused, the call is now
    /// that player's, in a new session. The password was checked before the request began.
    SignIn signIn(const std::string& account);
    /// Whether an account goes by that name, spelt in any way that is drawn the same.
    bool hasAccount(const std::string& account) const;
    /// Whether an account goes by a name that looks like this one.
    bool looksLikeAccount(const std::string& account) const;
    /// The account's name as it was stored when it was made.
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
        size_t order = 0; ///< how many parts the call had read before
    };
    /// A field set through a refusal: the part, the way from its top to the object that holds the field, and the field.
    struct Mend {
        std::pair<int64_t, std::string> part;
        std::vector<std::variant<std::string, size_t>> path;
        std::string key;
        Value value;
    };
    struct Argument {
        std::string text; ///< with U+FFFD for bytes that are no UTF-8
        bool isUtf8 = true;
    };

    Value& load(int64_t owner, const std::string& part);
    void countRequest();
    /// Writes the mends into the parts as they are stored, after a refusal put them back.
    void keepMends();
    void save();
    void logLeftOut(const DamagedPart& damage);
    bool unlessDamagedPart(const std::function<bool(const DamagedPart&)>& isLeftOut, const std::function<void()>& work);

    Database& database_;
    const Options& options_;
    DamageNotes* notes_ = nullptr; ///< the world's, so that a damaged part is said once; none says it each time
    int zone_;
    int64_t playerId_ = 0;
    std::string account_;
    std::string session_;
    std::map<std::string, Argument, std::less<>> arguments_;
    std::map<std::pair<int64_t, std::string>, Part> parts_;
    std::map<std::string, int64_t, std::less<>> newOrders_;
    std::set<std::pair<int64_t, std::string>> loggedDamage_;
    std::set<std::string, std::less<>> firsts_;
    std::vector<Mend> mends_;
    size_t partsRead_ = 0;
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
