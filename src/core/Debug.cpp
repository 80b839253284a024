/*
 * Filters traced lines by type, masks and shortens them, then hands them to the on-screen console
 * as coloured markup or, while no console exists, to the trace output with a plain tag. The
 * console is shared static state: once initial has made it, later lines go there.
 */
#include "core/Debug.h"

#include "base/Text.h"
#include "core/DebugConsole.h"
#include "core/Lang.h"
#include "core/web/Masking.h"
#include "platform/TraceOutput.h"

#include <fmt/format.h>

namespace vaq {
namespace {
constexpr int kLongestLine = 10000;

struct LineStyle {
    const char* color;
    const char* consoleTag;
    const char* plainTagKey;
};

LineStyle styleOf(int msgType)
{
    switch (msgType) {
    case Debug::MessageType_Error: return {"#FF0000", "[错]", "utils.Debug_4"};
    case Debug::MessageType_System: return {"#000000", "[系]", "utils.Debug_3"};
    case Debug::MessageType_Debug: return {"#000000", "[调]", "utils.Debug_2"};
    case Debug::MessageType_DownLoad: return {"#00FF00", "[载]", "utils.Debug_1"};
    default: return {"#000000", "[普]", "utils.Debug_0"};
    }
}
} // namespace

void Debug::initial(const Ref<Sprite>& parent, double x, double y)
{
    if (!_instance)
        _instance = make<DebugConsole>();
    _instance->setPosition(x, y);
    parent->addChild(_instance);
}

void Debug::Trace(const std::string& value, int msgType)
{
    // Every bit of the type must be set in the mask: with ShowType 5, types 1 and 4 pass and 2 is
    // dropped.
    if (value.empty() || (msgType & ShowType) != msgType)
        return;
    const std::string text = textPrefix(maskSession(value), kLongestLine);
    const LineStyle style = styleOf(msgType);
    // Escaping follows the cut to length, which could otherwise split an entity and leave markup
    // that WriteLine cannot parse.
    if (_instance)
        return _instance->WriteLine(
            fmt::format("<font color='{}'>{}{}</font>", style.color, style.consoleTag, escapeMarkup(text)));
    // Tracing must work even when the language table could not be read.
    const std::string* tag = Resource::find(style.plainTagKey);
    TraceOutput::write(tag ? *tag + text : text);
}

void Debug::WriteBlankLine()
{
    if (_instance)
        _instance->WriteLine("");
    else
        TraceOutput::write("");
}

} // namespace vaq
