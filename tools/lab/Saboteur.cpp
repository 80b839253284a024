#include "tools/lab/Saboteur.h"

#include "base/Text.h"
#include "platform/Clock.h"

namespace vaq::test {
namespace {
constexpr double kSpoiledPercent = 20;
// Of the requests on the way in, those that fail, in one of the ways that a request can fail.
constexpr double kWayInFailedPercent = 25;
constexpr std::int64_t kFirstHourMs = 3'600'000;
constexpr int kFailureKinds = 4;
constexpr int kRefusedStatus = 503;
constexpr int kMostMangledFields = 4;
constexpr int kShownBytes = 300;
constexpr int kShownValueBytes = 20;
// Of the spoiled replies, those that the server keeps saying, for some calls or for a while of game time.
constexpr double kRepeatedPercent = 30;
constexpr int kMostRepeatedCalls = 40;
constexpr int kLongestRepeatMs = 30'000;
// A mangled field whose name says it is a time gets a short wait this often, and nonsense otherwise.
constexpr double kShortWaitPercent = 50;
// Of the kinds of spoiling, those that shorten the waits of a reply; a reply without a time is mangled instead.
constexpr int kSpoilKinds = 12;
constexpr int kShortWaitKinds = 2;
constexpr double kNoWaitPercent = 25;
constexpr int kLongestShortMs = 999;
constexpr int kLongestShortSecs = 2;

enum class Unit { None, Milliseconds, Seconds, Either };

/// What a field's name says it counts; a bare "time" may be either.
Unit unitOf(std::string_view name)
{
    if (name.find("MilliSecs") != std::string_view::npos)
        return Unit::Milliseconds;
    if (name.find("Secs") != std::string_view::npos || name.find("secs") != std::string_view::npos)
        return Unit::Seconds;
    if (name.find("Time") != std::string_view::npos || name.find("time") != std::string_view::npos)
        return Unit::Either;
    return Unit::None;
}

bool isTimeField(const std::string& name, const Value& value)
{
    return unitOf(name) != Unit::None && value.size() == 0;
}

/// The names of the fields, at any depth, that hold a time.
void collectTimeNames(const Value& value, std::set<std::string>& names)
{
    for (const auto& [name, part] : value.fields()) {
        if (isTimeField(name, part))
            names.insert(name);
        collectTimeNames(part, names);
    }
    for (const Value& item : value.items())
        collectTimeNames(item, names);
}
} // namespace

Saboteur::Saboteur(GameDriver& game, uint64_t seed, bool failsTheWayIn)
    : game_(game)
    , chance_(seed)
    , failsTheWayIn_(failsTheWayIn)
    , firstHourEnds_(Clock::now() + kFirstHourMs)
{
    game.wire.received.connect(this, &Saboteur::onRequest);
}

void Saboteur::onRequest(const ScriptedServer::Request& request)
{
    const bool isEntry = request.method == "game_activ" || request.method.starts_with("account_");
    if (isResting)
        return;
    if (isOnTheWayIn(isEntry) && chance_.percent(kWayInFailedPercent))
        return fail(request.method, chance_.below(kFailureKinds));
    if (isEntry || repeats(request) || !chance_.percent(kSpoiledPercent))
        return;
    // Refusals come on the way in only, so that the kinds here keep their shares and a seed plays as it did.
    if (const int kind = chance_.below(kSpoilKinds); kind < kFailureKinds - 1)
        return fail(request.method, kind);
    const std::string honest = game_.world().answer(request.query);
    change_.clear();
    const std::string spoiled = spoil(honest);
    otherReply_ = honest;
    game_.wire.replyOnce(request.method, spoiled);
    ++spoiled_;
    const std::string again = chance_.percent(kRepeatedPercent) ? keepSaying(request.method, spoiled) : "";
    struck.emit(request.method + " answered " + (change_.empty() ? textPrefix(spoiled, kShownBytes) : change_) + again);
}

bool Saboteur::isOnTheWayIn(bool isEntry) const
{
    return failsTheWayIn_ && (isEntry || Clock::now() < firstHourEnds_);
}

void Saboteur::fail(const std::string& method, int kind)
{
    ScriptedServer& wire = game_.wire;
    ++spoiled_;
    switch (kind) {
    case 0: wire.dropOnce(method); return struck.emit(method + " dropped");
    case 1: wire.loseReplyOnce(method); return struck.emit(method + " lost its reply");
    case 2: wire.stallOnce(method); return struck.emit(method + " stalled");
    default: wire.replyOnce(method, "", kRefusedStatus); return struck.emit(method + " refused");
    }
}

// The world still acts on each request, as a server would whose replies go wrong on the way out.
bool Saboteur::repeats(const ScriptedServer::Request& request)
{
    const auto found = repeats_.find(request.method);
    if (found == repeats_.end())
        return false;
    Repeat& repeat = found->second;
    if (repeat.callsLeft-- <= 0 || Clock::now() >= repeat.until) {
        repeats_.erase(found);
        return false;
    }
    game_.world().answer(request.query);
    game_.wire.replyOnce(request.method, repeat.reply);
    ++spoiled_;
    return true;
}

// Keeps giving the method this reply; says for how long.
std::string Saboteur::keepSaying(const std::string& method, const std::string& reply)
{
    Repeat repeat{reply, std::numeric_limits<int>::max(), std::numeric_limits<std::int64_t>::max()};
    std::string told;
    if (chance_.percent(50)) {
        repeat.callsLeft = chance_.between(1, kMostRepeatedCalls);
        told = fmt::format(", and again for the next {} calls", repeat.callsLeft);
    } else {
        const int span = chance_.between(1, kLongestRepeatMs);
        repeat.until = Clock::now() + span;
        told = fmt::format(", and again for {} ms", span);
    }
    repeats_[method] = std::move(repeat);
    return told;
}

std::string Saboteur::spoil(const std::string& reply)
{
    const int kind = chance_.below(kSpoilKinds);
    if (kind == 0) {
        const int kept = chance_.below(static_cast<int>(reply.size()));
        change_ = fmt::format("{} of its {} bytes", kept, reply.size());
        return reply.substr(0, kept);
    }
    if (kind == 1)
        return "<html><body><h1>502 Bad Gateway</h1></body></html>";
    if (kind == 2) {
        change_ = "the honest reply to the request spoiled before: " + textPrefix(otherReply_, kShownBytes);
        return otherReply_;
    }
    Value value = Value::parse(reply).value_or(Value());
    if (kind >= kSpoilKinds - kShortWaitKinds && shortenWaits(value))
        return value.json();
    for (int count = chance_.between(1, kMostMangledFields); count > 0; --count)
        mangle(value, "", "");
    return value.json();
}

// Every field of one name that holds a time gets a short wait or none: false when the reply has no such field.
bool Saboteur::shortenWaits(Value& value)
{
    std::set<std::string> names;
    collectTimeNames(value, names);
    if (names.empty())
        return false;
    const std::string chosen = *std::next(names.begin(), chance_.below(static_cast<int>(names.size())));
    change_ = "short waits in " + chosen + ":";
    shortenAll(value, "", chosen);
    return true;
}

void Saboteur::shortenAll(Value& value, const std::string& name, const std::string& chosen)
{
    if (name == chosen && isTimeField(name, value)) {
        value = shortWait(name);
        change_ += " " + value.json();
        return;
    }
    if (value.isArray()) {
        for (Value& item : value.editItems())
            shortenAll(item, name, chosen);
    } else if (value.isObject()) {
        for (int index = 0; index < value.size(); ++index) {
            const std::string key = value.fields()[index].first;
            shortenAll(value.edit(key), key, chosen);
        }
    }
}

// Walks down to some field or item, and replaces it. Items of a list go by the list's name; the path is for the log.
void Saboteur::mangle(Value& value, const std::string& name, const std::string& path)
{
    constexpr double kStopEarlyPercent = 15;
    if (value.size() == 0)
        return;
    const int index = chance_.below(value.size());
    const std::string partName = value.isArray() ? name : value.fields()[index].first;
    Value& part = value.isArray() ? value.editItems()[index] : value.edit(partName);
    const std::string partPath =
        path + (path.empty() ? "" : ".") + (value.isArray() ? std::to_string(index) : partName);
    if (part.size() > 0 && !chance_.percent(kStopEarlyPercent))
        return mangle(part, partName, partPath);
    part = isTimeField(partName, part) && chance_.percent(kShortWaitPercent) ? shortWait(partName) : nonsense();
    change_ += fmt::format("{}{} {}", change_.empty() ? "" : ", ", partPath, textPrefix(part.json(), kShownValueBytes));
}

// A wait that has just run out, or soon will: milliseconds or seconds, as the name says.
Value Saboteur::shortWait(const std::string& name)
{
    if (chance_.percent(kNoWaitPercent))
        return 0;
    const Unit unit = unitOf(name);
    const bool inSeconds = unit == Unit::Seconds || (unit == Unit::Either && chance_.percent(50));
    return inSeconds ? chance_.between(1, kLongestShortSecs) : chance_.between(1, kLongestShortMs);
}

Value Saboteur::nonsense()
{
    const Value choices[] = {Value(), nullptr, 0, -1, -2147483648.0, 2147483647, 9e18, 1e300, 0.5, "", "abc",
        "../../../etc/passwd", "-7", true, Value::array(), Value::array({nullptr, "x"}), Value::object(),
        std::string(5000, 'x')};
    return choices[chance_.below(static_cast<int>(std::size(choices)))];
}

} // namespace vaq::test
