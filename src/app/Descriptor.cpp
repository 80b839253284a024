/*
 * Finds one element's text by plain search, so an opening tag with attributes is not matched.
 */
#include "app/Descriptor.h"

#include <cctype>

namespace vaq {

std::string getElement(const std::string& descriptor, const std::string& name)
{
    const std::string opening = "<" + name + ">";
    const size_t tag = descriptor.find(opening);
    if (tag == std::string::npos)
        return "";
    const size_t start = tag + opening.size();
    // Without a closing tag, substr clamps the length to the rest.
    std::string text = descriptor.substr(start, descriptor.find("</" + name + ">", start) - start);
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    return text;
}

} // namespace vaq
