/*
 * Sends one fault line to standard error, then to the log, then to the desktop's box. The box
 * comes last because it waits for the player.
 */
#include "app/StartupFault.h"

#include "app/DesktopBox.h"
#include "app/VaqMobileBase.h"

#include <cctype>
#include <cstdio>

namespace vaq {
namespace {
constexpr const char* kTitle = "Vaq";
} // namespace

bool sayStartupFault(const std::string& line, const std::string& headline)
{
    // Not fmt::print, which throws when the write fails.
    std::fprintf(stderr, "vaq: %s\n", line.c_str());
    VaqMobileBase::appendLog(line);
    return showMessageBox(kTitle, faultBoxText(headline, line));
}

std::string faultBoxText(const std::string& headline, const std::string& line)
{
    std::string sentence = line;
    // The cast to unsigned char matters: toupper is undefined for negative values, which Thai text
    // can give where char is signed.
    if (!sentence.empty())
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    // So "disk full" becomes "Disk full.", and "Disk full." stays as it is.
    if (!sentence.empty() && sentence.back() != '.')
        sentence += '.';
    return headline.empty() ? sentence : headline + "\n\n" + sentence;
}

} // namespace vaq
