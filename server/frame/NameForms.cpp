// The forms that names are compared in, and what keeps a new name from being given.
#include "server/Call.h"
#include "server/frame/Names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/uversion.h>

namespace vaq::server {
namespace {
constexpr UChar32 kSpace = U' ';
constexpr UChar32 kSaraE = 0x0E40;
constexpr UChar32 kSaraAe = 0x0E41;
// The first and last ideographs that the client's naming box admits.
constexpr UChar32 kFirstIdeograph = 0x4E00;
constexpr UChar32 kLastIdeograph = 0x9FA5;

// The marks that Thai stacks on a letter, which may be typed in any order, and the order they are put in: those below,
// the vowels above, the tone marks, then the rest (THANTHAKHAT, NIKHAHIT, YAMAKKAN). The normal forms leave most of
// them where they were typed, since the vowels above have no combining class.
int thaiMarkRank(UChar32 c)
{
    if (c >= 0x0E38 && c <= 0x0E3A)
        return 1;
    if (c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E37) || c == 0x0E47)
        return 2;
    if (c >= 0x0E48 && c <= 0x0E4B)
        return 3;
    if (c >= 0x0E4C && c <= 0x0E4E)
        return 4;
    return 0;
}

bool isNonspacingMark(UChar32 c)
{
    return u_charType(c) == U_NON_SPACING_MARK;
}

UScriptCode scriptOf(UChar32 c)
{
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(c, &status);
}

bool isThaiLetter(UChar32 c)
{
    return scriptOf(c) == USCRIPT_THAI && u_charType(c) == U_OTHER_LETTER;
}

// The letters that a Thai reader cannot tell from another in a name: the obsolete KHO KHUAT and KHO KHON, which are
// drawn as KHO KHAI and KHO KHWAI with a notch at the head, and which nobody writes today but to pass for those. The
// confusable data joins more pairs, each of which every reader tells apart by a stroke that the font draws plainly:
// SO SO from CHO CHANG and TO PATAK from DO CHADA by the notch or the tail, DO DEK and TO TAO from KHO KHWAI by the
// loop, THO THAHAN from THO NANGMONTHO, MO MA from KHO RAKHANG, LU from PHO SAMPHAO by its tail below the line, and
// LAKKHANGYAO from SARA AA, which it reaches below. Each of them is a word's own letter (ดี and ตี, ชา and ซา), so
// they stand for themselves.
UChar32 thaiLookAlike(UChar32 c)
{
    switch (c) {
    case 0x0E03: return 0x0E02;
    case 0x0E05: return 0x0E04;
    default: return c;
    }
}

[[noreturn]] void fail(const char* what, UErrorCode status)
{
    throw std::runtime_error(fmt::format("names cannot be {}: {}", what, u_errorName(status)));
}

icu::UnicodeString normalised(const std::string& name)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    icu::UnicodeString text;
    if (U_SUCCESS(status))
        text = nfkc->normalize(icu::UnicodeString::fromUTF8(name), status);
    if (U_FAILURE(status))
        fail("normalised", status);
    return text;
}

void orderThaiMarks(icu::UnicodeString& text)
{
    for (int32_t start = 0; start < text.length(); ++start) {
        int32_t end = start;
        while (end < text.length() && thaiMarkRank(text[end]) > 0)
            ++end;
        if (end - start < 2)
            continue;
        std::u16string run(text.getBuffer() + start, text.getBuffer() + end);
        std::ranges::sort(
            run, [](char16_t a, char16_t b) { return std::pair(thaiMarkRank(a), a) < std::pair(thaiMarkRank(b), b); });
        text.replace(start, end - start, icu::UnicodeString(run.data(), static_cast<int32_t>(run.size())));
        start = end - 1;
    }
}

// A mark that a letter carries twice is drawn once over itself.
icu::UnicodeString withoutRepeatedMarks(const icu::UnicodeString& text)
{
    icu::UnicodeString kept;
    std::vector<UChar32> marks;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (!isNonspacingMark(c))
            marks.clear();
        else if (std::ranges::count(marks, c) > 0)
            continue;
        else
            marks.push_back(c);
        kept.append(c);
    }
    return kept;
}

// Spaces at either end draw nothing, and a run of them looks like one: so "Jo se", "Jo  se" and "Jo se " are drawn
// alike. SARA E twice is drawn as SARA AE.
icu::UnicodeString asDrawn(const icu::UnicodeString& text)
{
    icu::UnicodeString kept;
    bool isAfterSpace = false;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (u_isUWhiteSpace(c)) {
            isAfterSpace = true;
            continue;
        }
        if (isAfterSpace && !kept.isEmpty())
            kept.append(kSpace);
        isAfterSpace = false;
        if (c == kSaraE && !kept.isEmpty() && kept.char32At(kept.length() - 1) == kSaraE)
            kept.setCharAt(kept.length() - 1, static_cast<char16_t>(kSaraAe));
        else
            kept.append(c);
    }
    return kept;
}

// The NFKC form as it is drawn, with the marks in one order; a mark twice is left for the checks to see.
icu::UnicodeString drawn(const std::string& name)
{
    icu::UnicodeString text = asDrawn(normalised(name));
    orderThaiMarks(text);
    return text;
}

// Shared by every thread: its checks and skeletons only read it.
const USpoofChecker& spoofChecker()
{
    static const std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> made(uspoof_open(&status), &uspoof_close);
        uspoof_setRestrictionLevel(made.get(), USPOOF_MODERATELY_RESTRICTIVE);
        uspoof_setChecks(made.get(), USPOOF_RESTRICTION_LEVEL | USPOOF_INVISIBLE, &status);
        if (U_FAILURE(status))
            fail("checked", status);
        return made;
    }();
    return *checker;
}

// The confusable skeleton, but that Thai letters stand for themselves or for the letter they are drawn as.
icu::UnicodeString skeleton(const icu::UnicodeString& text)
{
    icu::UnicodeString shape;
    icu::UnicodeString run;
    const auto flush = [&] {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString part;
        uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, run, part, &status);
        if (U_FAILURE(status))
            fail("compared", status);
        shape.append(part);
        run.remove();
    };
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (!isThaiLetter(c)) {
            run.append(c);
            continue;
        }
        flush();
        shape.append(thaiLookAlike(c));
    }
    flush();
    return shape;
}

// Thai, the ideographs that the client admits, Latin letters and digits mix freely in the game's names, as its
// naming box has it; the characters of no one script (digits, spaces, marks) go with any.
bool isOfTheGamesMix(const icu::UnicodeString& text)
{
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        const UScriptCode script = scriptOf(c);
        const bool isIdeograph = c >= kFirstIdeograph && c <= kLastIdeograph;
        if (script != USCRIPT_COMMON && script != USCRIPT_INHERITED && script != USCRIPT_LATIN && script != USCRIPT_THAI
            && !isIdeograph)
            return false;
    }
    return true;
}

int32_t failedChecks(const icu::UnicodeString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const int32_t failed = uspoof_check2UnicodeString(&spoofChecker(), text, nullptr, &status);
    if (U_FAILURE(status))
        fail("checked", status);
    return failed;
}

// Said in the player's language, beside the code that the client answers in its own words.
const char* faultText(NameFault fault)
{
    switch (fault) {
    case NameFault::Undrawn: return "ชื่อนี้มีอักขระที่มองไม่เห็น โปรดลบออกแล้วลองใหม่";
    case NameFault::MarkTwice: return "ชื่อนี้มีวรรณยุกต์หรือสระพิมพ์ซ้ำกัน โปรดพิมพ์เพียงครั้งเดียว";
    case NameFault::MixedScripts: return "ชื่อนี้ผสมอักษรที่ใช้ร่วมกันไม่ได้ ผสมได้เฉพาะอักษรไทย อักษรจีน อักษรอังกฤษ และตัวเลข";
    case NameFault::Taken: return "ชื่อนี้มีผู้ใช้แล้ว โปรดเลือกชื่ออื่น";
    case NameFault::LooksTaken: return "ชื่อนี้คล้ายกับชื่อที่มีผู้ใช้แล้ว โปรดเลือกชื่ออื่น";
    case NameFault::None: break;
    }
    return "";
}
} // namespace

std::string nameKey(const std::string& name)
{
    std::string key;
    withoutRepeatedMarks(drawn(name)).toUTF8String(key);
    return key;
}

std::string lookKey(const std::string& name)
{
    std::string key;
    withoutRepeatedMarks(skeleton(withoutRepeatedMarks(drawn(name)))).toUTF8String(key);
    return key;
}

// The repeated mark is looked for in the skeleton too, where marks that look alike are one.
NameFault nameFault(const std::string& name)
{
    const icu::UnicodeString text = drawn(name);
    const icu::UnicodeString shape = skeleton(text);
    if (withoutRepeatedMarks(text) != text || withoutRepeatedMarks(shape) != shape)
        return NameFault::MarkTwice;
    const icu::UnicodeString letters = normalised(name);
    const int32_t failed = failedChecks(letters);
    if ((failed & USPOOF_INVISIBLE) != 0)
        return NameFault::Undrawn;
    if ((failed & USPOOF_RESTRICTION_LEVEL) != 0 && !isOfTheGamesMix(letters))
        return NameFault::MixedScripts;
    return NameFault::None;
}

Value nameRefusal(int code, NameFault fault)
{
    return Value::array({record(code), record(kServerMessage, {{"showtext", faultText(fault)}})});
}

// The library's versions go into the basis: a newer one may normalise or map some names otherwise.
std::string nameBasis()
{
    UVersionInfo version;
    u_getUnicodeVersion(version);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, text);
    return fmt::format("NFKC of ICU {} (Unicode {}) as drawn, Thai marks in one order, no mark twice; looks by the "
                       "skeleton, Thai letters but KHO KHUAT and KHO KHON for themselves",
        U_ICU_VERSION, text);
}

} // namespace vaq::server
