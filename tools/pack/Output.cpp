/*
 * Collects the files of a pack and brings its folder in line with them, using the manifest that
 * the previous run left. The constructor reads that manifest, the add methods file a hash and a
 * maker under each path, and write compares hashes, removes, makes and stores. Slow results also
 * pass through the cache, a folder of files named by recipe hash. Every add has to come before
 * write.
 */
#include "tools/pack/Output.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace vaq::pack {
namespace {

// The stamp of the sources, then one line "hash<tab>path" for each file.
constexpr const char* kManifest = ".manifest";
// Raise it when the same recipe comes to give other bytes (a change to the renderer or the instruments).
constexpr const char* kCacheVersion = "3";

std::string recipeHash(std::string_view recipe)
{
    // The version is part of the name, so raising it turns every cached result and every recipe
    // hash in the manifest stale at once.
    return digest(kCacheVersion + digest(recipe));
}

// Hands each index to one worker through the shared counter. A worker whose job throws takes no
// more, while the others carry on. get() rethrows the error here, and the futures left over wait
// for their threads as they are destroyed, so nothing still uses `work` after the return.
void inParallel(size_t count, const std::function<void(size_t)>& work)
{
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()))) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t i; (i = next++) < count;)
                work(i);
        }));
    }
    for (auto& worker : workers)
        worker.get();
}

} // namespace

Cache::Cache(fs::path folder)
    : folder_(std::move(folder))
{
}

std::string Cache::get(std::string_view recipe, const Maker& make) const
{
    const fs::path path = folder_ / recipeHash(recipe);
    // An empty file counts as missing and is made again.
    if (fs::exists(path) && fs::file_size(path) > 0)
        return readFile(path);
    std::string bytes = make();
    writeFile(path, bytes);
    return bytes;
}

Output::Output(fs::path folder, fs::path cacheFolder)
    : folder_(std::move(folder))
    , cache_(std::move(cacheFolder))
{
    if (!fs::exists(folder_ / kManifest))
        return;
    for (const SourceLine& line : readLines(folder_ / kManifest)) {
        // Only the stamp line has a single cell. The interim manifest has no such line, so after a
        // broken run the last stamp stays empty.
        const auto cells = fields(line.text, '\t');
        if (cells.size() == 1)
            lastStamp_ = cells[0];
        else
            lastHashes_[cells[1]] = cells[0];
    }
}

bool Output::isUpToDate(const std::string& stamp) const
{
    return stamp == lastStamp_
        && std::ranges::all_of(lastHashes_, [this](const auto& file) { return fs::exists(folder_ / file.first); });
}

void Output::add(const std::string& path, std::string bytes)
{
    std::string hash = digest(bytes);
    addFile(path, {std::move(hash), [bytes = std::move(bytes)] { return bytes; }});
}

void Output::add(const std::string& path, std::string_view recipe, Maker make)
{
    // The maker keeps the recipe's digest, not its whole text, and the cache hashes that once
    // more, so a cache file's name differs from the hash in the manifest. It also keeps `this`:
    // the Output must stay in place until write is done.
    addFile(path,
        {recipeHash(recipe), [this, key = digest(recipe), make = std::move(make)] { return cache_.get(key, make); }});
}

void Output::addFile(const std::string& path, File file)
{
    // Normalising first makes "a/../b" and "b" the same file, and shows that "a/../../b" leaves
    // the folder.
    const fs::path normal = fs::path(path).lexically_normal();
    if (!normal.has_filename() || normal.is_absolute() || *normal.begin() == "..")
        throw PackError("\"" + path + "\" is not a path inside the pack");
    if (!files_.emplace(normal.string(), std::move(file)).second)
        throw PackError(path + " is made twice");
}

size_t Output::write(const std::string& stamp)
{
    for (const auto& [path, hash] : lastHashes_) {
        if (!files_.contains(path))
            fs::remove(folder_ / path);
    }

    std::vector<std::string> changed;
    std::string manifest;
    std::string interimManifest;
    for (const auto& [path, file] : files_) {
        // A path that the last run did not have gets an empty hash here, and so counts as changed.
        const bool isCurrent = lastHashes_[path] == file.hash && fs::exists(folder_ / path);
        if (!isCurrent)
            changed.push_back(path);
        manifest += file.hash + '\t' + path + '\n';
        // Files about to change are listed too, with "?" for a hash, so that the next run can
        // still remove them or make them again.
        interimManifest += (isCurrent ? file.hash : "?") + '\t' + path + '\n';
    }

    // Should this run fail half-way, the next must not trust the files that it touched.
    writeFile(folder_ / kManifest, interimManifest);
    inParallel(changed.size(), [&](size_t i) {
        const fs::path path = folder_ / changed[i];
        const std::string bytes = at(changed[i], files_.at(changed[i]).make);
        fs::remove(path); // Replacing a file would wait for the disk.
        writeFile(path, bytes);
    });
    // Reached only when no worker threw, so a stamp on disk means that the run was complete.
    writeFile(folder_ / kManifest, stamp + '\n' + manifest);
    return changed.size();
}

} // namespace vaq::pack
