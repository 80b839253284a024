// A fault met as the client starts, said where its player looks: a start from the desktop has no terminal to read
// standard error on.
#pragma once

#include <string>

namespace vaq {

/// The first line of a box that says why the game did not start. These lines are not in the pack's language table,
/// which may be the very file that could not be read.
inline constexpr const char* kCannotStart = "เกมเริ่มไม่ได้";
/// The first line of a box that says the game's font is damaged or missing; the game goes on after it.
inline constexpr const char* kFontFault = "ฟอนต์ของเกมมีปัญหา ข้อความบางส่วนอาจแสดงผิดหรือว่างเปล่า ลองติดตั้งฟอนต์ของเกมใหม่";
/// The first line of a box that says another game runs on the same folders.
inline constexpr const char* kAlreadyOpen = "เกมเปิดอยู่แล้ว เปิดเล่นได้ครั้งละหนึ่งเกมเท่านั้น";

/// Says the line on standard error and in the client's log and, where a desktop is there, in its box until that is
/// dismissed: the headline first, for the player, then the line. Answers whether the box was shown. Writes that fail,
/// as on a full disk, are let go: there is nowhere else to say them.
bool sayStartupFault(const std::string& line, const std::string& headline = kCannotStart);

/// The box's text: the headline, then the line as a sentence.
std::string faultBoxText(const std::string& headline, const std::string& line);

} // namespace vaq
