#include "tests/Apart.h"

#include "base/Faults.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace vaq::test {
namespace {

/// A child whose test failed, and printed so, ends with this; any other end (a sanitizer's, a crash) is told apart.
constexpr int kTestFailed = 2;
/// A child that was not given exactly one test to run ends with this.
constexpr int kNotOneTest = 3;

/// Whether the filter can match one test at most, as each of CTest's does: such a run needs no child.
bool namesOneTest(const std::string& filter)
{
    return filter.find_first_of("*?:-") == std::string::npos;
}

void writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written <= 0)
            endProcess(EXIT_FAILURE);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// The full names of the tests that this run selects. A child asks gtest itself, so that its filter, the disabled
/// tests and sharding are read as in any run, and this process runs nothing of gtest's.
std::vector<std::string> selectedTests()
{
    int ends[2];
    if (pipe(ends) != 0) {
        std::perror("pipe");
        endProcess(EXIT_FAILURE);
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        // Only the names it selects are wanted, not its listing.
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        GTEST_FLAG_SET(list_tests, true);
        GTEST_FLAG_SET(output, "");
        if (RUN_ALL_TESTS() != 0)
            endProcess(EXIT_FAILURE);
        std::string names;
        const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
        for (int i = 0; i < unit.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *unit.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                if (const testing::TestInfo& test = *suite.GetTestInfo(j); test.should_run())
                    names += std::string(suite.name()) + "." + test.name() + "\n";
            }
        }
        writeAll(ends[1], names);
        endProcess(EXIT_SUCCESS);
    }
    close(ends[1]);
    std::string listing;
    char buffer[4096];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
        listing.append(buffer, static_cast<std::size_t>(got));
    close(ends[0]);
    int status = -1;
    waitpid(child, &status, 0);
    if (status != 0) {
        std::fprintf(stderr, "Listing the tests failed (status %d)\n", status);
        endProcess(EXIT_FAILURE);
    }
    std::vector<std::string> names;
    for (std::size_t start = 0, end; (end = listing.find('\n', start)) != std::string::npos; start = end + 1)
        names.push_back(listing.substr(start, end - start));
    return names;
}

/// A child's printer: the lines of its one test, since the parent prints the head and the tally of the run.
class OneTestPrinter : public testing::EmptyTestEventListener {
public:
    explicit OneTestPrinter(testing::TestEventListener* printer)
        : printer_(printer)
    {
    }

    void OnTestStart(const testing::TestInfo& test) override { printer_->OnTestStart(test); }
    void OnTestPartResult(const testing::TestPartResult& result) override { printer_->OnTestPartResult(result); }
    void OnTestEnd(const testing::TestInfo& test) override { printer_->OnTestEnd(test); }

    void OnTestIterationStart(const testing::UnitTest& unit, int) override
    {
        if (unit.test_to_run_count() == 1)
            return;
        std::printf("[  FAILED  ] %s matched %d tests in its own process\n", GTEST_FLAG_GET(filter).c_str(),
            unit.test_to_run_count());
        endProcess(kNotOneTest);
    }

    void OnTestProgramEnd(const testing::UnitTest& unit) override
    {
        if (unit.Failed())
            endProcess(kTestFailed);
    }

private:
    std::unique_ptr<testing::TestEventListener> printer_;
};

/// In a fresh child: narrows the run to the one test.
void becomeChildFor(const std::string& name)
{
    GTEST_FLAG_SET(filter, name);
    GTEST_FLAG_SET(repeat, 1);
    // The parent's shard is chosen already; the one test must not fall into another.
    unsetenv("GTEST_TOTAL_SHARDS");
    unsetenv("GTEST_SHARD_INDEX");
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new OneTestPrinter(listeners.Release(listeners.default_result_printer())));
}

/// How a child ended, beyond its test's failing, which it printed itself.
std::string endOf(int status)
{
    if (WIFEXITED(status) && WEXITSTATUS(status) == kTestFailed)
        return "";
    if (WIFSIGNALED(status))
        return fmt::format("killed by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNotOneTest)
        return "not run: its name matched no single test";
    return fmt::format("exit code {}", WEXITSTATUS(status));
}

/// "1 test", "2 tests".
std::string countOf(std::size_t tests)
{
    return fmt::format("{} test{}", tests, tests == 1 ? "" : "s");
}

struct Tally {
    std::size_t ran = 0;
    std::vector<std::string> failed;
};

/// Runs each test in a child, one after another. Returns only in a child, with its test to run.
std::optional<std::string> runChildren(const std::vector<std::string>& names, Tally& tally)
{
    for (const std::string& name : names) {
        ++tally.ran;
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0)
            return name;
        int status = -1;
        waitpid(child, &status, 0);
        if (status == 0)
            continue;
        // A child that crashed printed no end of its test.
        const std::string end = endOf(status);
        if (!end.empty())
            fmt::print("[  FAILED  ] {}, {}\n", name, end);
        tally.failed.push_back(end.empty() ? name : name + ", " + end);
        if (GTEST_FLAG_GET(fail_fast))
            break;
    }
    return std::nullopt;
}

void printTally(const Tally& tally, std::chrono::milliseconds took)
{
    fmt::print("[==========] {} ran. ({} ms total)\n", countOf(tally.ran), took.count());
    fmt::print("[  PASSED  ] {}.\n", countOf(tally.ran - tally.failed.size()));
    if (tally.failed.empty())
        return;
    fmt::print("[  FAILED  ] {}, listed below:\n", countOf(tally.failed.size()));
    for (const std::string& line : tally.failed)
        fmt::print("[  FAILED  ] {}\n", line);
    fmt::print("\n{:2} FAILED TEST{}\n", tally.failed.size(), tally.failed.size() == 1 ? "" : "S");
}

} // namespace

void runEachTestApart()
{
    // A repeated run repeats the children, since a child that repeated its test would boot the client twice.
    const int repeat = GTEST_FLAG_GET(repeat);
    if (GTEST_FLAG_GET(list_tests) || (repeat == 1 && namesOneTest(GTEST_FLAG_GET(filter))))
        return;
    const std::vector<std::string> names = selectedTests();
    if (names.empty() || (names.size() == 1 && repeat == 1))
        return;

    Tally tally;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 1; repeat < 0 || round <= repeat; ++round) {
        if (repeat != 1)
            fmt::print("\nRepeating all tests (iteration {}) . . .\n\n", round);
        fmt::print("[==========] Running {}, each in a process of its own.\n", countOf(names.size()));
        if (const std::optional<std::string> name = runChildren(names, tally)) {
            becomeChildFor(*name);
            return;
        }
        if (!tally.failed.empty() && GTEST_FLAG_GET(fail_fast))
            break;
    }
    printTally(tally, std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start));
    endProcess(tally.failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace vaq::test
