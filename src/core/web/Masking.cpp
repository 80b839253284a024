#include "core/web/Masking.h"

#include "base/Text.h"
#include "core/Global.h"
#include "core/IOManager.h"

namespace vaq {
namespace {
constexpr std::string_view kMask = "***";
constexpr std::string_view kSessionField = "\"sessionid\"";
constexpr const char* kBlanks = " \t\r\n";
/// A shorter id cannot be told from the text around it.
constexpr size_t kShortestRecognisableSession = 8;

/// Where the JSON text whose characters begin at `start` ends; a reply may be cut off before its quote.
size_t endOfQuoted(const std::string& text, size_t start)
{
    size_t end = start;
    while (end < text.size() && text[end] != '"')
        end += text[end] == '\\' ? 2 : 1;
    return end;
}
} // namespace

std::string maskQuery(const std::string& query)
{
    const size_t end = std::min(query.find('&'), query.size());
    auto fields = split(query.substr(0, end), "~");
    for (const MethodEntry& method : IOManager::methodArray()) {
        if (fields[0] != "method=" + method.name)
            continue;
        for (size_t i = 0; i < method.params.size() && i + 1 < fields.size(); ++i) {
            if (method.params[i] == "password" || method.params[i] == "sessionId")
                fields[i + 1] = kMask;
        }
    }
    return join(fields, "~") + query.substr(end);
}

std::string maskSession(std::string text)
{
    for (size_t at = text.find(kSessionField); at != std::string::npos; at = text.find(kSessionField, at + 1)) {
        const size_t colon = text.find_first_not_of(kBlanks, at + kSessionField.size());
        if (colon == std::string::npos || text[colon] != ':')
            continue;
        const size_t start = text.find_first_not_of(kBlanks, colon + 1);
        if (start == std::string::npos)
            break;
        if (text[start] == '"')
            text.replace(start + 1, endOfQuoted(text, start + 1) - start - 1, kMask);
        else
            text.replace(start, text.find_first_of(",}]", start) - start, kMask);
    }
    // An error page may quote the request.
    if (Global::session.size() >= kShortestRecognisableSession)
        text = replaceAll(std::move(text), Global::session, kMask);
    return text;
}

} // namespace vaq
