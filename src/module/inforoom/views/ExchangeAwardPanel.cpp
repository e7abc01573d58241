/*
 * Sends a typed gift code to the server through ExchangeAwardCmd and closes the panel once the
 * gift has come.
 */
#include "module/inforoom/views/ExchangeAwardPanel.h"

#include <limits>

#include "component/assets/TextfieldFactory.h"
#include "foundation/utils/GUtil.h"
#include "module/inforoom/controller/AwardCmds.h"
#include "platform/controls/TextInput.h"

namespace kordane {

ExchangeAwardPanel::ExchangeAwardPanel() {
    setSize(624, 400);
    setTitle("excgAwd");
    addChild(TextfieldFactory::createDescT("输入兑奖号码兑换礼包", 624), {9, 105});
    TextInput& code = *addAt<TextInput>({101, 175}, 440, 68, uiTexture("propDetailBg"), descStyle(30));
    // Lifts the length limit, so a long code is not cut short while it is typed.
    code.maxChars = std::numeric_limits<size_t>::max();

    // The text is read at the press, not when the panel is built. Only the command's result() runs
    // the callback; an empty result shows a tip instead, which is why closeSelf() sits in the
    // callback and not after send().
    listen(*addAt<GreenButton>({252, 295}, GUtil::text("getSysAwd")), Button::TRIGGERED,
           [this, &code] { send<ExchangeAwardCmd>(code.text(), owned([this] { closeSelf(); })); });
}

} // namespace kordane
