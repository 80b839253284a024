// The packer's error type and its small file and text helpers.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vaq::pack {

namespace fs = std::filesystem;

// A fault of the sources. Its message is the one line that the user sees.
struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
    PackError(const std::string& where, const std::string& what)
        : std::runtime_error(where + ": " + what)
        , located(true)
    {
    }
    bool located = false;
};

// Runs `work`; an error that does not yet say where it happened gets `where`.
template <typename Work>
auto at(const std::string& where, Work&& work)
{
    try {
        return work();
    } catch (const PackError& error) {
        if (error.located)
            throw;
        throw PackError(where, error.what());
    }
}

struct SourceLine {
    std::string where; // "file:line"
    std::string text;
};

std::string readFile(const fs::path& path);
// The lines that are neither blank nor "#" comments.
std::vector<SourceLine> readLines(const fs::path& path);
// Atomic, so that several packers may share a cache.
void writeFile(const fs::path& path, std::string_view bytes);
// All files below `folder` with that extension (any when empty), in name order.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension = {});

std::string digest(std::string_view bytes);
std::string trimmed(std::string_view text);
std::vector<std::string> fields(std::string_view text, char separator);
std::vector<std::string> words(std::string_view text);
// Turns each backslash followed by "n" into a line feed.
std::string withLineFeeds(std::string text);

} // namespace vaq::pack
