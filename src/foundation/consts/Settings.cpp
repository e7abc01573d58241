/*
 * Fills the runtime settings from the configured constants and can point them all at one server.
 */
#include "foundation/consts/Settings.h"

#include "foundation/consts/ConfiguredSettings.h"
#include "foundation/consts/PlatformConst.h"

namespace kordane {

// `selected()` subtracts 1 from this number, so 0 would wrap round to a huge index.
static_assert(configured::CHANNEL_ROW >= 1 && configured::CHANNEL_ROW <= PlatformConst::ROWS.size());

// The addresses must stand in the order of `BaseAddress`, whose values index the array.
Settings::Settings()
    : channelRow(configured::CHANNEL_ROW),
      baseAddresses{configured::ADDRESS_A, configured::ADDRESS_B, configured::ADDRESS_C,
                    configured::ADDRESS_D, configured::ADDRESS_E, configured::ADDRESS_F},
      pingUrl(configured::PING_URL),
      pexumRzId(configured::PEXUM_RZ_ID),
      pexumTqId(configured::PEXUM_TQ_ID) {}

void Settings::useServer(std::string_view url) {
    while (url.ends_with('/')) url.remove_suffix(1);
    baseAddresses.fill(std::string(url));
    pingUrl = std::string(url) + "/ping.gif";
}

} // namespace kordane
