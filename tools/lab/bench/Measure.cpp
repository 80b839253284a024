/*
 * Takes time and memory figures of the running process and gathers figures from children through a
 * pipe. A forked child writes its whole report at the end, while a restarted program has the pipe
 * as its stdout. Either way the parent closes its own write end, reads until the text ends, waits
 * for the child and then parses the lines.
 */
#include "tools/lab/bench/Measure.h"

#include "base/Faults.h"
#include "base/Text.h"

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>
#include <malloc.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vaq::test::bench {
namespace {

constexpr double kKbPerMb = 1024;

// A line that does not split into two words is passed over, so a name must hold no space. Of a
// repeated name the last value stands, and a second word that is no number makes std::stod throw.
Figures parse(const std::string& text)
{
    Figures figures;
    for (const std::string& line : split(text, "\n")) {
        const auto words = split(line, " ");
        if (words.size() == 2)
            figures[words[0]] = std::stod(words[1]);
    }
    return figures;
}

std::string readAll(int descriptor)
{
    std::string text;
    char buffer[4096];
    // The text ends once every write end of the pipe is closed, the reader's own included: a
    // caller that kept its own open would wait here for ever.
    for (ssize_t count; (count = ::read(descriptor, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(count));
    return text;
}

void awaitChild(pid_t child, const std::string& what)
{
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code to read, so that is tested first and counts as a
    // failure too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the bench's " + what + " failed");
}

} // namespace

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    return percentile(std::move(values), 0.5);
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        throw std::runtime_error("the bench measured nothing");
    std::ranges::sort(values);
    // Picks a measured value without interpolating: the median of 4 values is index 2, the upper
    // of the middle pair, and 0.99 of 150 values is index 148. The cap serves a share of 1, which
    // would point one past the end.
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

double residentMb()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    // statm counts pages: 25600 of them at 4096 bytes make 100 MB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kKbPerMb / kKbPerMb;
}

double heapInUseMb()
{
    const HeapParts parts = heapParts();
    return parts.arenaMb + parts.mappedMb;
}

HeapParts heapParts()
{
    const struct mallinfo2 heap = mallinfo2();
    const auto mb = [](size_t bytes) { return static_cast<double>(bytes) / kKbPerMb / kKbPerMb; };
    return {.arenaMb = mb(heap.uordblks), .mappedMb = mb(heap.hblkhd)};
}

double heapFreeMb()
{
    return static_cast<double>(mallinfo2().fordblks) / kKbPerMb / kKbPerMb;
}

ResidentParts residentParts()
{
    ResidentParts parts;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        long kb = 0;
        while (std::fgets(line, sizeof line, status)) {
            if (std::sscanf(line, "RssAnon: %ld", &kb) == 1)
                parts.anonymousMb = static_cast<double>(kb) / kKbPerMb;
            else if (std::sscanf(line, "RssFile: %ld", &kb) == 1)
                parts.fileMb = static_cast<double>(kb) / kKbPerMb;
        }
        std::fclose(status);
    }
    return parts;
}

double peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kKbPerMb;
}

Figures inChild(const std::function<void(Figures& report)>& work)
{
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("cannot make a pipe");
    // Text still buffered at the fork would be copied into the child and could come out twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a process");
    if (child == 0) {
        close(ends[0]);
        int code = 0;
        try {
            Figures report;
            work(report);
            std::string text;
            for (const auto& [name, value] : report)
                text += fmt::format("{} {}\n", name, value);
            code = ::write(ends[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1;
        } catch (const std::exception& error) {
            fmt::print(stderr, "bench: {}\n", error.what());
            code = 1;
        }
        close(ends[1]);
        endProcess(code);
    }
    close(ends[1]);
    // Reading comes before waiting: a child whose report overfills the pipe blocks in its write
    // until someone reads.
    const std::string text = readAll(ends[0]);
    close(ends[0]);
    awaitChild(child, "child");
    return parse(text);
}

// `arguments` must not be empty, since its last word names the child in the error.
Figures startAnew(const std::vector<std::string>& arguments, double& msToFirstLine)
{
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("cannot make a pipe");
    std::vector<char*> argv{const_cast<char*>("vaq-lab")};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    // Taken before the fork, so that making the process and loading the program count as well.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a process");
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
        execv("/proc/self/exe", argv.data());
        // Reached when execv fails. _exit leaves the stdio buffers copied from the parent
        // unwritten, and 127 makes awaitChild throw.
        _exit(127);
    }
    close(ends[1]);
    char first = 0;
    if (::read(ends[0], &first, 1) != 1)
        first = 0;
    msToFirstLine = msSince(start);
    // The byte read for the stopwatch goes back in front, or the first name would lose its first
    // letter.
    const std::string text = first + readAll(ends[0]);
    close(ends[0]);
    awaitChild(child, arguments.back());
    return parse(text);
}

} // namespace vaq::test::bench
