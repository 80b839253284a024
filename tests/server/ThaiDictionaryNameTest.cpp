// Thai words that a reader tells apart are other names: over the word list of the Thai line breaker (libthai-data),
// no two words are one name, nor a name and its look-alike, but for spellings that are drawn alike.
#include "server/frame/Names.h"

#include <datrie/trie.h>
#include <gtest/gtest.h>
#include <set>
#include <unicode/unistr.h>

namespace vaq::test {
namespace {
using namespace server;
using Groups = std::vector<std::vector<std::string>>;

constexpr const char* kWordList = "/usr/share/libthai/thbrk.tri";
constexpr size_t kFewestWords = 20'000;

Bool addWord(const AlphaChar* letters, TrieData, void* words)
{
    icu::UnicodeString word;
    for (const AlphaChar* letter = letters; *letter != 0; ++letter)
        word.append(static_cast<UChar32>(*letter));
    std::string text;
    static_cast<std::vector<std::string>*>(words)->push_back(word.toUTF8String(text));
    return TRUE;
}

std::vector<std::string> dictionary()
{
    std::vector<std::string> words;
    const std::unique_ptr<Trie, void (*)(Trie*)> trie(trie_new_from_file(kWordList), &trie_free);
    if (trie)
        trie_enumerate(trie.get(), &addWord, &words);
    return words;
}

// The words that share their form with another, a group for each form.
Groups sharing(const std::vector<std::string>& words, std::string (*form)(const std::string&))
{
    std::map<std::string, std::vector<std::string>> byForm;
    for (const std::string& word : words)
        byForm[form(word)].push_back(word);
    Groups groups;
    for (auto& [shape, group] : byForm) {
        if (group.size() > 1)
            groups.push_back(std::move(group));
    }
    std::ranges::sort(groups);
    return groups;
}

std::string modernSpelling(std::string word)
{
    for (const auto& [obsolete, modern] : {std::pair{"ฃ", "ข"}, {"ฅ", "ค"}}) {
        for (size_t at = word.find(obsolete); at != std::string::npos; at = word.find(obsolete, at))
            word.replace(at, std::string_view(obsolete).size(), modern);
    }
    return word;
}

size_t wordsIn(const Groups& groups)
{
    size_t count = 0;
    for (const auto& group : groups)
        count += group.size();
    return count;
}

TEST(ThaiDictionaryNames, WordsAreOneNameOnlyWhereTheyAreDrawnAlike)
{
    const std::vector<std::string> words = dictionary();
    ASSERT_GE(words.size(), kFewestWords) << kWordList << " of libthai-data, read with libdatrie";

    const Groups oneName = sharing(words, nameKey);
    const Groups lookAlike = sharing(words, lookKey);
    fmt::print("{} words; {} in {} groups are one name, {} in {} look alike\n", words.size(), wordsIn(oneName),
        oneName.size(), wordsIn(lookAlike), lookAlike.size());
    for (const auto& group : lookAlike)
        fmt::print("  {}\n", fmt::join(group, " "));
    EXPECT_EQ(oneName, Groups());
    // Only the obsolete KHO KHUAT and KHO KHON look like the letters they are drawn as: in this list, in the words
    // that name them (ขวด and ฃวด, คน and ฅน).
    for (const auto& group : lookAlike) {
        std::set<std::string> modern;
        for (const std::string& word : group)
            modern.insert(modernSpelling(word));
        EXPECT_EQ(modern.size(), 1) << fmt::format("{}", fmt::join(group, " "));
    }

    std::vector<std::string> refused;
    std::ranges::copy_if(
        words, std::back_inserter(refused), [](const auto& word) { return nameFault(word) != NameFault::None; });
    EXPECT_EQ(refused, std::vector<std::string>());
}

} // namespace
} // namespace vaq::test
