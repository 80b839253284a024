#include "app/StartupFault.h"

#include "app/VaqMobileBase.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"

#include <cctype>
#include <cstdio>

namespace vaq {
namespace {
constexpr const char* kTitle = "Vaq";
} // namespace

bool sayStartupFault(const std::string& line)
{
    // Not fmt::print, which throws when the write fails.
    std::fprintf(stderr, "vaq: %s\n", line.c_str());
    // Without a state folder there is no log.
    if (!Files::folders().documents.empty())
        VaqMobileBase::appendLog(line + "\n");
    std::string sentence = line;
    if (!sentence.empty())
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    return showMessageBox(kTitle, sentence);
}

} // namespace vaq
