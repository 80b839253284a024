// Keeps passwords and session ids out of traces, the log and message boxes.
#pragma once

#include <string>

namespace vaq {

/// A request's query with the values of its parameters `password` and `sessionId` as three asterisks.
std::string maskQuery(const std::string& query);

/// Any text, whole JSON or not, with the value of every field `sessionid` and the current session id masked.
std::string maskSession(std::string text);

} // namespace vaq
