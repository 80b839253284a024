/*
 * Keeps one client for a whole fuzzing run and turns input bytes into damaged values. game() boots
 * the client on its first call and hands out the same one afterwards, so tidy() has to clear what
 * one input left open before the next. spoil() draws each of its choices from the input, so the
 * same bytes do the same damage to the same value.
 */
#include "tools/fuzz/Fuzzing.h"

#include "app/ScreenTable.h"
#include "base/Faults.h"
#include "core/Global.h"
#include "core/ViewManager.h"
#include "ui/boxes/Alert.h"

namespace vaq::fuzz {
namespace {
constexpr int kMostSpoiledFields = 6;

Value oddValue(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 9)) {
    case 0: return Value();
    case 1: return nullptr;
    case 2: return input.ConsumeIntegral<int32_t>();
    case 3: return input.ConsumeFloatingPoint<double>();
    case 4: return input.ConsumeBool();
    case 5: return Value::array();
    case 6: return Value::object();
    case 7: return "../../x";
    // Up to 100,000 characters for the few input bytes that their number takes.
    case 8: return std::string(input.ConsumeIntegralInRange(0, 100'000), 'x');
    default: return input.ConsumeRandomLengthString(64);
    }
}

// Goes down one drawn child at a time and replaces whatever it stops at, an object with all its
// fields. It stops on an empty value or on one draw in seven, at the top too. A spent input draws
// the lowest number, 0, which also ends the descent.
void spoilOne(Value& value, FuzzedDataProvider& input)
{
    if (value.size() == 0 || input.ConsumeIntegralInRange(0, 6) == 0) {
        value = oddValue(input);
        return;
    }
    const int index = input.ConsumeIntegralInRange<int>(0, value.size() - 1);
    spoilOne(value.isArray() ? value.editItems()[index] : value.edit(std::string(value.fields()[index].first)), input);
}
} // namespace

std::string textOf(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

test::GameDriver& game()
{
    static test::GameDriver* booted = [] {
        test::startManualClock();
        // A caught error is what a bad input may cause; the fuzzer looks for what is not caught.
        Faults::reported().connect([](Faults::Kind, const std::string&) {});
        // Made after the clock and the fault listener, so that both are in place while it boots.
        auto* made = new test::GameDriver();
        made->tapIntervalMs = 0;
        made->enterAs(test::kVeteran);
        return made;
    }();
    return *booted;
}

void tidy()
{
    test::GameDriver& client = game();
    client.settle();
    // A player would close each message box that the input raised; left, they pile up over a run.
    while (Global::alertContainer->numChildren() > 0) {
        const Ref<Node> box = Global::alertContainer->children().back();
        if (const auto alert = box.as<Alert>())
            alert->close();
        // Shortens the list even when the box is no Alert, so the loop comes to its end.
        box->removeFromParent();
    }
    for (const Screen screen : screensInTable()) {
        if (screen != Screen::HomeView && screen != Screen::Lobby && client.isOn(screen))
            Global::viewManager->removePopUp(screen);
    }
    if (!client.isOn(Screen::HomeView))
        client.show(Screen::HomeView);
    client.settle();
}

void spoil(Value& value, FuzzedDataProvider& input)
{
    // Ends early when the input is spent: if drawing the count takes the last byte, nothing is
    // spoiled.
    for (int count = input.ConsumeIntegralInRange(1, kMostSpoiledFields); count > 0 && input.remaining_bytes() > 0;
         --count)
        spoilOne(value, input);
}

} // namespace vaq::fuzz
