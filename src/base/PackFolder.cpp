#include "base/PackFolder.h"

#include <filesystem>

namespace vaq {

namespace fs = std::filesystem;

std::string packFolderBeside(const std::string& programFolder)
{
    const fs::path programs(programFolder);
    std::error_code error;
    // Only a build tree has the cache beside bin/. Without that test, an installed program would take any folder
    // named pack two levels up (~/pack for a prefix of ~/.local) for its own.
    const bool isBuildTree = fs::is_regular_file(programs / "../CMakeCache.txt", error);
    const fs::path built = (programs / "../../pack").lexically_normal();
    if (isBuildTree && fs::is_directory(built, error))
        return built.string();
    return (programs / "../share/vaq").lexically_normal().string();
}

std::string ownPackFolder()
{
    std::error_code error;
    return packFolderBeside(fs::read_symlink("/proc/self/exe", error).parent_path().string());
}

} // namespace vaq
