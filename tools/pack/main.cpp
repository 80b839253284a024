/*
 * Reads folders from the command line and the environment, runs buildPack() and reports by exit
 * status: 0 for success or --help, 1 for an exception, 2 for wrong usage.
 */
#include "tools/pack/Packer.h"

#include <cstdlib>
#include <iostream>
#include <map>

int main(int argc, char** argv)
{
    using namespace vaq::pack;
    constexpr const char* kUsage = "usage: vaq-pack --source DIR --out DIR [--code DIR]\n"
                                   "Renders are kept in $VAQ_PACK_CACHE (default: <out>/.cache).\n";

    Folders folders;
    if (const char* cache = std::getenv("VAQ_PACK_CACHE"))
        folders.cache = cache;
    const std::map<std::string, fs::path*> options = {
        {"--source", &folders.source}, {"--out", &folders.out}, {"--code", &folders.code}};
    int next = 1;
    // Takes options in pairs and stops at an unknown word or an option without a value. Either
    // leaves next below argc, which leads to the usage text. A repeated option overwrites the
    // earlier one.
    for (; next + 1 < argc && options.contains(argv[next]); next += 2)
        *options.at(argv[next]) = argv[next + 1];
    if (next < argc || folders.source.empty() || folders.out.empty()) {
        const bool asked = next < argc && std::string_view(argv[next]) == "--help";
        (asked ? std::cout : std::cerr) << kUsage;
        return asked ? 0 : 2;
    }

    try {
        if (const size_t written = buildPack(folders))
            std::cout << "vaq-pack: wrote " << written << " files\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vaq-pack: error: " << error.what() << '\n';
        return 1;
    }
}
