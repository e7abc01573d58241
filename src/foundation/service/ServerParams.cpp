/*
 * Fills the identity map from the globals as they stand at construction, so currentPlatform must
 * already point to a platform when ins() is first called.
 */
#include "foundation/service/ServerParams.h"

#include "foundation/model/GlobalVars.h"

namespace kordane {

ServerParams::ServerParams() {
    const GlobalVars& globals = GlobalVars::ins();
    idObj = amf::Value::map({
        {"vl_debug", globals.isDebug},
        {"vl_platform", std::to_string(globals.currentPlatform->id)},
        {"vl_locale", globals.locale},
        {"vl_server_id", -1},
        {"vl_device", "android"},
        {"vl_source_id", globals.currentPlatform->channel},
    });
}

} // namespace kordane
