// A battle record played from the start to its result: a record of the server's own with some fields spoiled,
// or raw text.
#include "features/war/resources/SkillManager.h"
#include "tests/support/Battles.h"
#include "tools/fuzz/Fuzzing.h"

using namespace vaq;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr int kSeeds = 8;
    test::GameDriver& client = fuzz::game();
    static std::vector<Value> fights = [&] {
        std::vector<Value> made;
        client.onServer([&](server::Call& call) {
            for (int seed = 1; seed <= kSeeds; ++seed)
                made.push_back(test::seededFight(call.tables, seed).record);
        });
        return made;
    }();
    SkillManager::setVelocity(SkillManager::kSpeedCount - 1); // the quickest, for more records a minute
    FuzzedDataProvider input(data, size);
    Value record;
    if (input.ConsumeBool()) {
        record = Value::parse(input.ConsumeRemainingBytesAsString()).value_or(Value());
    } else {
        record = fights[input.ConsumeIntegralInRange<size_t>(0, fights.size() - 1)];
        fuzz::spoil(record, input);
    }
    constexpr int64_t kStepMs = 1000;
    test::playFight(client, record);
    for (int64_t played = 0; played < test::kFightMs && client.isOn(Screen::WarScene); played += kStepMs)
        client.advance(kStepMs);
    fuzz::tidy();
    return 0;
}
