// Spoils some of the server's replies, as a poor network or a broken server would.
#pragma once

#include "base/Chance.h"
#include "tests/support/GameDriver.h"

namespace vaq::test {

class Saboteur : public Object {
public:
    Saboteur(GameDriver& game, uint64_t seed);

    /// What it has done to a reply.
    Signal<const std::string&> struck;
    bool isResting = false;

private:
    void onRequest(const ScriptedServer::Request& request);
    std::string spoil(const std::string& reply);
    void mangle(Value& value);
    Value nonsense();

    GameDriver& game_;
    Chance chance_;
    std::string otherReply_ = "{}";
};

} // namespace vaq::test
