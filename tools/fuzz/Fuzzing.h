// What the fuzz targets share. Each target is one file that defines LLVMFuzzerTestOneInput; build them with the
// fuzz preset and run, for instance, `scripts/fuzz Replies 600 corpus/`.
#pragma once

#include "base/Value.h"
#include "tests/support/GameDriver.h"

#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

namespace vaq::fuzz {

std::string textOf(const uint8_t* data, size_t size);

/// The client booted once for the whole run, logged in as the veteran and on the home screen.
test::GameDriver& game();

/// Brings the client back to the home screen with nothing on top, after an input has done its worst.
void tidy();

/// Replaces fields of `value` with odd values, steered by the input: what a spoiled reply or record holds.
void spoil(Value& value, FuzzedDataProvider& input);

} // namespace vaq::fuzz
