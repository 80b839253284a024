// A bitmap font description read over a page of plain colour, and a line set in it.
#include "base/Xml.h"
#include "display/BitmapFont.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "tools/fuzz/Fuzzing.h"

using namespace vaq;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::game();
    static const Ref<Texture> page = Texture::fromColor(256, 256, 0x808080);
    const auto xml = Xml::parse(fuzz::textOf(data, size));
    if (!xml)
        return 0;
    BitmapFont::registerFont("fuzzed", make<BitmapFont>(page, *xml));
    const auto field = make<TextField>(200, 40, "0123 ABC น้ำ", "fuzzed");
    Stage::instance().addChild(field);
    fuzz::game().picture();
    field->removeFromParent();
    return 0;
}
