// Where a program finds the content pack that was built or installed with it.
#pragma once

#include <string>

namespace vaq {

/// For a program in `programFolder`: the pack of its build tree when the folder is a build's bin/ (build/<preset>/bin
/// beside build/pack), else the installed one, <prefix>/share/vaq.
std::string packFolderBeside(const std::string& programFolder);

/// packFolderBeside the running program.
std::string ownPackFolder();

} // namespace vaq
