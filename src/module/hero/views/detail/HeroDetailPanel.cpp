/*
 * Fills one reusable popup with a hero's card, stats, jutsus and bonds, for either a card of the
 * player's or a plain hero row. `showDetails` redoes every section, then decides whether the hero
 * counts as the player's own, which sets the button's label and action. The popup can be filled
 * again and again, so no section may rely on what an earlier hero left behind.
 */
#include "module/hero/views/detail/HeroDetailPanel.h"

#include <vector>

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "component/detail/SectionTitle.h"
#include "foundation/consts/GameConst.h"
#include "foundation/utils/Bonds.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/HeroGrowth.h"
#include "foundation/vos/dic/Hero.h"
#include "module/hero/controller/GrowthRequest.h"
#include "module/hero/views/detail/BondText.h"
#include "platform/controls/Button.h"

namespace kordane {

HeroDetailPanel::HeroDetailPanel() {
    setSize(624, 920);
    setTitle("cardInfo");

    _scroll = addAt<VContainer>({28, 68}, 592, 762);
    const auto sheet = _scroll->content().add();
    _detailCard = sheet->add<DetailCard>();
    _stats = sheet->addAt<UserHeroPropertyDetails>({300, 0});
    sheet->addAt<SectionTitle>({0, 346}, GUtil::text("jutsu"));
    _jutsus = sheet->addAt<HeroJutsuRows>({0, 390});
    sheet->addAt<SectionTitle>({0, 668}, GUtil::text("jb"));
    // Starts with no height, since only the text of the bonds can tell how tall it must be. It
    // stands last on the sheet, so its growth pushes nothing out of place.
    _bondsBg = sheet->addAt<Scale9Image>({0, 712}, uiTexture("panelInsideBg"), 585, 0);
    _bondsT = _bondsBg->addAt<RichText>({21, 11}, 543, "", accentedStyle(22));

    _operateBtn = addAt<GreenButton>({252, 836});
    listen(*_operateBtn, Button::TRIGGERED, [this] {
        // Without an own hero the button only closes the popup.
        if (_ownHero) askForGrowth(_ownHero);
        SoundManager::playSound("click");
        closeSelf();
    });
}

void HeroDetailPanel::showDetails(const amf::Value& targetHero, DetailKind kind) {
    _detailCard->showInfo(targetHero);
    _stats->showInfo(targetHero);
    if (const auto hero = targetHero.record<UserHero>()) {
        _jutsus->show(*hero);
        showBonds(hero->heroId);
    } else if (const auto row = targetHero.record<Hero>()) {
        _jutsus->show(*row);
        showBonds(row->id);
    }
    // A player's card shown with another kind leaves this null, so it can be looked at but not
    // grown.
    _ownHero = kind == DetailKind::Own ? targetHero.record<UserHero>() : nullptr;
    showButton();
    _scroll->scrollTo(0);
}

void HeroDetailPanel::showBonds(Number heroId) {
    const std::vector<Bond> bonds = bondsOf(heroId);
    // Comes after the stats have been filled, because the bonds are added to what is already
    // there.
    _stats->addBonds(bonds);
    _bondsT->setMarkup(bondsMarkup(bonds));
    // The text starts 11 below the top and gets the same margin beneath it: a text 100 high makes
    // a block of 122.
    _bondsBg->setHeight(_bondsT->height() + 2 * _bondsT->y);
}

void HeroDetailPanel::showButton() {
    // At the level cap with a stage still to gain, the next step is a rebirth; otherwise the label
    // speaks of an upgrade.
    const bool ripe = _ownHero && atLevelCap(*_ownHero) && _ownHero->stage < GameConst::MAX_HERO_STAGE;
    _operateBtn->setLabel(GUtil::text(!_ownHero ? "confirm" : ripe ? "reborn" : "upgrade"));
    _operateBtn->setEnabled(!_ownHero || nextGrowthStep(*_ownHero) != GrowthStep::None);
}

} // namespace kordane
