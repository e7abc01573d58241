/*
 * Sends ListAwardRuleCmd while the panel is being built and fills the list once the rules arrive,
 * so the panel can stand under its heading with no rows until then.
 */
#include "module/pvp/views/AwardRulesPanel.h"

#include "component/list/ItemList.h"
#include "module/pvp/controller/PvpCmds.h"
#include "module/pvp/views/AwardRuleListItemRenderer.h"

namespace kordane {

AwardRulesPanel::AwardRulesPanel() {
    setTitle("awdRules");
    addAt<TextField>({9, 78}, 624, 60, "每3天即可领取1次奖励!", titleStyle(46, 0xFFD75E));
    auto& list = *addAt<ItemList<AwardRuleListItemRenderer>>({26, 150}, 596, 704);
    send<ListAwardRuleCmd>(owned([&list](const RefList<PvpAward>& rules) { list.setData(rules); }));
}

} // namespace kordane
