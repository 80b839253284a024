// Where a test finds the built pack, and where it may write.
#pragma once

#include <string>

namespace vaq::test {

std::string packFolder();

/// An empty folder that is deleted, with all in it, along with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace vaq::test
