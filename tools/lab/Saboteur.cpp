#include "tools/lab/Saboteur.h"

#include "base/Text.h"

namespace vaq::test {
namespace {
constexpr double kSpoiledPercent = 20;
constexpr int kMostMangledFields = 4;
constexpr int kShownBytes = 300;
} // namespace

Saboteur::Saboteur(GameDriver& game, uint64_t seed)
    : game_(game)
    , chance_(seed)
{
    game.wire.received.connect(this, &Saboteur::onRequest);
}

void Saboteur::onRequest(const ScriptedServer::Request& request)
{
    const bool isEntry = request.method == "game_activ" || request.method.starts_with("account_");
    if (isResting || isEntry || !chance_.percent(kSpoiledPercent))
        return;
    ScriptedServer& wire = game_.wire;
    switch (chance_.below(12)) {
    case 0: wire.dropOnce(request.method); return struck.emit(request.method + " dropped");
    case 1: wire.loseReplyOnce(request.method); return struck.emit(request.method + " lost its reply");
    case 2: wire.stallOnce(request.method); return struck.emit(request.method + " stalled");
    }
    const std::string honest = game_.world().answer(request.query);
    const std::string spoiled = spoil(honest);
    otherReply_ = honest;
    wire.replyOnce(request.method, spoiled);
    struck.emit(request.method + " answered " + textPrefix(spoiled, kShownBytes));
}

std::string Saboteur::spoil(const std::string& reply)
{
    switch (chance_.below(10)) {
    case 0: return reply.substr(0, chance_.below(static_cast<int>(reply.size())));
    case 1: return "<html><body><h1>502 Bad Gateway</h1></body></html>";
    case 2: return otherReply_;
    }
    Value value = Value::parse(reply).value_or(Value());
    for (int count = chance_.between(1, kMostMangledFields); count > 0; --count)
        mangle(value);
    return value.json();
}

// Walks down to some field or item, and replaces it.
void Saboteur::mangle(Value& value)
{
    constexpr double kStopEarlyPercent = 15;
    if (value.size() == 0)
        return;
    const int index = chance_.below(value.size());
    Value& part = value.isArray() ? value.editItems()[index] : value.edit(std::string(value.fields()[index].first));
    if (part.size() > 0 && !chance_.percent(kStopEarlyPercent))
        mangle(part);
    else
        part = nonsense();
}

Value Saboteur::nonsense()
{
    const Value choices[] = {Value(), nullptr, 0, -1, -2147483648.0, 2147483647, 9e18, 1e300, 0.5, "", "abc",
        "../../../etc/passwd", "-7", true, Value::array(), Value::array({nullptr, "x"}), Value::object(),
        std::string(5000, 'x')};
    return choices[chance_.below(static_cast<int>(std::size(choices)))];
}

} // namespace vaq::test
