/*
 * Starts asynchronous reads whose callback sits in a slot shared by the loader and the read, so
 * either can empty it.
 */
#include "core/FileLoader.h"

#include "base/Ref.h"

namespace vaq {

void FileLoader::load(const std::string& path, Files::ReadCallback callBack, Format format)
{
    // The earlier read still finishes, but finds its slot empty and its callback never runs.
    if (pending_)
        *pending_ = nullptr;
    pending_ = std::make_shared<Files::ReadCallback>(std::move(callBack));
    Files::readAsync(path, [pending = pending_, format](const std::optional<std::string>& content) {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        const auto done = std::exchange(*pending, nullptr);
        if (format == TEXT && content && content->starts_with(kByteOrderMark))
            call(done, content->substr(kByteOrderMark.size()));
        else
            call(done, content);
    });
}

} // namespace vaq
