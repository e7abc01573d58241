#pragma once

#include "foundation/vos/dic/PvpAward.h"
#include "module/pvp/views/RankAward.h"
#include "platform/controls/List.h"

namespace kordane {

/// One award rule: its box, the ranks that it is for, and their gold and repute.
class AwardRuleListItemRenderer : public ItemRenderer<Ref<PvpAward>> {
public:
    AwardRuleListItemRenderer() : ItemRenderer(590, 140) {}

private:
    void commitData() override {
        _picture->setTexture(rankAwardPicture(data()->rank));
        _descT->setText(data()->description);
        _award->show(data()->goldMoney, data()->repute);
    }

    Ref<Node> _bg = add<Scale9Image>(uiTexture("list-item-up"), 590, 140);
    Ref<Image> _picture = addAt<Image>({16, 16});
    Ref<TextField> _descT = addAt<TextField>(
        {144, 14}, 420, 54, "", TextStyle{.color = 0xFFE9A8, .bold = true, .hAlign = HAlign::Left, .withinBox = true});
    Ref<RankAward> _award = addAt<RankAward>({142, 72}, rowStyle(), Point{210, 0});
};

} // namespace kordane
