// Whether this build runs under AddressSanitizer, for the tests that bound a time: the server runs several times
// slower there.
#pragma once

namespace vaq::test {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kIsSanitized = true;
#elif defined(__has_feature)
constexpr bool kIsSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kIsSanitized = false;
#endif

} // namespace vaq::test
