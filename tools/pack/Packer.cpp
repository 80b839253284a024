/*
 * Builds the pack in one pass: reads the languages, stamps the source folder and, if the stamp is
 * not that of the last complete run, gathers all content in an Output and writes it.
 */
#include "tools/pack/Packer.h"

#include "tools/pack/Art.h"
#include "tools/pack/Layouts.h"
#include "tools/pack/Sound.h"
#include "tools/pack/Tables.h"

namespace vaq::pack {
namespace {

// Changes whenever a source, or the packer itself, does.
std::string stampOf(const fs::path& source)
{
    auto files = filesBelow(source);
    if (const fs::path self = "/proc/self/exe"; fs::exists(self))
        files.push_back(self);
    // Goes by path, size and time of change without reading contents, so a file saved again
    // unchanged still gives a new stamp.
    std::string listing;
    for (const fs::path& path : files) {
        listing += path.string() + ' ' + std::to_string(fs::file_size(path)) + ' '
            + std::to_string(fs::last_write_time(path).time_since_epoch().count()) + '\n';
    }
    return digest(listing);
}

void addEverything(const fs::path& source, const Language& language, Output& output)
{
    const Tables tables = readTables(source / "tables");
    output.add("assets/sql.json", toJson(tables));
    output.add("embed/lang.json", toJson(language));
    for (const fs::path& path : filesBelow(source / "files"))
        output.add(path.lexically_relative(source / "files").string(), readFile(path));

    // The kit and the tables are gone when this function returns, but makers run later, in write,
    // so a maker must not refer to either.
    Templates kit(tables);
    addArt(kit.load(filesBelow(source / "art", ".xml")), kit, output);
    addLayouts(source / "layouts", kit, output);
    addSounds(source / "sound", output);
}

} // namespace

size_t buildPack(const Folders& folders)
{
    if (!fs::is_directory(folders.source))
        throw PackError(folders.source.string(), "is not a folder");

    const Language language = readLanguage(folders.source / "lang");
    // Taken before the sources are read for the pack: a file saved during the build then has a
    // newer time than the stamp knows, and the next run builds again.
    const std::string stamp = stampOf(folders.source);
    Output output(folders.out, folders.cache.empty() ? folders.out / ".cache" : folders.cache);
    size_t written = 0;
    if (!output.isUpToDate(stamp)) {
        addEverything(folders.source, language, output);
        written = output.write(stamp);
    }
    // Outside the test above, since the code can change while the content does not.
    checkKeysUsedBy(folders.code, language);
    return written;
}

} // namespace vaq::pack
