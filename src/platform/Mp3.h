// Reads what the client must know of an MP3 file without decoding it.
#pragma once

#include <string_view>

namespace vaq {

/// The playing time, from the frame headers; 0 when the bytes hold no MP3 frames.
double mp3LengthMs(std::string_view bytes);
/// Whether the bytes are a whole MP3 file: frames from the first byte after its tag to the last, or to a closing tag.
/// A file cut short ends inside a frame; one of other bytes has some before, between or after its frames.
bool isWholeMp3(std::string_view bytes);

} // namespace vaq
