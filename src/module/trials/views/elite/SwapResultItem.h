#pragma once

#include <fmt/format.h>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/vos/bean/CleanOut.h"
#include "module/trials/model/EliteRules.h"
#include "platform/display/Image.h"
#include "platform/display/Node.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"

namespace kordane {

/// What the sweep of one gate has brought. A long gate name takes a second line, so that the row says in full that the
/// gate's fight is over.
class SwapResultItem : public Node {
public:
    static constexpr double WIDTH = 530;

    explicit SwapResultItem(const CleanOut& row) {
        constexpr double LINE_GAP = 4;
        double bottom = add<RichText>(WIDTH, escapeMarkup(row.pveGateName + " 挑战结束"),
                                      TextStyle{.size = 28, .color = TEXT_BROWN, .bold = true})
                            ->height();
        bottom += addAt<Label>({0, bottom + LINE_GAP}, fmt::format("奖励:金币x{} 经验值x{}", row.goldMoney, row.exp),
                               descStyle(26))
                      ->height() +
                  LINE_GAP;
        if (!row.awardItems.empty()) {
            bottom += addAt<RichText>({0, bottom}, WIDTH, lootMarkup(row.awardItems), accentedStyle(28))->height();
        }
        addAt<Image>({22, bottom + LINE_GAP}, uiTexture("line1"));
    }
};

} // namespace kordane
