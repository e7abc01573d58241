#pragma once

#include <string>

#include "component/assets/AssetUtil.h"
#include "component/badge/VipBtn.h"
#include "platform/display/Image.h"
#include "platform/display/Node.h"
#include "platform/text/TextField.h"
#include "platform/text/TextStyle.h"

namespace kordane {

/// The line, 586 wide, that tells of a VIP bonus on an upgrade or a strengthening. It is hidden while there is none.
class VipExpCriticalContainer : public Node {
public:
    VipExpCriticalContainer() {
        add<Scale9Image>(uiTexture("tipsBg"), 586, 56);
        addAt<VipBtn>({14, 7});
        _infoT = addAt<TextField>({120, 8}, 450, 40, "", TextStyle{.font = "JutsuFont", .size = 32, .color = 0xFFD24A});
        visible = false;
    }

    /// `rate` is the multiplier, 0 for no bonus. Without experience gained, the bonus is told in levels.
    void showInfo(int rate, int exp = -1) {
        visible = rate > 0;
        const std::string times = std::to_string(rate);
        _infoT->setText("暴增" + times + "倍," +
                        (exp > 0 ? "获得" + std::to_string(exp) + "经验" : "连升" + times + "级"));
    }

private:
    Ref<TextField> _infoT;
};

} // namespace kordane
