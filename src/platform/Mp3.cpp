#include "platform/Mp3.h"

#include <optional>

namespace vaq {
namespace {
constexpr size_t kHeaderSize = 4;

struct Frame {
    size_t size;
    double milliseconds;
};

unsigned byteAt(std::string_view bytes, size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

size_t id3TagSize(std::string_view bytes)
{
    constexpr size_t kTagHeaderSize = 10;
    if (bytes.size() < kTagHeaderSize || !bytes.starts_with("ID3"))
        return 0;
    size_t size = 0;
    for (size_t at = 6; at < kTagHeaderSize; ++at)
        size = size << 7 | (byteAt(bytes, at) & 0x7F);
    return kTagHeaderSize + size;
}

std::optional<Frame> frameAt(std::string_view bytes, size_t at)
{
    static constexpr int kKilobits[2][16] = {{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}};
    // By the header's version field: MPEG 2.5, reserved, 2, 1.
    static constexpr int kSampleRates[4][4] = {
        {11025, 12000, 8000, 0}, {}, {22050, 24000, 16000, 0}, {44100, 48000, 32000, 0}};

    if (at + kHeaderSize > bytes.size())
        return std::nullopt;
    const unsigned format = byteAt(bytes, at + 1);
    const unsigned rates = byteAt(bytes, at + 2);
    const bool isLayer3 = byteAt(bytes, at) == 0xFF && (format & 0xE6) == 0xE2;
    const unsigned version = format >> 3 & 3;
    const bool isMpeg1 = version == 3;
    const int bitRate = kKilobits[isMpeg1][rates >> 4] * 1000;
    const int sampleRate = kSampleRates[version][rates >> 2 & 3];
    if (!isLayer3 || bitRate == 0 || sampleRate == 0)
        return std::nullopt;
    const int samples = isMpeg1 ? 1152 : 576;
    const size_t padding = rates >> 1 & 1;
    return Frame{static_cast<size_t>(samples / 8 * bitRate / sampleRate) + padding, 1000.0 * samples / sampleRate};
}
} // namespace

double mp3LengthMs(std::string_view bytes)
{
    size_t at = id3TagSize(bytes);
    // Two headers in a row tell the first frame from other bytes that look like a header.
    for (; at < bytes.size(); ++at) {
        if (const auto first = frameAt(bytes, at); first && frameAt(bytes, at + first->size))
            break;
    }
    double length = 0;
    while (const auto frame = frameAt(bytes, at)) {
        length += frame->milliseconds;
        at += frame->size;
    }
    return length;
}

} // namespace vaq
