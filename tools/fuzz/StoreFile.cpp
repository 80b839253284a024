// The store file as the client finds it on start, read and then written.
#include "platform/Files.h"
#include "platform/Store.h"
#include "tools/fuzz/Fuzzing.h"

#include <filesystem>

using namespace vaq;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string folder = [] {
        const std::string made =
            std::filesystem::temp_directory_path() / ("vaq-fuzz-store-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        Files::folders().storage = made;
        return made;
    }();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Files::replace(folder + "/fuzzed.json", fuzz::textOf(data, size));
    Store store("fuzzed");
    (void)store.get("account").toText();
    if (!store.set("account", "somchai"))
        __builtin_trap();
    if (Store("fuzzed").get("account").toText() != "somchai")
        __builtin_trap(); // what was written is what is read
    return 0;
}
