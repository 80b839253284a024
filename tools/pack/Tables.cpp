/*
 * Turns tab-separated files into tables and a map of language texts, and writes either as JSON.
 * Each table file gets a TableFile of its own, which expands loop lines and appends the rows to
 * the table that the file name picks. On the way it notes the cells that must name an id
 * elsewhere; these are checked after the last file, so a row may point to a table read later.
 * Language files take a simpler path without loops, and their map then serves to check string
 * literals in C++ code.
 */
#include "tools/pack/Tables.h"

#include "tools/pack/Expression.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace vaq::pack {
namespace {

struct Column {
    std::string name;
    std::string target; // the table whose ids it holds, if any
};

struct Reference {
    std::string where;
    Column column;
    std::string id;
};

struct Loop {
    std::string variable;
    std::string values;
};

class TableFile {
public:
    TableFile(std::vector<Row>& rows, std::vector<Reference>& references)
        : rows_(rows)
        , references_(references)
    {
    }

    void read(const fs::path& path)
    {
        for (const SourceLine& line : readLines(path))
            at(line.where, [&] { readLine(line); });
        if (loops_.size() > lasting_)
            throw PackError(path.string(), "the last @for has no row");
    }

private:
    void readLine(const SourceLine& line)
    {
        if (line.text.starts_with("@for") || line.text.starts_with("@all")) {
            const auto parts = words(line.text);
            if (parts.size() < 3)
                throw PackError("write " + parts[0] + " NAME VALUES");
            // The search starts at 4, behind the directive, or the variable of "@for o 1 2" would
            // be found inside "@for" itself. The rest of the line stays unexpanded until repeat()
            // knows the outer loops' values.
            loops_.push_back({parts[1], line.text.substr(line.text.find(parts[1], 4) + parts[1].size())});
            // This also makes an @for that is still waiting above the @all last for the rest of
            // the file.
            if (parts[0] == "@all")
                lasting_ = loops_.size();
        } else if (columns_.empty()) {
            for (const std::string& cell : fields(trimmed(line.text), '\t')) {
                const auto parts = fields(cell, '>');
                columns_.push_back({trimmed(parts[0]), parts.size() > 1 ? trimmed(parts[1]) : ""});
            }
        } else {
            auto cells = fields(line.text, '\t');
            // Tabs at the end of a line do not count as cells. A short row is padded again below,
            // because repeat() pairs cells with columns by index.
            while (cells.back().empty())
                cells.pop_back();
            if (cells.size() > columns_.size())
                throw PackError(fmt::format("{} cells under {} columns", cells.size(), columns_.size()));
            cells.resize(columns_.size());
            // The client itself fills in these two placeholders.
            repeat(line.where, cells, 0, {nullptr, {{"player", "{player}"}, {"aside", "{aside}"}}});
            loops_.resize(lasting_);
        }
    }

    // Recurses one level per open loop and adds a row at the innermost one, so the last loop
    // varies fastest: loops of 2 and 3 values give 6 rows. A loop's values are interpolated in the
    // scope of the loops around it and may use their variables.
    void repeat(const std::string& where, const std::vector<std::string>& cells, size_t depth, const Scope& scope)
    {
        if (depth < loops_.size()) {
            for (const std::string& value : loopValues(interpolate(loops_[depth].values, scope)))
                repeat(where, cells, depth + 1, {&scope, {{loops_[depth].variable, value}}});
            return;
        }
        Row row{where, {}};
        for (size_t i = 0; i < cells.size(); ++i) {
            std::string value = withLineFeeds(interpolate(cells[i], scope));
            // A cell that isTrue() rejects points nowhere and is not checked. The reference copies
            // the value, so it must come before the move below.
            if (!columns_[i].target.empty() && isTrue(value))
                references_.push_back({where, columns_[i], value});
            row.cells.emplace_back(columns_[i].name, std::move(value));
        }
        rows_.push_back(std::move(row));
    }

    std::vector<Row>& rows_;
    std::vector<Reference>& references_;
    std::vector<Column> columns_;
    std::vector<Loop> loops_;
    size_t lasting_ = 0; // how many of them repeat every row that follows
};

void checkReferences(const Tables& tables, const std::vector<Reference>& references)
{
    std::map<std::string, std::set<std::string>> ids;
    for (const auto& [name, rows] : tables) {
        for (const Row& row : rows) {
            for (const auto& [column, value] : row.cells) {
                if (column == "id")
                    ids[name].insert(value);
            }
        }
    }
    for (const auto& [where, column, id] : references) {
        // A target that names no table gets an empty set here, so it fails just like an unknown
        // id. Ids are compared as text: "07" does not match "7".
        if (!ids[column.target].contains(id))
            throw PackError(where, fmt::format("{} {} is not an id of the table {}", column.name, id, column.target));
    }
}

std::string jsonText(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            json += '\\';
        // Without the cast, the bytes of a UTF-8 character would be negative where char is signed,
        // and be escaped one by one.
        if (static_cast<unsigned char>(c) < ' ')
            json += c == '\n' ? "\\n" : fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            json += c;
    }
    return json + '"';
}

// Only what JSON itself would read as a number: "007" and "1." stay texts.
bool isPlainNumber(std::string_view text)
{
    if (!asNumber(text))
        return false;
    if (text.starts_with('-'))
        text.remove_prefix(1);
    // "0.5" passes because a point follows its zero; "-07" has lost its sign by now and fails on
    // the 7.
    return text.front() != '.' && text.back() != '.' && (text.size() == 1 || text[0] != '0' || text[1] == '.');
}

// Judges by the last character whether a comma is due, so the text must not be empty. A string
// value ends in its quote and cannot be mistaken for a bracket.
void separate(std::string& json)
{
    if (json.back() != '{' && json.back() != '[')
        json += json.back() == '}' || json.back() == ']' ? ",\n" : ",";
}

// "package.Class_12". A key without a package looks like a picture's name, so it counts only inside getLang().
bool isLanguageKey(std::string_view literal, std::string_view before)
{
    // Finds the last character that is no digit: in "ui.Shop_12" the underscore at 7, with digits
    // behind it. An empty or all-digit literal has none.
    const size_t underscore = literal.find_last_not_of("0123456789");
    if (underscore == literal.npos || underscore + 1 == literal.size() || literal[underscore] != '_')
        return false;
    return std::ranges::all_of(literal, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; })
        && (literal.find('.') != literal.npos || before.ends_with("getLang("));
}

} // namespace

Tables readTables(const fs::path& folder)
{
    // By stem, so that "prop.tsv" comes before "prop.arena.tsv".
    auto files = filesBelow(folder, ".tsv");
    std::ranges::stable_sort(files, {}, [](const fs::path& path) { return path.stem().string(); });

    Tables tables;
    std::vector<Reference> references;
    // The name up to its first dot picks the table, so "prop.tsv" and "prop.arena.tsv" add to the
    // same rows, each under its own header.
    for (const fs::path& path : files)
        TableFile(tables[fields(path.filename().string(), '.')[0]], references).read(path);
    checkReferences(tables, references);
    return tables;
}

std::string toJson(const Tables& tables)
{
    std::string json = "{";
    for (const auto& [name, rows] : tables) {
        separate(json);
        json += jsonText(name) + ":[";
        for (const Row& row : rows) {
            separate(json);
            json += '{';
            for (const auto& [column, value] : row.cells) {
                separate(json);
                json += jsonText(column) + ':' + (isPlainNumber(value) ? value : jsonText(value));
            }
            json += '}';
        }
        json += ']';
    }
    return json + "}\n";
}

Language readLanguage(const fs::path& folder)
{
    Language language;
    std::map<std::string, std::string> origins;
    for (const fs::path& path : filesBelow(folder, ".tsv")) {
        for (const auto& [where, text] : readLines(path)) {
            const auto cells = fields(text, '\t');
            if (cells.size() < 2)
                throw PackError(where, "write key, text and gloss with tabs between them");
            if (cells[0] == "key")
                continue; // an optional header
            // Keys must be unique across all the files, not just within one.
            if (const auto [first, isNew] = origins.emplace(cells[0], where); !isNew)
                throw PackError(where, "the key " + cells[0] + " is already at " + first->second);
            language[cells[0]] = withLineFeeds(cells[1]);
        }
    }
    return language;
}

std::string toJson(const Language& language)
{
    std::string json = "{";
    for (const auto& [key, text] : language)
        json += (json.size() > 1 ? ",\n" : "") + jsonText(key) + ':' + jsonText(text);
    return json + "}\n";
}

void checkKeysUsedBy(const fs::path& code, const Language& language)
{
    for (const fs::path& path : filesBelow(code)) {
        if (path.extension() != ".cpp" && path.extension() != ".h")
            continue;
        const std::string bytes = readFile(path);
        const std::string_view source = bytes;
        // Each quote ends one stretch and opens the next, so the code between two literals is
        // tested too; a comma or bracket in it makes isLanguageKey() refuse it. Without a closing
        // quote, the rest of the file is the last stretch.
        for (size_t open = source.find('"'), close; open != source.npos; open = close) {
            close = source.find('"', open + 1);
            const auto literal = source.substr(open + 1, close - open - 1);
            const auto before = source.substr(0, open);
            if (!isLanguageKey(literal, before) || language.contains(std::string(literal)))
                continue;
            // A missing key is let pass when "//" stands before it on its line. On the first line
            // rfind() finds nothing, and adding 1 wraps to 0.
            if (before.substr(before.rfind('\n') + 1).find("//") == before.npos)
                throw PackError(fmt::format("{}:{}", path.string(), 1 + std::ranges::count(before, '\n')),
                    fmt::format("the language table lacks the key {}", literal));
        }
    }
}

} // namespace vaq::pack
