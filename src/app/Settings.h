// The addresses, keys and ids that come with a build. As they stand they suit the local server and the desktop's
// stand-ins; a build for a live service supplies its own.
#pragma once

#include <string>

namespace vaq {

struct Settings {
    static inline std::string gameServerUrl = "http://127.0.0.1:8402/zone1/qeb_server/main.php";
    static inline std::string platformZoneListUrl = "http://127.0.0.1:8402/inter/area.do?gameid=1";
    /// `--zones` replaces it.
    static inline std::string zoneListUrl = "http://127.0.0.1:8402/mxserver/main.php";

    /// The platform's application keys, 32 hexadecimal digits each.
    static inline std::string appKeyIos = std::string(32, '0');
    static inline std::string appKeyAndroid = std::string(32, '0');
    /// The base64 text of the RSA public key that the store issued for the application.
    static inline std::string storePublicKey;
    static inline std::string analyticsId = "UA-61940385-1";

    static inline std::string facebookAppId;
    static inline std::string shareMessage = "มาท่องยุทธภพด้วยกันเถอะ!";
    static inline std::string materialServerUrl = "https://material.example/";
    static inline std::string fanPageUrl = "https://fans.example/vaq";
};

} // namespace vaq
