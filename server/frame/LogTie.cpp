#include "server/frame/LogTie.h"

#include <array>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace vaq::server {
namespace {
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr size_t kHeaderSize = 100;
constexpr size_t kPageSizeAt = 16;
constexpr size_t kSchemaCountAt = 40; // of the changes of the list of tables
constexpr size_t kCommitsAt = 60;
constexpr size_t kDatabaseAt = 68;
constexpr uint32_t kLargestPageCode = 1; // in a header, for 65536
constexpr uint32_t kLargestPage = 65536;
constexpr uint32_t kSmallestPage = 512;

constexpr size_t kLogHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
constexpr uint32_t kLogMagic = 0x377f0682; // its lowest bit set when the sums read words big-endian
constexpr uint32_t kHalf = 1U << 31;

uint32_t bigEndian(std::string_view bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

uint32_t littleEndian(std::string_view bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 4; i-- > 0;)
        value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

bool readAt(int descriptor, std::string& into, size_t size, off_t at)
{
    into.resize(size);
    return pread(descriptor, into.data(), size, at) == static_cast<ssize_t>(size);
}

struct Descriptor {
    explicit Descriptor(const std::string& path)
        : value(open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (value >= 0)
            close(value);
    }
    int value;
};

// The log's running sum, over pairs of words, carried from its header through each frame in turn.
struct Sum {
    bool isBigEndian = false;
    std::array<uint32_t, 2> value{};

    void add(std::string_view bytes)
    {
        for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            value[0] += (isBigEndian ? bigEndian(bytes, at) : littleEndian(bytes, at)) + value[1];
            value[1] += (isBigEndian ? bigEndian(bytes, at + 4) : littleEndian(bytes, at + 4)) + value[0];
        }
    }
    bool matches(std::string_view bytes, size_t at) const
    {
        return value[0] == bigEndian(bytes, at) && value[1] == bigEndian(bytes, at + 4);
    }
};

std::optional<Header> headerOf(const std::string& page)
{
    if (page.size() < kHeaderSize || !std::string_view(page).starts_with(kMagic))
        return std::nullopt;
    std::optional<Header> header(std::in_place);
    header->database = bigEndian(page, kDatabaseAt);
    header->commits = bigEndian(page, kCommitsAt);
    header->page.assign(page.data(), page.size());
    return header;
}

bool isPageSize(uint32_t size)
{
    return size >= kSmallestPage && size <= kLargestPage && (size & (size - 1)) == 0;
}

// Past the header, the first page holds the list of tables, which a copy made table by table lays out anew, though
// it may come out the same. Such a copy counts one more change of that list in its header; a commit that changed it
// would have changed the page too.
bool isBaseOf(const Header& file, const Header& first)
{
    return first.commits == file.commits + 1
        && bigEndian(first.page, kSchemaCountAt) == bigEndian(file.page, kSchemaCountAt)
        && std::string_view(first.page).substr(kHeaderSize) == std::string_view(file.page).substr(kHeaderSize);
}
} // namespace

std::optional<Header> headerOfFile(const std::string& path)
{
    const Descriptor file(path);
    std::string header;
    if (file.value < 0 || !readAt(file.value, header, kHeaderSize, 0) || !headerOf(header))
        return std::nullopt;
    const uint32_t code = (static_cast<uint32_t>(static_cast<uint8_t>(header[kPageSizeAt])) << 8)
        | static_cast<uint8_t>(header[kPageSizeAt + 1]);
    const uint32_t size = code == kLargestPageCode ? kLargestPage : code;
    std::string page;
    if (!isPageSize(size) || !readAt(file.value, page, size, 0))
        return std::nullopt;
    return headerOf(page);
}

// As the library reads it at a start: frame after frame while each has the header's salt and a right sum, and only
// up to the last that ends a commit.
std::optional<LogContent> contentOfLog(const std::string& path)
{
    const Descriptor log(path);
    std::string header;
    if (log.value < 0 || !readAt(log.value, header, kLogHeaderSize, 0) || (bigEndian(header, 0) | 1) != (kLogMagic | 1))
        return std::nullopt;
    const uint32_t pageSize = bigEndian(header, 8);
    Sum sum{.isBigEndian = (bigEndian(header, 0) & 1) != 0};
    sum.add(std::string_view(header).substr(0, kLogHeaderSize - 8));
    if (!isPageSize(pageSize) || !sum.matches(header, kLogHeaderSize - 8))
        return std::nullopt;

    LogContent content;
    std::vector<Header> pending; // of the commit that is not yet whole
    std::string frame;
    for (off_t at = kLogHeaderSize; readAt(log.value, frame, kFrameHeaderSize + pageSize, at);
         at += static_cast<off_t>(frame.size())) {
        const std::string_view bytes(frame);
        if (bytes.substr(8, 8) != std::string_view(header).substr(16, 8) || bigEndian(bytes, 0) == 0)
            break;
        sum.add(bytes.substr(0, 8));
        sum.add(bytes.substr(kFrameHeaderSize));
        if (!sum.matches(bytes, 16))
            break;
        if (bigEndian(bytes, 0) == 1) {
            if (std::optional<Header> first = headerOf(frame.substr(kFrameHeaderSize)))
                pending.push_back(std::move(*first));
        }
        if (bigEndian(bytes, 4) != 0) { // the size of the database after the commit that it ends
            ++content.commits;
            std::move(pending.begin(), pending.end(), std::back_inserter(content.firstPages));
            pending.clear();
        }
    }
    if (content.commits == 0)
        return std::nullopt;
    return content;
}

// A file that is the log's own is either the state that the log starts from, whose next commit is the log's first, or
// one that a checkpoint left: its first page is then one that the log holds, as each commit writes it. A file of a
// build before is named by the first commit of its log; any other that names no database, as a copy made table by
// table that does not keep the header's name, is not the log's.
Fit fitOf(const std::optional<Header>& file, const LogContent& log)
{
    if (!file)
        return Fit::NoDatabase;
    if (log.firstPages.empty() || log.firstPages.front().database == 0)
        return Fit::Unnamed;
    const Header& first = log.firstPages.front();
    if (file->database == 0)
        return isBaseOf(*file, first) ? Fit::Own : Fit::NamesNone;
    if (first.database != file->database)
        return Fit::AnotherDatabase;
    for (const Header& each : log.firstPages) {
        if (each.page == file->page)
            return Fit::Own;
    }
    if (isBaseOf(*file, first))
        return Fit::Own;
    return log.firstPages.back().commits - file->commits < kHalf ? Fit::LaterState : Fit::EarlierState;
}

const char* saidFit(Fit fit)
{
    switch (fit) {
    case Fit::Own: return "the database that it was written for";
    case Fit::Unnamed: return "a database that it does not fit";
    case Fit::NamesNone: return "a database that names none, as a copy made table by table";
    case Fit::NoDatabase: return "no database";
    case Fit::AnotherDatabase: return "another database than the one that it was written for";
    case Fit::LaterState: return "an older copy of the database that it was written for, and holds later commits";
    case Fit::EarlierState: return "a later state of the database that it was written for, and holds older commits";
    }
    return "";
}

} // namespace vaq::server
