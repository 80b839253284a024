// The built pack: collects the files to write, then makes only those that changed and removes those that went.
#pragma once

#include "tools/pack/Files.h"

#include <functional>
#include <map>

namespace vaq::pack {

using Maker = std::function<std::string()>;

// Results of slow work, filed under the hash of a recipe that says all they depend on.
class Cache {
public:
    explicit Cache(fs::path folder);
    std::string get(std::string_view recipe, const Maker& make) const;

private:
    fs::path folder_;
};

class Output {
public:
    Output(fs::path folder, fs::path cacheFolder);

    const Cache& cache() const { return cache_; }
    // Whether the last complete run had this stamp of the sources and its files are all still there.
    bool isUpToDate(const std::string& stamp) const;

    void add(const std::string& path, std::string bytes);
    // `make` runs on a worker thread, and only when neither the pack nor the cache has this recipe's result.
    void add(const std::string& path, std::string_view recipe, Maker make);
    // Answers the number of files written.
    size_t write(const std::string& stamp);

private:
    struct File {
        std::string hash;
        Maker make;
    };
    void addFile(const std::string& path, File file);

    fs::path folder_;
    Cache cache_;
    std::map<std::string, File> files_;
    std::string lastStamp_;
    std::map<std::string, std::string> lastHashes_;
};

} // namespace vaq::pack
