// Loads one layout file with all its texture pages. One loader serves one load.
#pragma once

#include "base/Xml.h"
#include "ui/layout/Loaders.h"
#include "ui/layout/UIGroup.h"

namespace vaq {

class TextureAndXmlLoader : public Object {
public:
    struct Result {
        Xml document;
        PageTable pages;
        /// The first file that could not be read; empty when all is there.
        std::string failedPath;
    };
    /// The result is the receiver's to take from.
    using Done = std::function<void(Result&)>;

    void load(const std::string& uiPath, Done callback, bool usePng = true);

    /// Where a page of that layout file is read from.
    static std::string locationOfPage(const std::string& uiPath, const std::string& page, bool usePng);

private:
    void onDocument(std::optional<Xml> document);
    void onPages(SequenceLoader::Results& results);

    std::string uiPath_;
    Done callback_;
    bool usePng_ = true;
    Result result_;
};

} // namespace vaq
