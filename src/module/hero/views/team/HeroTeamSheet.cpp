/*
 * Puts one hero's details together and opens what the player taps. showHero fills every part,
 * while showEquipment refreshes just the slots and the added stats, so it can also answer the
 * equipment events without rebuilding the rest. Taps on a slot lead to the worn piece or to a
 * chooser for its type, with the hero passed on through ScreenDataHolder.
 */
#include "module/hero/views/team/HeroTeamSheet.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "component/detail/SectionTitle.h"
#include "component/dialog/DetailCardOpener.h"
#include "foundation/consts/EquipTypeConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/event/GuideLesson.h"
#include "foundation/manager/DicManager.h"
#include "foundation/model/ScreenDataHolder.h"
#include "foundation/utils/Bonds.h"
#include "foundation/utils/GUtil.h"
#include "module/equip/views/ChooseEquipToEquipPanel.h"
#include "module/hero/model/Positions.h"
#include "module/hero/views/detail/BondText.h"

namespace kordane {

namespace {

// Labels go by index, so a skipped name does not shift the others: the names "A", "-1" and "B"
// give "主动:A  队长:B  ". A hero without jutsus of its own yields an empty text, whatever the
// dictionary lists.
std::string jutsuNames(const UserHero& hero) {
    constexpr std::array LABELS{"主动:", "被动:", "队长:"};
    const auto row = DicManager::ins().getHero(hero.heroId);
    if (!row || hero.jutsus.empty()) return "";

    std::string text;
    // The smaller size bounds the loop, because the row may hold fewer names than there are
    // labels, or more.
    for (size_t i = 0; i < std::min(LABELS.size(), row->jnames.size()); ++i) {
        const std::string& jname = row->jnames[i];
        if (!jname.empty() && jname != "-1") text += LABELS[i] + jname + "  ";
    }
    return text;
}

} // namespace

HeroTeamSheet::HeroTeamSheet()
    : _detailCard(add<DetailCard>()),
      _positionImg(_detailCard->addAt<Image>({212, 14})),
      _stats(addAt<UserHeroPropertyDetails>({300, 0})) {
    // Hidden until showHero has a hero to fill it with.
    visible = false;
    listen(*_detailCard, TAP, [this] {
        DetailCardOpener::ins().showDetailCardPanel(_hero, DetailKind::Own);
        SoundManager::playSound("click");
    });

    addAt<Scale9Image>({0, 350}, uiTexture("panelInsideBg"), 585, 172);
    for (int type = EquipTypeConst::EQUIP_TYPE_ATTACK; type <= EquipTypeConst::EQUIP_TYPE_LIFE; ++type) {
        // `slot` refers to the item itself, not to its entry in _slots, so the tap handler's
        // capture stays valid when the list grows. Types 1, 2 and 3 land at x = 61, 237 and 413.
        const auto& slot = *_slots.emplace_back(addAt<HeroTeamDetailEquipItem>({61 + 176.0 * (type - 1), 373}, type));
        listen(*_slots.back(), TAP, [this, &slot] { openSlot(slot); });
    }

    _jutsuT = addSection(528, "jutsu", 36);
    _bondsT = addSection(630, "jb", 80);

    listen(EventBus::ins(), GameEvent::EQUIP_PUT_ON, [this] { showEquipment(); });
    listen(EventBus::ins(), GameEvent::EQUIP_STRENTHED, [this] { showEquipment(); });
}

Ref<TextField> HeroTeamSheet::addSection(double top, std::string_view titleKey, double textHeight) {
    addAt<SectionTitle>({0, top}, GUtil::text(titleKey));
    // The inset is 16 taller than its text, which leaves 8 above and below. The section at 528
    // thus ends at 528 + 44 + 52 = 624, just before the next one at 630; a taller text needs the
    // following tops moved.
    const auto inset = addAt<Scale9Image>({0, top + 44}, uiTexture("propDetailBg"), 585, textHeight + 16);
    return inset->addAt<TextField>({20, 8}, 545, textHeight, "", accentedStyle(26));
}

void HeroTeamSheet::showHero(Ref<UserHero> hero) {
    _hero = std::move(hero);
    visible = true;
    _detailCard->showInfo(_hero);
    _positionImg->setTexture(uiTexture(positionMark(_hero->position)));

    // Worked out once for both uses: the bonds' part in the stats and their names in the text.
    const std::vector<Bond> bonds = bondsOf(_hero->heroId);
    _stats->showInfo(_hero);
    _stats->addBonds(bonds);
    _bondsT->setMarkup(bondNamesMarkup(bonds));
    _jutsuT->setText(jutsuNames(*_hero));
    showEquipment();
}

void HeroTeamSheet::showEquipment() {
    // The equipment events can arrive before any hero has been shown.
    if (!_hero) return;
    for (const auto& slot : _slots) slot->showWornBy(*_hero);
    _stats->showAddDetail(_hero);
}

void HeroTeamSheet::openSlot(const HeroTeamDetailEquipItem& slot) {
    // Another screen may just have handed over a hero that is not shown yet.
    ScreenDataHolder::ins().selectedUserHero = _hero;
    if (slot.equip()) {
        DetailCardOpener::ins().showDetailCardPanel(slot.equip(), DetailKind::Own);
    } else {
        make<ChooseEquipToEquipPanel>(slot.type)->show();
        // The guide is told after the chooser has been shown, and just for an empty slot.
        tellGuide(GuideLesson::Equipment, GuideEvent::SHOW_CHOOSE_EQUIP);
    }
    SoundManager::playSound("click");
}

} // namespace kordane
