/*
 * Derives a numeric version from the application descriptor, requests the expansion file for it,
 * and publishes the delivered folder to Config and Files.
 */
#include "app/bridges/GoogleConfig.h"

#include "app/Descriptor.h"
#include "app/Settings.h"
#include "base/Text.h"
#include "core/Config.h"
#include "platform/Application.h"
#include "platform/Files.h"

namespace vaq {

const std::string& GoogleConfig::PUBLIC_KEY = Settings::storePublicKey;

GoogleConfig& GoogleConfig::getInstance()
{
    static GoogleConfig instance;
    return instance;
}

std::string GoogleConfig::mainVersion(const std::string& versionNumber)
{
    auto parts = split(versionNumber, ".");
    // Missing parts are padded and parts after the third are cut. "2.15.3" then runs 2, 2015,
    // 2015003; a part of 1000 or more would carry into the one before.
    parts.resize(3);
    int64_t version = 0;
    for (const std::string& part : parts)
        version = version * 1000 + toInt(part);
    return std::to_string(version);
}

void GoogleConfig::obb()
{
    delivery_ = make<APKExpansionFiles>();
    // Connected before the request, so a completion during the call is not missed.
    delivery_->completed.connect(this, &GoogleConfig::onComplete);
    const std::string version = mainVersion(getElement(Application::descriptor(), "versionNumber"));
    delivery_->expansionFilesDelivered(PUBLIC_KEY, false, version, mainSize, true, outputDir);
}

void GoogleConfig::onComplete(const APKCompleteEvent& event)
{
    Config::OBBPath = event.params["outputDirMain"].toText();
    Files::folders().expansion = Config::OBBPath;
}

} // namespace vaq
