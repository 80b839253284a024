// An atlas description read over a page of plain colour, and its regions looked up.
#include "base/Xml.h"
#include "display/TextureAtlas.h"
#include "tools/fuzz/Fuzzing.h"

using namespace vaq;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Ref<Texture> page = Texture::fromColor(256, 256, 0x808080);
    FuzzedDataProvider input(data, size);
    const double divisor = input.ConsumeIntegralInRange(0, 4);
    if (const auto xml = Xml::parse(input.ConsumeRemainingBytesAsString())) {
        const auto atlas = make<TextureAtlas>(page, *xml, divisor);
        for (const Ref<Texture>& region : atlas->getTextures())
            (void)region->width();
    }
    return 0;
}
