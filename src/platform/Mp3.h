// Reads what the client must know of an MP3 file without decoding it.
#pragma once

#include <string_view>

namespace vaq {

/// The playing time, from the frame headers; 0 when the bytes hold no MP3 frames.
double mp3LengthMs(std::string_view bytes);

} // namespace vaq
