// What the server keeps beside its database rather than lose or replay: a copy of a file deleted or replaced under it,
// and a log that was not the file's own. Each is said at every start until it is gone, as nothing else tells of it.
#pragma once

#include <string>

namespace vaq::server {

/// A copy written out whole is `<db>.kept-…`; while it is written, `<db>.writing-…`, which a kill leaves half written.
inline constexpr const char* kKeptCopy = ".kept-";
inline constexpr const char* kWritingCopy = ".writing-";
/// A log kept aside, `<db>-wal.kept-N`.
inline constexpr const char* kKeptLog = "-wal.kept-";

/// Says, for each file kept beside the database at `path`, what it holds and how it is taken back.
void sayWhatIsKeptBeside(const std::string& path);

} // namespace vaq::server
