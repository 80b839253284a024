// A layout file (.ui) built into its groups over a page of plain colour.
#include "base/Xml.h"
#include "tools/fuzz/Fuzzing.h"
#include "ui/layout/UIParser.h"

using namespace vaq;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::game();
    static const Ref<Texture> page = Texture::fromColor(256, 256, 0x808080);
    if (auto xml = Xml::parse(fuzz::textOf(data, size))) {
        const auto file = UIParser::parse(page, std::move(*xml));
        for (const std::string& name : file->getUINames())
            (void)file->getUI(name)->bounds(); // which makes every part
    }
    return 0;
}
