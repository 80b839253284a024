// Reads the application descriptor.
#pragma once

#include <string>

namespace vaq {

/// The text between the first opening tag of that name and the closing tag after it, without any white space.
std::string getElement(const std::string& descriptor, const std::string& name);

} // namespace vaq
