/*
 * Serves one request against the database. Stored state comes in parts, JSON texts found by owner
 * and name, where the owner is a player's id or a zone's number negated. load() reads a part on
 * first use and keeps it in parts_, callers change it in place through the reference, and save()
 * writes back the parts whose text differs. A part that cannot be read throws DamagedPart; the
 * "unless" methods catch it, forget parts read meanwhile and let the request go on. Parameters are
 * checked as they are fetched, and a bad one throws a Refusal.
 */
#include "server/Call.h"

#include "base/Durations.h"
#include "base/Text.h"
#include "server/Options.h"
#include "server/Tally.h"
#include "server/World.h"
#include "server/frame/DamageNotes.h"
#include "server/frame/Database.h"
#include "server/frame/Log.h"
#include "server/frame/Names.h"
#include "server/frame/Secrets.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <unicode/uchar.h>

namespace vaq::server {
namespace {
constexpr int64_t kFirstPlayerId = 10'000'101;
// Days turn at midnight of UTC+7, which is 17:00 UTC.
constexpr int64_t kAheadOfUtcMs = 7 * kHourMs;
constexpr const char* kRequestCount = "requestCount";
constexpr int kDamagedBytesLogged = 40;
constexpr const char* kRole = "role";
constexpr const char* kNews = "news"; // the zone's one part that is a list

std::string ownerText(int64_t owner)
{
    return owner < 0 ? fmt::format("zone {}", -owner) : fmt::format("player {}", owner);
}

// A zone's part of another kind than the server writes would read as empty and be written over. Null is read as
// missing, as before.
bool isOfItsKind(int64_t owner, const std::string& part, const Value& value)
{
    if (owner > 0 || value.isNull())
        return true;
    if (part == kRequestCount)
        return value.isNumber();
    return part == kNews ? value.isArray() : value.isObject();
}

// What a name may not hold: characters that show nothing, or that turn the direction of the text after them.
bool isHidden(char32_t c)
{
    const auto character = static_cast<UChar32>(c);
    return u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)
        || u_hasBinaryProperty(character, UCHAR_BIDI_CONTROL)
        || u_hasBinaryProperty(character, UCHAR_NONCHARACTER_CODE_POINT) || u_charType(character) == U_PRIVATE_USE_CHAR;
}

bool isBlank(char32_t c)
{
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

// Whether every embedding, override and isolate that the text opens is closed within it, and nothing else is closed.
bool keepsItsDirections(std::u32string_view text)
{
    std::vector<bool> open; // true for an isolate, false for an embedding or override
    for (const char32_t c : text) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(c));
        switch (direction) {
        case U_LEFT_TO_RIGHT_EMBEDDING:
        case U_RIGHT_TO_LEFT_EMBEDDING:
        case U_LEFT_TO_RIGHT_OVERRIDE:
        case U_RIGHT_TO_LEFT_OVERRIDE: open.push_back(false); break;
        case U_LEFT_TO_RIGHT_ISOLATE:
        case U_RIGHT_TO_LEFT_ISOLATE:
        case U_FIRST_STRONG_ISOLATE: open.push_back(true); break;
        case U_POP_DIRECTIONAL_FORMAT:
        case U_POP_DIRECTIONAL_ISOLATE:
            // A closing mark must fit the latest one still open: an override ended by the
            // isolate's closing mark fails, as does a closing mark with nothing open.
            if (open.empty() || open.back() != (direction == U_POP_DIRECTIONAL_ISOLATE))
                return false;
            open.pop_back();
            break;
        default: break;
        }
    }
    return open.empty();
}

std::map<std::string, const Method*>& registry()
{
    // Made on first use, so that Method objects built before main() in other files can register in
    // whatever order those are initialized.
    static std::map<std::string, const Method*> methods;
    return methods;
}
} // namespace

int64_t systemTime()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Value record(int code, std::initializer_list<Value::Field> fields)
{
    Value made = Value::object({{"msg", code}});
    for (const auto& [name, value] : fields)
        made.set(name, value);
    return made;
}

Refusal::Refusal(int code)
    : reply(record(code))
{
}

Refusal::Refusal(Value reply)
    : reply(std::move(reply))
{
}

// The message reads `part` before it is moved from, since a base class is initialized ahead of the
// members.
DamagedPart::DamagedPart(int64_t owner, std::string part)
    : std::runtime_error(fmt::format("the stored part \"{}\" of {} cannot be read", part, ownerText(owner)))
    , owner(owner)
    , part(std::move(part))
{
}

Method::Method(std::string name, std::vector<std::string> parameters, Handler handler, Access access)
    : parameters(std::move(parameters))
    , handler(std::move(handler))
    , access(access)
{
    // The registry keeps this object's address, so a Method must stay where it is for as long as
    // methods are looked up. emplace() leaves a name already taken as it was.
    if (!registry().emplace(name, this).second)
        throw std::logic_error("two methods are named " + name);
}

const std::map<std::string, const Method*>& Method::all()
{
    return registry();
}

Call::Call(Database& database, const Tables& tables, const Options& options, int zone)
    : tables(tables)
    , now(options.clock())
    , chance(0)
    , database_(database)
    , options_(options)
    , zone_(zone)
{
    countRequest();
}

// The count is the server's own, read and written by every request, and only seeds the dice: a damaged one would
// keep the whole zone out, so it starts again at once, whatever the request comes to. Its bytes hold nothing of a
// player's; the log keeps their start.
void Call::countRequest()
{
    // Loads the count just to find out whether it is damaged. A load that fails keeps nothing in
    // parts_, so the shared() after the repair reads the new 0 from the table.
    try {
        shared(kRequestCount);
    } catch (const DamagedPart& damage) {
        const std::string damaged = database_
                                        .query("SELECT substr(json, 1, ?) FROM state WHERE owner = ? AND part = ?",
                                            {kDamagedBytesLogged, -zone_, kRequestCount})[0][0]
                                        .toText();
        writeLog("{} (it begins {}); the count starts again", damage.what(), Value(damaged).json());
        if (notes_ != nullptr)
            notes_->isMended(-zone_, kRequestCount); // said with its mend
        database_.query("REPLACE INTO state (owner, part, json) VALUES (?, ?, '0')", {-zone_, kRequestCount});
    }
    Value& count = shared(kRequestCount);
    count = count.toInt64() + 1;
    // The shift binds tighter than the xor: the count's bits move one left and are then mixed with
    // the seed's. The same seed and count give the same dice.
    chance = Chance(Chance(options_.seed).bits() ^ Chance(count.toInt64()).bits() << 1);
}

const std::string& Call::text(std::string_view name) const
{
    const auto found = arguments_.find(name);
    if (found == arguments_.end())
        throw std::logic_error("no parameter " + std::string(name));
    return found->second.text;
}

const std::string& Call::plainText(std::string_view name, int longest, int refusal) const
{
    const std::string& checked = text(name);
    // The encoding is tested first, so a text that is not UTF-8 is refused before it is measured
    // or decoded.
    if (!arguments_.find(name)->second.isUtf8 || textLength(checked) > longest
        || std::ranges::any_of(decodeUtf8(checked), isLineControl))
        throw Refusal(refusal);
    return checked;
}

const std::string& Call::nameText(std::string_view name, int longest, int refusal) const
{
    const std::string& checked = plainText(name, longest, refusal);
    const std::u32string characters = decodeUtf8(checked);
    // all_of() is true for an empty text, so an empty name is refused along with a blank one.
    if (std::ranges::any_of(characters, isHidden) || std::ranges::all_of(characters, isBlank))
        throw Refusal(nameRefusal(refusal, NameFault::Undrawn));
    return checked;
}

const std::string& Call::lineText(std::string_view name, int longest, int refusal) const
{
    const std::string& checked = plainText(name, longest, refusal);
    if (!keepsItsDirections(decodeUtf8(checked)))
        throw Refusal(refusal);
    return checked;
}

int64_t Call::id(std::string_view name) const
{
    // Up to 2^53 a double holds each whole number exactly; a larger id could change in a JSON
    // reader that uses doubles.
    constexpr int64_t kLargestExact = int64_t{1} << 53;
    const std::string& digits = text(name);
    const char* last = digits.data() + digits.size();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // An empty text reads as 0. Otherwise the number must fill the whole text: "12a" parses as 12
    // but stops before `last` and is refused, as are a leading space or plus sign.
    if (!digits.empty() && (error != std::errc() || end != last || value > kLargestExact || value < -kLargestExact))
        throw Refusal(kBadRequest);
    return value;
}

int Call::number(std::string_view name) const
{
    const int64_t value = id(name);
    if (!std::in_range<int>(value))
        throw Refusal(kBadRequest);
    return static_cast<int>(value);
}

int Call::quantity(std::string_view name, int most) const
{
    const int value = number(name);
    if (value < 1 || value > most)
        throw Refusal(kBadRequest);
    return value;
}

bool Call::flag(std::string_view name) const
{
    return text(name) == "true" || text(name) == "1";
}

Value& Call::shared(const std::string& part)
{
    return load(-zone_, part);
}

Value* Call::sharedUnlessDamaged(const std::string& part)
{
    // load() throws before it keeps anything, so there is nothing to forget here.
    try {
        return &shared(part);
    } catch (const DamagedPart& damage) {
        logLeftOut(damage);
        return nullptr;
    }
}

bool Call::unlessZoneDamaged(const std::function<void()>& work)
{
    return unlessDamagedPart([this](const DamagedPart& damage) { return damage.owner == -zone_; }, work);
}

bool Call::unlessOwnDamaged(const std::string& part, const std::function<void()>& work)
{
    // The owner is compared after the stack has unwound, when an asPlayer() inside `work` has
    // already put the own id back, so another player's damage is not taken for the player's own.
    return unlessDamagedPart(
        [&](const DamagedPart& damage) { return damage.owner == playerId_ && damage.part == part; }, work);
}

bool Call::unlessOwnOrZoneDamaged(const std::function<void()>& work)
{
    return unlessDamagedPart(
        [this](const DamagedPart& damage) { return damage.owner == -zone_ || damage.owner == playerId_; }, work);
}

bool Call::unlessDamagedPart(
    const std::function<bool(const DamagedPart&)>& isLeftOut, const std::function<void()>& work)
{
    const size_t readBefore = partsRead_;
    try {
        work();
        return true;
    } catch (const DamagedPart& damage) {
        if (!isLeftOut(damage))
            throw;
        // Parts are numbered as they are read. With 0 to 2 read before, `work` reads 3 and 4, and
        // both are forgotten unsaved; references to them must not be used afterwards. Changes that
        // `work` made to parts 0 to 2 stay.
        std::erase_if(parts_, [&](const auto& part) { return part.second.order >= readBefore; });
        logLeftOut(damage);
        return false;
    }
}

namespace {
using Path = std::vector<std::variant<std::string, size_t>>;

// The way from `top` to `wanted`, found by its address; false when it is not within `top`.
bool findPath(const Value& top, const Value& wanted, Path& path)
{
    // Compared by address, so a copy of the holder, though equal, is not found.
    if (&top == &wanted)
        return true;
    if (top.isObject()) {
        for (const auto& [key, value] : top.fields()) {
            path.emplace_back(key);
            if (findPath(value, wanted, path))
                return true;
            path.pop_back();
        }
    } else if (top.isArray()) {
        for (size_t index = 0; index < top.items().size(); ++index) {
            path.emplace_back(index);
            if (findPath(top.items()[index], wanted, path))
                return true;
            path.pop_back();
        }
    }
    return false;
}

// What the path leads to, or null when the value has no such place.
Value* follow(Value& top, const Path& path)
{
    Value* at = &top;
    for (const auto& step : path) {
        if (const auto* key = std::get_if<std::string>(&step)) {
            // The step is checked before edit() is called, so a place that is not there ends the
            // walk and leaves the value as it was.
            if (!at->isObject() || !at->has(*key))
                return nullptr;
            at = &at->edit(*key);
        } else {
            const size_t index = std::get<size_t>(step);
            if (!at->isArray() || index >= at->items().size())
                return nullptr;
            at = &at->editItems()[index];
        }
    }
    return at->isObject() ? at : nullptr;
}
} // namespace

// Changes the loaded value at once and notes where the holder lies, so that keepMends() can make
// the same change in the stored text without the request's other changes. A holder outside the
// loaded parts is changed but not noted.
void Call::setThroughRefusal(Value& holder, std::string_view key, const Value& value)
{
    for (const auto& [part, loaded] : parts_) {
        Path path;
        if (findPath(loaded.value, holder, path)) {
            mends_.push_back({part, std::move(path), std::string(key), value});
            break;
        }
    }
    holder.set(key, value);
}

void Call::keepMends()
{
    for (const Mend& mend : mends_) {
        // Reads the text from the table, not from parts_, which may hold other changes of the
        // request. Mends of one part build on each other, since each is written before the next is
        // read.
        const Value rows =
            database_.query("SELECT json FROM state WHERE owner = ? AND part = ?", {mend.part.first, mend.part.second});
        std::optional<Value> stored = Value::parse(rows[0][0].toText());
        Value* holder = stored ? follow(*stored, mend.path) : nullptr;
        // Skipped when the stored text cannot be parsed or lacks the place that the path names.
        if (holder == nullptr)
            continue;
        holder->set(mend.key, mend.value);
        database_.query("REPLACE INTO state (owner, part, json) VALUES (?, ?, ?)",
            {mend.part.first, mend.part.second, stored->json()});
    }
}

bool Call::isFirst(const std::string& key)
{
    return firsts_.insert(key).second;
}

void Call::logOnce(const std::string& line)
{
    if (isFirst("log: " + line))
        writeLog("{}", line);
}

void Call::asPlayer(int64_t otherId, const std::function<void()>& work)
{
    if (!isPlayer(otherId))
        throw Refusal(kBadRequest);
    struct Restore {
        int64_t& current;
        int64_t own;
        // Runs when `work` throws as well, so the own id is back before a handler outside sees the
        // exception. Nested calls restore their ids one by one.
        ~Restore() { current = own; }
    } restore{playerId_, std::exchange(playerId_, otherId)};
    work();
}

bool Call::isPlayer(int64_t id) const
{
    return database_.query("SELECT id FROM accounts WHERE id = ? AND zone = ?", {id, zone_}).size() > 0;
}

bool Call::isPlayerOfZone(int64_t id, int zone) const
{
    // Zone 0 stands for any zone.
    if (zone == 0)
        return database_.query("SELECT id FROM accounts WHERE id = ?", {id}).size() > 0;
    return database_.query("SELECT id FROM accounts WHERE id = ? AND zone = ?", {id, zone}).size() > 0;
}

NameFault Call::roleNameClash(const std::string& name)
{
    return server::roleNameClash(database_, zone_, name, playerId_);
}

// What `work` read of the player before it met the damage is forgotten, so that none of it is written.
bool Call::unlessDamaged(int64_t otherId, const std::function<void()>& work)
{
    const auto isOthers = [otherId](const auto& part) { return part.first.first == otherId; };
    // The names of that player's parts loaded before `work`. They are kept, as earlier code may
    // have changed them or may hold references to them.
    std::set<std::string> before;
    for (const auto& part : parts_) {
        if (isOthers(part))
            before.insert(part.first.second);
    }
    try {
        work();
        return true;
    } catch (const DamagedPart& damage) {
        if (damage.owner != otherId || otherId == playerId_)
            throw;
        std::erase_if(parts_, [&](const auto& part) { return isOthers(part) && !before.contains(part.first.second); });
        logLeftOut(damage);
        return false;
    }
}

// A part that became missing is kept as an empty text, which reads as none.
std::vector<int64_t> Call::damagedPlayers(const std::string& part)
{
    const Value unreadable = database_.query("SELECT owner, json FROM state JOIN accounts ON accounts.id = state.owner "
                                             "WHERE state.part = ? AND NOT json_valid(state.json) AND state.json != '' "
                                             "AND accounts.zone = ? ORDER BY owner",
        {part, zone_});
    std::vector<int64_t> owners;
    for (const Value& row : unreadable.items()) {
        owners.push_back(row[0].toInt64());
        // The player's own part fails the request, which says so.
        if (owners.back() != playerId_) {
            DamagedPart damage(owners.back(), part);
            damage.isSaid = notes_ != nullptr && !notes_->isNew(damage.owner, part, row[1].toText());
            logLeftOut(damage);
        }
    }
    return owners;
}

void Call::logLeftOut(const DamagedPart& damage)
{
    // A part is logged at most once a request, and not at all when isSaid is set.
    if (!damage.isSaid && loggedDamage_.emplace(damage.owner, damage.part).second)
        writeLog("{}; the request goes on without {}", damage.what(),
            damage.owner < 0 || damage.owner == playerId_ ? "what needs it" : "that player");
}

int64_t Call::day() const
{
    // At 17:00 UTC the sum reaches a multiple of 24 hours and the number goes up.
    return (now + kAheadOfUtcMs) / kDayMs;
}

int64_t Call::msUntilNextDay() const
{
    // At 16:59 UTC one minute is left; at 17:00 the answer is a whole day, not 0.
    return kDayMs - (now + kAheadOfUtcMs) % kDayMs;
}

// The account is found again, since another request may have made one of that name, or of a name that looks like it.
Call::SignIn Call::signIn(const std::string& account)
{
    if (account.empty())
        return SignIn::Refused;
    // The password is checked before this call and its outcome left in password_; signing in
    // without that, or under another name, throws.
    if (password_ == nullptr || password_->account != account)
        throw std::logic_error("a sign-in whose password was not checked");
    const AccountName found = findAccount(database_, zone_, account);
    const Value known =
        database_.query("SELECT id, password_hash FROM accounts WHERE zone = ? AND name = ?", {zone_, found.stored})[0];
    // Another request changed the account after the check, or made it.
    if (found.isUnclear != password_->isUnclear || found.stored != password_->stored
        || known.isMissing() != password_->isNew || (!known.isMissing() && known[1].toText() != password_->storedHash))
        throw PasswordChanged();
    // The answers Unclear, Waiting and Refused come before the first write, so such a sign-in
    // changes nothing.
    if (found.isUnclear)
        return SignIn::Unclear;
    if (password_->isWaiting)
        return SignIn::Waiting;
    if (!password_->isNew && !password_->matches)
        return SignIn::Refused;

    playerId_ = known[0].toInt64();
    if (known.isMissing()) {
        // One above the highest id of any zone, so a new id is unique across zones. Without any
        // account yet, it is kFirstPlayerId.
        playerId_ = std::max(kFirstPlayerId, database_.query("SELECT max(id) FROM accounts")[0][0].toInt64() + 1);
        database_.query("INSERT INTO accounts (id, zone, name, password_hash) VALUES (?, ?, ?, ?)",
            {playerId_, zone_, account, password_->newHash});
        indexAccount(database_, zone_, playerId_, account);
    }
    // `known` was read before the insert, so it still tells a new account from an old one.
    account_ = known.isMissing() ? account : found.stored;
    // A sign-in replaces the stored session, so the one before it no longer matches. The table
    // gets a digest; the session text itself stays in session_.
    session_ = newSession();
    database_.query(
        "UPDATE accounts SET session_hash = ?, last_request_hash = NULL WHERE id = ?", {digest(session_), playerId_});
    return known.isMissing() ? SignIn::Created : SignIn::Accepted;
}

bool Call::creditOrder(const std::string& orderId, int64_t playerId)
{
    if (isCredited(orderId))
        return false;
    // Held here until save() writes the order, so a request that is not saved leaves it
    // uncredited.
    newOrders_.emplace(orderId, playerId);
    return true;
}

bool Call::isCredited(const std::string& orderId) const
{
    // An order is credited once over all zones, so that a receipt sent to another zone finds it; one lookup a zone in
    // the orders' key.
    static const std::string kInAnyZone = [] {
        std::string zones;
        for (int zone = 1; zone <= World::kZoneCount; ++zone)
            zones += (zone > 1 ? ", " : "") + std::to_string(zone);
        return "SELECT 1 FROM orders WHERE zone IN (" + zones + ") AND id = ?";
    }();
    // newOrders_ is asked too, since an order credited earlier in this request is not in the table
    // yet.
    return newOrders_.contains(orderId) || database_.query(kInAnyZone.c_str(), {orderId}).size() > 0;
}

bool Call::hasAccount(const std::string& account) const
{
    const AccountName found = findAccount(database_, zone_, account);
    return !found.stored.empty() || found.isUnclear;
}

bool Call::looksLikeAccount(const std::string& account) const
{
    return server::looksLikeAccount(database_, zone_, account);
}

bool Call::isVeteran() const
{
    // Both names go through nameKey(), so spellings with the same key match. An empty name on
    // either side matches nobody.
    return !account_.empty() && !options_.veteran.empty() && nameKey(account_) == nameKey(options_.veteran);
}

std::optional<Value> Call::stateBefore(const std::string& part) const
{
    // The answer is parsed anew from the text as loaded, so changes made since do not show. A part
    // not loaded in this request gives nullopt; one stored as an empty text gives a missing value.
    const auto found = parts_.find({playerId_, part});
    if (found == parts_.end())
        return std::nullopt;
    return Value::parse(found->second.stored).value_or(Value());
}

Value& Call::load(int64_t owner, const std::string& part)
{
    const std::pair<int64_t, std::string> key{owner, part};
    if (const auto found = parts_.find(key); found != parts_.end())
        return found->second.value;

    const Value rows = database_.query("SELECT json FROM state WHERE owner = ? AND part = ?", {owner, part});
    Part loaded{.stored = rows[0][0].toText(), .value = {}, .order = partsRead_++};
    std::optional<Value> parsed = Value::parse(loaded.stored);
    // Read as missing, it would be written over; the request fails instead, and the part waits for someone to mend it.
    // An empty text is how a part that became missing is kept.
    const bool isNoted = notes_ != nullptr;
    // Damaged means a text that is neither JSON nor empty, or JSON of the wrong kind for a zone's
    // part.
    if ((!parsed && !loaded.stored.empty()) || (parsed && !isOfItsKind(owner, part, *parsed))) {
        DamagedPart damage(owner, part);
        damage.isSaid = isNoted && !notes_->isNew(owner, part, loaded.stored);
        throw damage;
    }
    if (isNoted && notes_->isMended(owner, part))
        writeLog("the stored part \"{}\" of {} can be read again", part, ownerText(owner));
    loaded.value = std::move(parsed).value_or(Value());
    // Map entries do not move when others are added, so the reference stays good until the part is
    // forgotten.
    return parts_.emplace(key, std::move(loaded)).first->second.value;
}

void Call::save()
{
    for (const auto& [key, part] : parts_) {
        const std::string json = part.value.isMissing() ? "" : part.value.json();
        // Compared as text; a part that still reads the same costs no write.
        if (json == part.stored)
            continue;
        database_.query("REPLACE INTO state (owner, part, json) VALUES (?, ?, ?)", {key.first, key.second, json});
        // Owners above 0 are players; a zone's part feeds neither the tally nor the name index.
        if (key.first > 0)
            Tally::follow(database_, tables, zone_, key.first, key.second);
        if (key.first > 0 && key.second == kRole)
            indexRole(database_, zone_, key.first, part.value["name"].toText());
    }
    for (const auto& [orderId, playerId] : newOrders_)
        database_.query("INSERT INTO orders (zone, id, player_id) VALUES (?, ?, ?)", {zone_, orderId, playerId});
}

} // namespace vaq::server
