// A battle record read whole and played back for a while: a record of the server's own with some fields spoiled,
// or raw text. The playback is bounded, in steps of the record and in time, so that a minute sees thousands of
// inputs: the first steps and the end of a fight take the same paths as the rest.
#include "features/war/resources/SkillManager.h"
#include "tests/support/Battles.h"
#include "tools/fuzz/Fuzzing.h"

using namespace vaq;

namespace {
constexpr int kSeeds = 8;
constexpr size_t kMostSteps = 6;
constexpr int64_t kStepMs = 500;
constexpr int64_t kMostPlayedMs = 20'000;

// Keeps the first steps of the record, wherever the reader finds them, and everything else of it.
void shorten(Value& record)
{
    const Value& detail = record["detail"];
    Value::Items* steps = nullptr;
    if (detail["steps"].isArray())
        steps = &record.edit("detail").edit("steps").editItems();
    else if (detail.isArray())
        steps = &record.edit("detail").editItems();
    if (steps && steps->size() > kMostSteps)
        steps->resize(kMostSteps);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    test::GameDriver& client = fuzz::game();
    static std::vector<Value> fights = [&] {
        std::vector<Value> made;
        client.onServer([&](server::Call& call) {
            for (int seed = 1; seed <= kSeeds; ++seed)
                made.push_back(test::seededFight(call.tables, seed).record);
        });
        return made;
    }();
    SkillManager::setVelocity(SkillManager::kSpeedCount - 1); // the quickest
    FuzzedDataProvider input(data, size);
    Value record;
    if (input.ConsumeBool()) {
        record = Value::parse(input.ConsumeRemainingBytesAsString()).value_or(Value());
    } else {
        record = fights[input.ConsumeIntegralInRange<size_t>(0, fights.size() - 1)];
        fuzz::spoil(record, input);
    }
    // The whole record goes through the reader; only its playback is cut short.
    make<WarData>()->initWarData(record, WarData::kPlain);
    shorten(record);
    test::playFight(client, record);
    // Until the result shows: the end of the fight is played too.
    for (int64_t played = 0; played < kMostPlayedMs && client.isOn(Screen::WarScene) && !client.isOn(Screen::WinView);
         played += kStepMs)
        client.advance(kStepMs);
    fuzz::tidy();
    return 0;
}
