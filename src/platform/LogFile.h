// A log that reaches the disk line by line, so that whatever ends the program, a crash too, its last lines are in the
// file. It stays within a bound by turning over: at the size of a part the file becomes "<path>.1", in place of the
// part before, and starts again. The log of the run before is kept as "<path>.previous" (its part before as
// "<path>.previous.1"), so that the lines of a run that crashed outlive the start that follows it. It is never written
// through a symbolic link.
#pragma once

#include <string>
#include <string_view>

namespace vaq {

class LogFile {
public:
    static constexpr std::string_view kPreviousSuffix = ".previous";
    /// Where a link found in the log's place is set aside, untouched.
    static constexpr std::string_view kLinkSuffix = ".link";

    /// Keeps the file of the run before as "<path>.previous" and starts the file anew, making its folder. An error
    /// leaves it closed: its writes do nothing then.
    LogFile(std::string path, size_t partBytes);
    LogFile(const LogFile&) = delete;
    ~LogFile();

    bool isOpen() const { return file_ >= 0; }
    /// What the start found in the log's place that the player should hear of, such as a link set aside; or empty.
    const std::string& notice() const { return notice_; }
    /// Whole lines: a part is turned over only before a write, never within one.
    void write(std::string_view lines);
    /// Waits until what was written is on the disk itself, so that it outlasts the machine too.
    void sync();

private:
    void keepRunBefore();
    void open(bool anew);

    std::string path_;
    size_t partBytes_;
    size_t size_ = 0;
    int file_ = -1;
    std::string notice_;
};

} // namespace vaq
