/*
 * Resolves pack paths against a table of stored files, which init fills asynchronously. Until
 * onReady is called, getPath can answer with the pack's path for a file that has a stored copy.
 */
#include "core/FilePathHelper.h"

#include "base/Text.h"
#include "core/Config.h"
#include "core/Hashtable.h"
#include "core/IOManager.h"
#include "platform/Files.h"

namespace vaq {
namespace {
constexpr const char* kListLocation = "app-storage:/STORAGE";

Hashtable<std::string, std::string> storedFiles;
} // namespace

void FilePathHelper::init()
{
    Files::readAsync(kListLocation, [](const std::optional<std::string>& list) {
        if (list) {
            // The list is separated by colons: "a.png:b.xml" stores two paths, each mapped to
            // itself behind the storage scheme.
            for (const std::string& path : split(*list, ":"))
                storedFiles.put(path, std::string(Files::kStorageScheme) + path);
        } else {
            IOManager::addLog(Files::exists(kListLocation) ? "securityerror" : "没有app-storage:/STORAGE");
        }
        call(onReady);
    });
}

std::string FilePathHelper::getPath(const std::string& path)
{
    if (!isContainedPath(path))
        return "";
    // With the expansion folder on, the stored files are not consulted at all.
    if (!Config::isOBB)
        return storedFiles.containsKey(path) ? storedFiles.at(path) : path;
    const bool isPicture = contains(path, "assets/") && contains(path, ".png");
    return isPicture ? std::string(Files::kFileScheme) + Config::OBBPath + path : path;
}

} // namespace vaq
