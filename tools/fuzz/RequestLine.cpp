// The local server's request line. "@" in the input stands for a real player's id and session, so that the
// fuzzer gets past the session check.
#include "base/Text.h"
#include "tests/support/WirePlayer.h"
#include "tools/fuzz/Fuzzing.h"

using namespace vaq;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static server::World world(test::serverOptions());
    static const test::WirePlayer player(world, test::kVeteran);
    std::string query = fuzz::textOf(data, size);
    for (size_t at = query.find('@'); at != std::string::npos; at = query.find('@', at + 1))
        query.replace(at, 1, fmt::format("{}~{}", player.id, player.session));
    (void)world.answer(query);
    return 0;
}
