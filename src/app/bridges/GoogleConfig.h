// Starts the delivery of this edition's expansion file, which holds the PNG pictures under assets/.
#pragma once

#include "app/bridges/APKExpansionFiles.h"

namespace vaq {

class GoogleConfig : public Object {
public:
    static const std::string& PUBLIC_KEY;
    static constexpr const char* mainSize = "16867634";
    static constexpr const char* outputDir = "/Android/data/";

    static GoogleConfig& getInstance();
    /// "1.0.4" gives "1000004".
    static std::string mainVersion(const std::string& versionNumber);

    /// Config::OBBPath is set when the delivery completes.
    void obb();

private:
    GoogleConfig() = default;
    void onComplete(const APKCompleteEvent& event);

    Ref<APKExpansionFiles> delivery_;
};

} // namespace vaq
