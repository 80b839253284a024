// Counting what a server's log says, for tests that want a thing said once, or not at all.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace vaq::test {

/// How many lines of the log hold the text.
inline size_t linesWith(std::string_view log, std::string_view text)
{
    size_t count = 0;
    for (size_t start = 0; start < log.size();) {
        const size_t end = std::min(log.find('\n', start), log.size());
        if (log.substr(start, end - start).find(text) != std::string_view::npos)
            ++count;
        start = end + 1;
    }
    return count;
}

} // namespace vaq::test
