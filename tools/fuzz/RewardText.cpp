// A reward text ("coin#100;obj#202000#2") read, described and shown.
#include "core/Global.h"
#include "core/ViewManager.h"
#include "data/IncomeManager.h"
#include "tools/fuzz/Fuzzing.h"

using namespace vaq;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::game();
    const std::string text = fuzz::textOf(data, size);
    (void)IncomeManager::unpackIncome(text);
    (void)IncomeManager::convert(text);
    (void)IncomeManager::getIncomeArray(text);
    // Unlike the three calls above, whose results are dropped, this one acts on the booted client,
    // so tidy() must follow to clear what it opened.
    IncomeManager::sendIncome(text);
    fuzz::tidy();
    return 0;
}
