/*
 * Finds the pack from the running program's own path, and gives a test a temporary folder.
 */
#include "tests/support/Folders.h"

#include <filesystem>

namespace vaq::test {

std::string packFolder()
{
    // Two folders up from the program's: /w/a/b/test gives /w/pack, whatever the working directory
    // is.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../../pack").lexically_normal();
}

ScratchFolder::ScratchFolder()
    : path_(std::filesystem::temp_directory_path() / "vaq-test-XXXXXX")
{
    // mkdtemp writes the name it chose over the X's, in path_ itself.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot make " + path_);
}

ScratchFolder::~ScratchFolder()
{
    // With an error code, remove_all reports a failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace vaq::test
