#pragma once

#include <fmt/format.h>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/vos/bean/CleanOut.h"
#include "module/trials/model/EliteRules.h"
#include "platform/display/Image.h"
#include "platform/display/Node.h"
#include "platform/text/TextField.h"

namespace kordane {

/// What the sweep of one gate has brought.
class SwapResultItem : public Node {
public:
    explicit SwapResultItem(const CleanOut& row) {
        add<Label>(row.pveGateName + " 挑战结束", TextStyle{.size = 28, .color = TEXT_BROWN, .bold = true});
        addAt<Label>({0, 40}, fmt::format("奖励:金币x{} 经验值x{}", row.goldMoney, row.exp), descStyle(26));
        double bottom = 80;
        if (!row.awardItems.empty()) {
            bottom += addAt<RichText>({0, 78}, 530, lootMarkup(row.awardItems), accentedStyle(28))->height();
        }
        addAt<Image>({22, bottom}, uiTexture("line1"));
    }
};

} // namespace kordane
