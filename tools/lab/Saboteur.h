// Spoils some of the server's replies, as a poor network or a broken server would. A spoiled reply may come back
// for the calls that follow, as from a server that keeps saying it: a client that asks again at once on a bad
// reply then asks without end. A monkey that comes in by the door may have its way in fail too: the entry's requests
// and those of the first hour.
#pragma once

#include "base/Chance.h"
#include "tests/support/GameDriver.h"

namespace vaq::test {

class Saboteur : public Object {
public:
    Saboteur(GameDriver& game, uint64_t seed, bool failsTheWayIn = false);

    /// What it has done to a reply; a reply said again is counted but not told.
    Signal<const std::string&> struck;
    /// The replies that it has spoiled, dropped or held, said again ones too.
    int spoiled() const { return spoiled_; }
    bool isResting = false;

private:
    /// A spoiled reply that the server keeps giving to a method: for a number of calls, or until a moment.
    struct Repeat {
        std::string reply;
        int callsLeft = 0;
        std::int64_t until = 0;
    };

    void onRequest(const ScriptedServer::Request& request);
    bool isOnTheWayIn(bool isEntry) const;
    void fail(const std::string& method, int kind);
    bool repeats(const ScriptedServer::Request& request);
    std::string keepSaying(const std::string& method, const std::string& reply);
    std::string spoil(const std::string& reply);
    bool shortenWaits(Value& value);
    void shortenAll(Value& value, const std::string& name, const std::string& chosen);
    void mangle(Value& value, const std::string& name, const std::string& path);
    Value shortWait(const std::string& name);
    Value nonsense();

    GameDriver& game_;
    Chance chance_;
    std::string otherReply_ = "{}";
    std::string change_;
    std::map<std::string, Repeat> repeats_;
    bool failsTheWayIn_;
    std::int64_t firstHourEnds_;
    int spoiled_ = 0;
};

} // namespace vaq::test
