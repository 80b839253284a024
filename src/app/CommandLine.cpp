/*
 * Turns the program's words into a CommandLine, then sets the client up from it. Reading changes
 * no global state, so the help, the version and a message box can be answered without a pack or a
 * data folder. apply() writes the address and the pack's folder into the shared settings first,
 * then checks the pack, the language table and the folders for the game's own files. Each refusal
 * is a runtime_error with one line, which main catches and shows.
 */
#include "app/CommandLine.h"

#include "app/Settings.h"
#include "base/Text.h"
#include "core/Lang.h"
#include "core/R.h"
#include "platform/Files.h"

#include <filesystem>
#include <fmt/format.h>

namespace vaq {
namespace {
// Both bounds are themselves allowed, for the width as for the height.
constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

PixelSize readSize(const std::string& text)
{
    const auto sides = split(text, "x");
    const auto isSide = [](const std::string& side) {
        // The number is written back and compared, because to_string never yields a leading zero,
        // a plus sign or a blank: "0720" gives at most "720", which differs, and is refused.
        return std::to_string(toInt(side)) == side && toInt(side) >= kSmallestSide && toInt(side) <= kLargestSide;
    };
    // The count is tested first, since sides[0] and sides[1] may be read only when there are two:
    // "720" stops here.
    if (sides.size() != 2 || !isSide(sides[0]) || !isSide(sides[1]))
        throw std::runtime_error(fmt::format(
            "--size takes a width and a height from {} to {}, such as 720x1280", kSmallestSide, kLargestSide));
    return {toInt(sides[0]), toInt(sides[1])};
}

std::string readAddress(const std::string& text)
{
    if (!text.starts_with("http://") && !text.starts_with("https://"))
        throw std::runtime_error("--zones takes an address that begins with http:// or https://");
    return text;
}
// For a folder that ensureWritableFolder refused.
std::string whyUnwritable(const std::string& folder)
{
    std::error_code error;
    // Climbs from the folder to the nearest ancestor that exists. For /a/b/c where /a/b is a file,
    // c is not found, then /a/b is named as the obstacle. The root is its own parent, so the loop
    // must stop there. The error_code overloads keep a failed lookup from throwing while the
    // message is being made.
    for (std::filesystem::path path = folder; !path.empty() && path != path.root_path(); path = path.parent_path()) {
        if (std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error))
            return path == folder ? "it is a file, not a folder" : path.string() + " is a file, not a folder";
        // The nearest thing that exists is a folder, so no file stands in the way further up.
        if (std::filesystem::exists(path, error))
            break;
    }
    return std::filesystem::is_directory(folder, error) ? "it is read-only" : "it cannot be made";
}
} // namespace

const char* const CommandLine::kUsage = R"(Usage: vaq [--zones URL] [--content DIR] [--size WxH]

The game's client.

  --zones URL      the server's zone list (default: that of a local vaq-server)
  --content DIR    the content pack (default: the one that was built with it)
  --size WxH       the window's size (default: as tall as fits the desktop)
  --message TEXT   shows TEXT in a message box on the desktop and ends, as the launcher does with a fault
  --help           shows this text
  --version        shows the version

Escape is the back key. With VAQ_TRACE set in the environment, the developers' trace goes to standard error.
)";

CommandLine CommandLine::read(const std::vector<std::string>& words)
{
    CommandLine line;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& option = words[i];
        // Takes the word after the option and moves the loop's own index, so that the value is not
        // read as an option next. At the last word the index reaches the size, and the throw comes
        // before words[i] is touched.
        const auto value = [&] {
            if (++i == words.size() || words[i].empty())
                throw std::runtime_error(option + " needs a value");
            return words[i];
        };
        // An option given twice keeps its last value, and --help does not end the reading: a wrong
        // word after it still throws.
        if (option == "--help")
            line.help = true;
        else if (option == "--version")
            line.version = true;
        else if (option == "--zones")
            line.zones = readAddress(value());
        else if (option == "--content")
            line.content = value();
        else if (option == "--size")
            line.size = readSize(value());
        else if (option == "--message")
            line.message = value();
        else
            throw std::runtime_error("unknown option " + option + " (try --help)");
    }
    return line;
}

void CommandLine::apply() const
{
    Files::Folders& folders = Files::folders();
    if (!zones.empty())
        Settings::zoneListUrl = zones;
    // Made absolute now, so that a relative path keeps its meaning if the working directory
    // changes.
    if (!content.empty())
        folders.application = std::filesystem::absolute(content);

    for (const char* needed : {R::lang, R::xmlClass, R::pngClass, "assets/sql.json"}) {
        if (!Files::exists(needed))
            throw std::runtime_error(
                fmt::format("the content pack lacks {} (name a pack with --content)", *Files::resolve(needed)));
    }
    if (!Resource::init())
        throw std::runtime_error("cannot read the language table " + *Files::resolve(R::lang));
    // Both folders must have a name, but only the storage folder is tried for writing below.
    for (const auto& [folder, setting] :
        {std::pair(folders.storage, "XDG_DATA_HOME"), {folders.documents, "XDG_STATE_HOME"}}) {
        if (folder.empty())
            throw std::runtime_error(fmt::format(
                "neither HOME nor {} is set to a folder (an absolute path), so the game has nowhere to keep its files",
                setting));
    }
    if (!Files::ensureWritableFolder(folders.storage))
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {} ({})", folders.storage, whyUnwritable(folders.storage)));
}

} // namespace vaq
