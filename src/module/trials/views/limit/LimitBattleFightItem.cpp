/*
 * Shows one slot of the limit battles and reports a press on its fight button by the slot's index.
 * The index picks both the picture and the rate word, so it must be below COUNT; at() throws for 3
 * or more.
 */
#include "module/trials/views/limit/LimitBattleFightItem.h"

#include <array>

#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/utils/GUtil.h"
#include "platform/amf/Packet.h"
#include "platform/text/TextField.h"

namespace kordane {

LimitBattleFightItem::LimitBattleFightItem(size_t findex)
    : _terms(addAt({0, 198})),
      _energy(_terms->addAt<AwardMoneyIcon>({104, 5}, descStyle(30))),
      _fightBtn(addAt<GreenButton>({16, 246}, GUtil::text("fight"))) {
    constexpr std::array<const char*, COUNT> RATE_WORDS{":低", ":一般", ":高"};
    _energy->setScale(0.72);
    add<TextureBtn>("limitBtn" + std::to_string(findex));
    _terms->addAt<TextField>({-6, 0}, 108, 44, GUtil::text("rate") + RATE_WORDS.at(findex),
                             descStyle(22, HAlign::Centre));
    listen(*_fightBtn, Button::TRIGGERED, [this, findex] {
        dispatch(SELECT, findex);
        SoundManager::playSound("click");
    });
    // Starts the slot empty: no gate hides the terms and disables the button, although fightable
    // defaults to true.
    renderData(nullptr);
}

void LimitBattleFightItem::renderData(const Ref<PveGate>& gate, bool fightable) {
    _terms->visible = gate != nullptr;
    _fightBtn->setEnabled(gate && fightable);
    // The old energy figure stays in place without a gate, unseen because its parent is hidden.
    if (gate) _energy->showInfo("energyIcon", gate->needEnergy);
}

} // namespace kordane
