/*
 * Shows the player's figures from two sources. Name, purse, line-up and energy come from the
 * client's own model as the panel is built, while the campaign counters are asked from the server
 * and filled in when it answers. The line-up and the energy also listen for events and follow
 * later changes while the panel is open.
 */
#include "module/more/views/UserRelateInfoPanel.h"

#include <algorithm>
#include <array>
#include <string>

#include "component/assets/TextfieldFactory.h"
#include "foundation/utils/ExpUtil.h"
#include "module/more/views/InfoFightHeroListItemRenderer.h"
#include "module/userInfo/controller/UserCmds.h"
#include "module/userInfo/views/EnergyCountdown.h"

namespace kordane {
namespace {

constexpr double LEFT_COLUMN = 56;
constexpr double RIGHT_COLUMN = 300;
/// The name's line reaches past the right column, to where the short element line stands on its row.
constexpr double NAME_WIDTH = 414;
constexpr double ELEMENT_COLUMN = 480;

// Elements are numbered from 1, so 1 gives the first name and 5 the last. Any other number gives
// an empty text, which leaves the label alone on its line.
std::string elementText(int element) {
    constexpr std::array ELEMENTS{"水", "火", "土", "风", "雷"};
    return element >= 1 && element <= 5 ? ELEMENTS[static_cast<size_t>(element - 1)] : "";
}

} // namespace

// The product is taken in 64 bits, since 30,000,000 wins times 100 would not fit in 32. Division
// cuts off: 2 wins in 3 fights give 200 / 3, which is 66. The clamp holds counters that disagree
// within range, so 5 wins in 4 fights give 100 and not 125.
int winRate(int wins, int fights) {
    if (fights <= 0) return 0;
    return static_cast<int>(std::clamp<int64_t>(int64_t{wins} * 100 / fights, 0, 100));
}

UserRelateInfoPanel::UserRelateInfoPanel() {
    // The user record must already be there when the panel is built.
    const UserBase& user = *GameModel::ins().userBase();
    setTitle("relateInfo");
    addAt<TextField>({LEFT_COLUMN, 86}, NAME_WIDTH, 40, "姓名:" + user.name, descStyle().inOneLine());
    addAt<TextField>({ELEMENT_COLUMN, 86}, 120, 40, "属性:" + elementText(user.element), descStyle());
    addLineUp();

    addAt<Scale9Image>({30, 358}, uiTexture("propDetailBg"), 582, 256);
    addLine(Column::Left, 378, "等级:" + std::to_string(user.level));
    addLine(Column::Right, 378, "经验:" + ExpUtil::getExpStr(user.curExp, user.nextExp));
    addLine(Column::Left, 436, "金币:" + std::to_string(user.goldMoney));
    addLine(Column::Right, 436, "元宝:" + std::to_string(user.gameMoney));
    addEnergy(user, 494);
    addLine(Column::Left, 552, "声望:" + std::to_string(user.repute));
    addCampaignRecord();
}

// Returns the field so that callers can set its text later, as the energy line and the campaign
// counters do.
TextField& UserRelateInfoPanel::addLine(Column column, double top, const std::string& text) {
    return *addAt<TextField>({column == Column::Left ? LEFT_COLUMN : RIGHT_COLUMN, top},
                             column == Column::Left ? 236 : 300, 40, text, descStyle());
}

void UserRelateInfoPanel::addLineUp() {
    addAt<Scale9Image>({30, 142}, uiTexture("homeBlockBg"), 582, 200);
    addAt<Image>({42, 153}, uiTexture("fightHeroT"));
    auto& strip = *addAt<List<Ref<UserHero>>>({42, 210}, Layout{.flow = Flow::Horizontal, .gap = 5});
    strip.setItemRenderer<InfoFightHeroListItemRenderer>();
    strip.setSize(558, 120);
    strip.setData(GameModel::ins().getFightHeros());
    listen(EventBus::ins(), GameEvent::FIGHT_HEROS_CHANGED, [&strip] { strip.refresh(); });
}

void UserRelateInfoPanel::addEnergy(const UserBase& user, double top) {
    TextField& line = addLine(Column::Left, top, "");
    EnergyCountdown& countdown = *addAt<EnergyCountdown>({RIGHT_COLUMN, top + 4}, "精力回满时间:", descStyle(26));
    // One function fills the line now and on each update, so both show the same form. It reads the
    // record handed to it and keeps none.
    const auto show = [&line, &countdown](const UserBase& current) {
        line.setText("精力:" + std::to_string(current.energy));
        countdown.plan(current);
    };
    show(user);
    listen(EventBus::ins(), GameEvent::USER_DATA_UPDATED, show);
}

// The labels stand at once without numbers, and stay so if the answer brings no `UserRelateInfo`.
void UserRelateInfoPanel::addCampaignRecord() {
    addAt<Scale9Image>({30, 630}, uiTexture("propDetailBg"), 582, 204);
    addAt<Label>({LEFT_COLUMN, 650}, "pve战斗", TextStyle{.size = 30, .color = TEXT_BROWN, .bold = true});
    TextField& fights = addLine(Column::Left, 708, "战斗场次:");
    TextField& wins = addLine(Column::Left, 766, "胜利:");
    TextField& rate = addLine(Column::Right, 766, "胜率:");

    // The three captured names are references to fields on the panel, not local objects, so they
    // can still be used after this method has returned.
    send<GetUserInfoCmd>(owned([&](const amf::Value& answer) {
        const auto counters = answer["userRelateInfo"].record<UserRelateInfo>();
        if (!counters) return;
        // The numbers are appended to the labels already shown, so this may run only once for each
        // panel.
        fights.setText(fights.text() + std::to_string(counters->pveFightCount));
        wins.setText(wins.text() + std::to_string(counters->pveWinCount));
        rate.setText(rate.text() + std::to_string(winRate(counters->pveWinCount, counters->pveFightCount)) + "%");
    }));
}

} // namespace kordane
