/*
 * Asks the native extension for the expansion files and turns its status messages into a completed
 * event. The constructor connects to the extension's status, expansionFilesDelivered makes the
 * request, and onStatus handles what is reported.
 */
#include "app/bridges/APKExpansionFiles.h"

#include "base/Text.h"
#include "platform/Application.h"
#include "platform/extensions/DesktopExtensions.h"

namespace vaq {
namespace {
/// "a=1&b=2" as an object; nothing when a pair has no "=".
std::optional<Value> decodeVariables(const std::string& text)
{
    Value variables = Value::object();
    // Plus signs become spaces before percent-decoding, so an encoded plus survives: "a=x%2By+z"
    // gives "x+y z". Splitting also comes first, which keeps an encoded "&" inside its value.
    for (const std::string& pair : split(replaceAll(text, "+", " "), "&")) {
        // Only the first "=" divides the pair, so "k=a=b" gives k the value "a=b".
        const size_t equals = pair.find('=');
        if (equals == std::string::npos)
            return std::nullopt;
        variables.set(percentDecode(pair.substr(0, equals)), percentDecode(pair.substr(equals + 1)));
    }
    return variables;
}

const char* textOf(bool flag)
{
    return flag ? "true" : "false";
}
} // namespace

APKExpansionFiles::APKExpansionFiles()
{
    extContext = ExtensionContext::createExtensionContext(ExtensionIds::kExpansionFiles);
    if (extContext)
        extContext->status.connect(this, &APKExpansionFiles::onStatus);
}

std::optional<ContentType> APKExpansionFiles::expansionFilesDelivered(const std::string& BASE64_PUBLIC_KEY, bool jobb,
    const std::string& mainVersion, const std::string& mainSize, bool mainUnzip, std::string outputDir,
    const std::string& patchVersion, const std::string& patchSize, bool patchUnzip, const std::string& secretKeyPatch)
{
    // Without jobb the folder gets a slash at both ends: "obb" becomes "/obb/", and an empty one a
    // single "/". With jobb it is passed unchanged.
    if (!jobb && !outputDir.starts_with('/'))
        outputDir.insert(0, "/");
    if (!jobb && !outputDir.ends_with('/'))
        outputDir += '/';
    const Value result = extContext->call("apkExpansionFiles",
        Value::array({BASE64_PUBLIC_KEY, textOf(jobb), mainVersion, mainSize, textOf(mainUnzip), outputDir,
            patchVersion, patchSize, textOf(patchUnzip), secretKeyPatch}));
    return result.isNull() ? std::nullopt : std::optional(ContentType{result.toText()});
}

void APKExpansionFiles::onStatus(const std::string& code, const std::string& level)
{
    // Handled before level is decoded, so an exit does not depend on its text.
    if (code == "EXIT")
        return Application::instance().exit(0);
    const auto variables = decodeVariables(level);
    if (code != "COMPLETE" || !variables)
        return;
    APKCompleteEvent event;
    // Copies just these four; other variables in the message are dropped.
    for (const char* name : {"getExternalStorageDirectory", "outputDirMain", "outputDirPatch", "packageName"})
        event.params.set(name, (*variables)[name].toText());
    completed.emit(event);
}

} // namespace vaq
