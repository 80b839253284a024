#include "platform/Mp3.h"

#include <algorithm>
#include <cstdint>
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

// The fields of the encoder's header in the first frame: its name, its flags, then the count of frames and that of
// bytes, each present as its flag says.
constexpr size_t kFieldSize = 4;

uint32_t numberAt(std::string_view bytes, size_t at)
{
    uint32_t number = 0;
    for (size_t byte = at; byte < at + kFieldSize; ++byte)
        number = number << 8 | byteAt(bytes, byte);
    return number;
}

// The length of the frames as an encoder wrote it into the first frame, where it gave one.
std::optional<uint32_t> declaredBytes(std::string_view bytes, size_t first)
{
    constexpr uint32_t kHasFrames = 1;
    constexpr uint32_t kHasBytes = 2;
    const auto frame = frameAt(bytes, first);
    if (!frame)
        return std::nullopt;
    const std::string_view inside = bytes.substr(first, std::min(frame->size, bytes.size() - first));
    size_t tag = inside.find("Xing");
    if (tag == std::string_view::npos)
        tag = inside.find("Info");
    if (tag == std::string_view::npos || tag + 4 * kFieldSize > inside.size())
        return std::nullopt;
    const uint32_t flags = numberAt(inside, tag + kFieldSize);
    if ((flags & kHasBytes) == 0)
        return std::nullopt;
    return numberAt(inside, tag + ((flags & kHasFrames) != 0 ? 3 : 2) * kFieldSize);
}

struct Frames {
    size_t first;
    size_t end; ///< past the last frame, which may lie beyond the bytes
    double milliseconds = 0;
};

Frames framesOf(std::string_view bytes)
{
    size_t at = id3TagSize(bytes);
    // Two headers in a row tell the first frame from other bytes that look like a header.
    for (; at < bytes.size(); ++at) {
        if (const auto first = frameAt(bytes, at); first && frameAt(bytes, at + first->size))
            break;
    }
    Frames frames{.first = at, .end = at};
    while (const auto frame = frameAt(bytes, frames.end)) {
        frames.milliseconds += frame->milliseconds;
        frames.end += frame->size;
    }
    return frames;
}
} // namespace

double mp3LengthMs(std::string_view bytes)
{
    return framesOf(bytes).milliseconds;
}

bool isWholeMp3(std::string_view bytes)
{
    constexpr size_t kClosingTagSize = 128;
    const Frames frames = framesOf(bytes);
    if (frames.milliseconds == 0 || frames.first != id3TagSize(bytes) || frames.end > bytes.size())
        return false;
    // A file cut where a frame ends is told by the length that its first frame may give.
    if (const auto declared = declaredBytes(bytes, frames.first); declared && frames.end - frames.first < *declared)
        return false;
    const std::string_view after = bytes.substr(frames.end);
    return after.empty() || (after.size() == kClosingTagSize && after.starts_with("TAG"));
}

} // namespace vaq
