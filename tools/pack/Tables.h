// The game's tables and its language table, read from tab-separated sources.
#pragma once

#include "tools/pack/Files.h"

#include <map>

namespace vaq::pack {

struct Row {
    std::string where;
    std::vector<std::pair<std::string, std::string>> cells; // column, value
};

using Tables = std::map<std::string, std::vector<Row>>;
using Language = std::map<std::string, std::string>;

// Fails on an id that its "column>table" target lacks.
Tables readTables(const fs::path& folder);
std::string toJson(const Tables& tables);

Language readLanguage(const fs::path& folder);
std::string toJson(const Language& language);
// Fails on a language key that the C++ sources below `code` spell out and the table lacks.
void checkKeysUsedBy(const fs::path& code, const Language& language);

} // namespace vaq::pack
