// A picture file (PNG or PKM) measured, decoded and drawn.
#include "display/Image.h"
#include "display/Stage.h"
#include "tools/fuzz/Fuzzing.h"

using namespace vaq;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    test::GameDriver& client = fuzz::game();
    const std::string bytes = fuzz::textOf(data, size);
    (void)Bitmap::decode(bytes);
    // Bytes that give no texture end the run here, with nothing drawn.
    if (const Ref<Texture> texture = Texture::fromBytes(bytes, "fuzzed.png")) {
        const auto image = make<Image>(texture);
        Stage::instance().addChild(image);
        client.picture();
        // The stage outlives this input: an image left on it would be drawn again with the later
        // ones.
        image->removeFromParent();
    }
    return 0;
}
