/*
 * Reads the command line, starts the local server, prints the address of its zone list and then
 * sleeps until a signal asks it to stop. The main thread does no serving: it waits in sigwait, and
 * the server is destroyed as main leaves the try block. The stop signals are blocked before the
 * server is constructed, because threads inherit the mask of the thread that starts them. The exit
 * status is 0 after a stop signal or --help, and 1 when an option or the start fails.
 */
#include "base/PackFolder.h"
#include "base/StandardStreams.h"
#include "base/Text.h"
#include "server/LocalServer.h"

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

using namespace vaq;

// The usage text repeats this number, so the two change together.
constexpr int kDefaultPort = 8402;
constexpr int kLastPort = 65535;
constexpr const char* kUsage = R"(Usage: vaq-server [--port N] [--db FILE] [--seed N] [--veteran NAME] [--content DIR]

The local game server, on loopback. Once it listens it prints the address of its zone list.

  --port N        the port; 0 takes any free one (default 8402)
  --db FILE       where the players are kept (default: in memory only)
  --seed N        the seed of all chance (default 1)
  --veteran NAME  the account that starts at level 40
  --content DIR   the content pack (default: the one that was built with it)
)";

int64_t wholeNumber(const std::string& option, const std::string& text, double most)
{
    const double number = toNumber(text);
    // The range test is negated so that NaN, which fails both comparisons, is refused too. "80.5"
    // is refused because its floor is 80.
    if (text.empty() || !(number >= 0 && number <= most) || number != std::floor(number))
        throw std::runtime_error(fmt::format("{} takes a whole number up to {}", option, formatNumber(most)));
    return toInt64(number);
}

server::Options readOptions(const std::vector<std::string>& words)
{
    server::Options options{.port = kDefaultPort, .contentFolder = ownPackFolder()};
    // Words are read in pairs, an option and then its value, so a repeated option keeps its last
    // value.
    for (size_t i = 0; i < words.size(); i += 2) {
        const std::string& option = words[i];
        // Called inside the branches that know the option, so an unknown last word is reported as
        // unknown rather than as lacking a value.
        const auto value = [&] {
            return i + 1 < words.size() ? words[i + 1] : throw std::runtime_error(option + " needs a value");
        };
        if (option == "--port")
            options.port = static_cast<int>(wholeNumber(option, value(), kLastPort));
        else if (option == "--db")
            options.databaseFile = value();
        else if (option == "--seed")
            options.seed = wholeNumber(option, value(), 1e15);
        else if (option == "--veteran")
            options.veteran = value();
        else if (option == "--content")
            options.contentFolder = value();
        else
            throw std::runtime_error("unknown option " + option + " (try --help)");
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    vaq::openClosedStandardStreams();
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (std::ranges::count(words, "--help") > 0) {
        fmt::print(kUsage);
        return 0;
    }

    // A write past the limit of a file's size then fails as a full disk does, answered -1 and logged, rather than
    // ending the server.
    std::signal(SIGXFSZ, SIG_IGN);
    // Blocked before any thread starts, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int each : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, each);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const server::LocalServer server(readOptions(words));
        fmt::print("{}\n", server.zoneListUrl());
        // Stdout is fully buffered when it is a pipe, and a launcher reading the address would
        // otherwise wait while this thread sleeps below.
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
        // Its log then says why it ended, as the launcher's box points at it. Not fmt::print, which throws when the
        // write fails.
        std::fprintf(stderr, "vaq-server: stopped by SIG%s\n", sigabbrev_np(received));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vaq-server: {}\n", error.what());
        return 1;
    }
}
