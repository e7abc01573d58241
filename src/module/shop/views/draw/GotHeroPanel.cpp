/*
 * Fills the card and the property block for either kind of record, then adds the jutsus for a hero
 * or shortens the panel for souls.
 */
#include "module/shop/views/draw/GotHeroPanel.h"

#include "component/detail/HeroJutsuRows.h"
#include "component/detail/SectionTitle.h"
#include "component/detail/UserHeroPropertyDetails.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/utils/GUtil.h"

namespace kordane {

GotHeroPanel::GotHeroPanel() : CardPanel("gotCards", 878, Gold::Hidden) {
    _operateBtn->setLabel(GUtil::text("confirm"));
    // The step is read once, here, so a panel made outside the guide's draw does not react to
    // CLOSE_SELF.
    if (GameModel::ins().guideStep() == GUIDE_STEP)
        listen(EventBus::ins(), GuideEvent::CLOSE_SELF, [this] { closeSelf(); });
}

void GotHeroPanel::showDetails(const amf::Value& record) {
    constexpr double JUTSUS_TOP = 440;
    constexpr double JUTSUS_HEIGHT = 340;

    _detailCard->showInfo(record);
    addBlock<UserHeroPropertyDetails>()->showInfo(record);
    if (const auto hero = record.record<UserHero>()) {
        addAt<SectionTitle>({28, JUTSUS_TOP}, GUtil::text("jutsu"));
        addAt<HeroJutsuRows>({28, JUTSUS_TOP + 48})->show(*hero);
    } else {
        _detailCard->addAt<Image>({-6, -8}, uiTexture("heroSoulIcon"))->setScale(1.6);
        // The button moves up by as much as the panel loses, which keeps its distance from the
        // lower edge. The move is relative to where it stands, so this is meant for one call per
        // panel.
        setSize(_bg->width(), _bg->height() - JUTSUS_HEIGHT);
        _operateBtn->y -= JUTSUS_HEIGHT;
    }
}

} // namespace kordane
