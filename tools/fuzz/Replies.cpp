// A reply as the global listeners and a reader take it: raw text, or a real reply to one of the requests of the
// entry with some fields spoiled.
#include "core/Parser.h"
#include "core/Service.h"
#include "tools/fuzz/Fuzzing.h"

using namespace vaq;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    test::GameDriver& client = fuzz::game();
    static const std::vector<test::ScriptedServer::Request> asked = client.wire.requests();
    FuzzedDataProvider input(data, size);
    std::string reply;
    if (input.ConsumeBool()) {
        reply = input.ConsumeRemainingBytesAsString();
    } else {
        const auto& request = asked[input.ConsumeIntegralInRange<size_t>(0, asked.size() - 1)];
        Value honest = Value::parse(client.world().answer(request.query)).value_or(Value());
        fuzz::spoil(honest, input);
        reply = honest.json();
    }
    client.wire.replyOnce("player_status", reply);
    Service::Instance().player_status([](const std::string& text) { (void)Parser::parseMsg(text); });
    fuzz::tidy();
    return 0;
}
