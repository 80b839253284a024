// A layout file (.ui) built into its groups over a page of plain colour.
#include "base/Xml.h"
#include "tools/fuzz/Fuzzing.h"
#include "ui/layout/UIParser.h"

using namespace vaq;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::game();
    static const Ref<Texture> page = Texture::fromColor(256, 256, 0x808080);
    if (const auto xml = Xml::parse(fuzz::textOf(data, size)))
        (void)UIParser::parse(page, *xml);
    return 0;
}
