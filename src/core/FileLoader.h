// Reads one file at a time and hands it to a callback.
#pragma once

#include "platform/Files.h"

#include <memory>

namespace vaq {

class FileLoader {
public:
    enum Format { TEXT, BINARY };

    /// `callBack` gets the content, or nothing after any failure, in a later turn. Text loses its byte-order mark.
    /// A later `load` replaces this one; the read outlives the loader.
    void load(const std::string& path, Files::ReadCallback callBack, Format format = TEXT);

private:
    std::shared_ptr<Files::ReadCallback> pending_;
};

} // namespace vaq
