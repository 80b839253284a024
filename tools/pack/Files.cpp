/*
 * Reads, writes and lists files, and offers the small text helpers around them. Reading and
 * writing go by whole files held in memory, and a file that cannot be opened or written surfaces
 * as a PackError with its path in front. readLines builds on readFile and fields, and adds the
 * UTF-8 check and the line numbers that later messages can quote. Of the two split functions,
 * fields keeps empty parts and words has none.
 */
#include "tools/pack/Files.h"

#include <algorithm>
#include <fstream>
#include <glib.h>
#include <sstream>

namespace vaq::pack {

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw PackError(path.string(), "cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<SourceLine> readLines(const fs::path& path)
{
    const std::string bytes = readFile(path);
    const char* invalid = nullptr;
    // The count of line feeds before the first bad byte, plus one, is the line to report.
    if (!g_utf8_validate(bytes.data(), static_cast<gssize>(bytes.size()), &invalid))
        throw PackError(
            path.string() + ":" + std::to_string(1 + std::count(bytes.data(), invalid, '\n')), "is not UTF-8");

    std::vector<SourceLine> lines;
    int number = 0;
    for (std::string& text : fields(bytes, '\n')) {
        // Counted before blank lines and comments are dropped, so that the number matches the
        // file.
        ++number;
        if (text.ends_with('\r'))
            text.pop_back();
        if (!text.starts_with('#') && !trimmed(text).empty())
            lines.push_back({path.string() + ":" + std::to_string(number), std::move(text)});
    }
    return lines;
}

void writeFile(const fs::path& path, std::string_view bytes)
{
    std::error_code ignored; // The write below reports a folder that could not be made.
    fs::create_directories(path.parent_path(), ignored);
    // GLib writes a temporary file and renames it over the target, so a reader sees the old
    // content or the new, never a part. The data is flushed to disk first only if it replaces an
    // existing file.
    if (!g_file_set_contents_full(path.c_str(), bytes.empty() ? "" : bytes.data(), static_cast<gssize>(bytes.size()),
            GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING), 0666, nullptr))
        throw PackError(path.string(), "cannot be written");
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(extension))
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string digest(std::string_view bytes)
{
    // GLib allocates the hex text, so it is copied and then freed.
    gchar* sum =
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string text = sum;
    g_free(sum);
    return text;
}

std::string trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::vector<std::string> fields(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // The part after the last separator counts too, so n separators give n + 1 parts: a,,b
        // gives a, an empty part and b, and an empty text gives one empty part.
        parts.emplace_back(text.substr(start, end == text.npos ? end : end - start));
        if (end == text.npos)
            return parts;
        start = end + 1;
    }
}

std::vector<std::string> words(std::string_view text)
{
    std::vector<std::string> parts;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;)
        parts.push_back(word);
    return parts;
}

std::string withLineFeeds(std::string text)
{
    for (size_t i = 0; (i = text.find("\\n", i)) != text.npos;)
        text.replace(i, 2, "\n");
    return text;
}

} // namespace vaq::pack
