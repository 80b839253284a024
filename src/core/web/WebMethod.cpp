/*
 * Writes a method's arguments as "~"-separated fields in the order of its table row and hands them
 * to WebService, which queues the request.
 */
#include "core/web/WebMethod.h"

#include "base/Text.h"
#include "core/web/WebService.h"

#include <algorithm>

namespace vaq {

WebMethod::WebMethod(WebService& proxy, MethodEntry entry)
    : proxy_(&proxy)
    , entry_(std::move(entry))
{
}

void WebMethod::myMethod(const Reply& callback, const std::vector<std::string>& arguments) const
{
    std::vector<std::string> fields;
    // Runs over the parameters, not the arguments, so the number of fields is fixed: three
    // parameters with "7" and "x" give "~7~x~".
    for (size_t i = 0; i < entry_.params.size(); ++i)
        fields.push_back(i < arguments.size() ? encode(entry_.params[i], arguments[i]) : "");
    const std::string joined = join(fields, "~");
    proxy_->callMethod(callback, joined.empty() ? "" : "~" + joined, *this);
}

std::string WebMethod::encode(const std::string& param, const std::string& value) const
{
    // The server splits at "&" and "~" after decoding, so inside a value they travel as their full-width forms.
    const std::string separated = replaceAll(replaceAll(value, "~", "～"), "&", "＆");
    const std::string carried = "$,/:;=?@";
    // Keeps "%2B" from becoming "%252B" when the caller has encoded the value.
    const bool isEncoded = std::ranges::count(entry_.encodedParams, param) > 0;
    return percentEncode(separated, isEncoded ? carried + "%" : carried);
}

} // namespace vaq
