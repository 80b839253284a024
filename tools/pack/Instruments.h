// The synthesised instruments of the note lists.
#pragma once

#include <string>
#include <vector>

namespace vaq::pack {

constexpr int kSampleRate = 32000;

using Samples = std::vector<float>;
// One note of a pitch (Hz) held for a time (seconds). What is struck or plucked rings as long as it will.
using Instrument = Samples (*)(double pitch, double seconds);

Instrument instrumentNamed(const std::string& name);

} // namespace vaq::pack
