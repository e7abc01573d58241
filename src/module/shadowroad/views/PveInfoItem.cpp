/*
 * Draws one gate as a strip and turns input on it into bubbling events, leaving selection and the
 * checks before a fight to the listeners. showPveInfo binds the row to a gate and must come before
 * anything that reads one, as the constructor sets none. Rows are given a common detail box, whose
 * parent alone tells which row is selected. Once a fight starts, the row registers itself in
 * FightDataCenter for the later refresh.
 */
#include "module/shadowroad/views/PveInfoItem.h"

#include <algorithm>
#include <array>
#include <string>

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/utils/GUtil.h"
#include "module/fight/model/FightConst.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/fight/views/FightGuideTrigger.h"
#include "module/shadowroad/model/GateRules.h"
#include "platform/amf/Packet.h"

namespace kordane {

namespace {

constexpr Size GATE_STRIP{590, 113};
constexpr double GATE_FRAME_SCALE = 0.82;

struct GateLook {
    const char* background;
    const char* title;
};

/// By gate type.
constexpr std::array<GateLook, 3> GATE_LOOKS{
    {{"pveInfoItemUp", ""}, {"pveInfoItemSelected", "Boss"}, {"pveInfoItemUpBoss", "大Boss"}}};

// Each tag belongs to the gate id at the same index of GUIDE_ARRAY, so the two must stay in step.
// Other gates get an empty string, on which showPveInfo hides the tag.
std::string guideTagOf(Number gateId) {
    constexpr std::array TAGS{"阵型-前排讲解", "阵型-支援位讲解", "阵型-破路讲解"};
    for (size_t i = 0; i < TAGS.size(); ++i) {
        if (FightConst::GUIDE_ARRAY[i] == gateId) return TAGS[i];
    }
    return "";
}

} // namespace

Texture gateIcon(const PveGate& gate) {
    constexpr const char* BLANKS = " \t\r\n";
    const size_t first = gate.icon.find_first_not_of(BLANKS);
    if (first == std::string::npos) return {};
    // Cuts blanks at both ends: for " g7 " first is 1 and the last non-blank is 2, so the length
    // is 2 + 1 - 1 = 2.
    return uiTexture(gate.icon.substr(first, gate.icon.find_last_not_of(BLANKS) + 1 - first));
}

PveInfoItem::PveInfoItem(Ref<PveDetailContainer> detail)
    : Box(GATE_STRIP.width, GATE_STRIP.height),
      _detail(std::move(detail)),
      _bg(add<Scale9Image>(Texture{}, GATE_STRIP.width, GATE_STRIP.height)),
      _frame(addAt<CommonFrame>({12, 10})),
      _nameT(addAt<TextField>({122, 14}, 200, 42, "", outlinedStyle(30, HAlign::Left))),
      _stars(addAt<StarItem>({122, 63}, GATE_STARS)),
      _bossT(addAt<TextField>({306, 12}, 128, 46, "", titleStyle(34, 0xFFD45E))),
      _guideTag(addAt({232, 60})),
      _fightBtn(addAt<GreenButton>({445, 25}, GUtil::text("startrails"))) {
    _frame->setScale(GATE_FRAME_SCALE);
    _guideTag->add<Scale9Image>(uiTexture("tipsBg"), 196, 38);
    _guideT = _guideTag->add<TextField>(196, 38, "", outlinedStyle(21, HAlign::Centre, 0xFFE9A8));
    _fightBtn->setSize(139, 63);

    listen(*_fightBtn, Button::TRIGGERED, [this] {
        bubble(OPEN, this);
        SoundManager::playSound("click");
    });
    listen(*this, TAP, [this](const Touch& touch) {
        // The detail box hangs below the strip inside this row, so a touch that starts at y 113 or
        // lower does not toggle it.
        if (stageToLocal(touch.start).y >= GATE_STRIP.height) return;
        bubble(TOGGLE, this);
        SoundManager::playSound("click");
    });
}

void PveInfoItem::showPveInfo(Ref<UserPveGate> userPveGate) {
    _userPveGate = std::move(userPveGate);
    const PveGate& row = *_userPveGate->pveGate;
    // Keeps the index within GATE_LOOKS: a type above BIG_BOSS is drawn as a big boss, one below
    // NORMAL as a normal gate.
    const int type = std::clamp(row.gateType, GateType::NORMAL, GateType::BIG_BOSS);
    const GateLook& look = GATE_LOOKS[static_cast<size_t>(type)];
    _bg->setTexture(uiTexture(look.background));
    _bossT->setText(look.title);
    _frame->setColor(type + 1);
    _frame->setSource(gateIcon(row));
    _nameT->setText(row.name);
    _guideT->setText(guideTagOf(_userPveGate->pveGateId));
    _guideTag->visible = !_guideT->text().empty();
    updateView();
}

void PveInfoItem::updateView() {
    _stars->setStar(_userPveGate->star);
    // Zero counts as open; only a negative value disables the button.
    _fightBtn->setEnabled(_userPveGate->isOpen >= 0);
}

void PveInfoItem::setSelected(bool selected) {
    if (selected)
        addChild(_detail, {0, GATE_STRIP.height})->showInfo(*_userPveGate);
    else if (isSelected())
        _detail->removeFromParent();
    // Needs showInfo to have sized the detail box first: 113 + 211 = 324 without chance awards,
    // 113 + 360 = 473 with them.
    setHeight(GATE_STRIP.height + (selected ? _detail->size().height : 0));
}

void PveInfoItem::showSelectFrame(const Ref<Node>& shine, const Ref<Node>& newIcon) {
    // As a child of the frame the shine takes on its 0.82 scale, while the icon, placed on the
    // row, does not.
    _frame->addChild(shine, {-13, -13});
    addChild(newIcon, {0, -2});
}

void PveInfoItem::refreshStatus() {
    // The gate is the same, so the detail box keeps its height and the row needs no resizing.
    if (isSelected()) _detail->showInfo(*_userPveGate);
    updateView();
}

FightCost PveInfoItem::fightCost() const {
    return {.energy = _userPveGate->pveGate->needEnergy,
            .crystals = fightPrice(*_userPveGate),
            .countedGate = _userPveGate};
}

void PveInfoItem::fightStarted() {
    FightDataCenter& fight = FightDataCenter::ins();
    fight.screenBeforFight = ScreenConst::SCREEN_HERO_ROAD;
    // shared_from_this needs a row already held by a shared pointer, so rows have to come from
    // make.
    fight.currentPveInfoItem = std::static_pointer_cast<PveInfoItem>(shared_from_this());
    triggerFightGuide(GuideEvent::FIGHT_STARTED);
}

} // namespace kordane
