/*
 * Shows how many souls of a hero the player owns against the number needed, and offers to hire
 * once there are enough. The press itself hires nothing: it bubbles the soul stack up for a parent
 * to open the hire panel.
 */
#include "module/hero/views/rows/SoulListItemRender.h"

#include <string>

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "foundation/event/GameEvent.h"
#include "foundation/manager/DicManager.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/ItemLookup.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"

namespace kordane {

SoulListItemRender::SoulListItemRender() : _hireBtn(addActionButton<GreenButton>(GUtil::text("hire"))) {
    addAt<Image>({6, 6}, uiTexture("heroSoulIcon"))->touchable = false;
    _starT->setText(GUtil::text("star"));
    listen(*_hireBtn, Button::TRIGGERED, [this] {
        bubble(GameEvent::SHOW_HERO_HIRE_PANEL, data());
        SoundManager::playSound("click");
    });
}

void SoulListItemRender::commitData() {
    const UserSoul& soul = *data();
    const auto row = DicManager::ins().getHero(soul.heroId);
    const int needed = row ? row->needSoulCount : 0;

    _itemFrame->showHero(soul.heroId, soul.star);
    setStar(soul.star);
    _nameLabel->setText(heroName(soul.heroId));
    _levelT->setText(GUtil::text("own") + ": " + std::to_string(soul.number) + "/" + std::to_string(needed));
    _rightT->setText(GUtil::text("hireCountDesc", needed));
    // Without a dictionary row `needed` is 0 and any count would pass, hence the check of `row`.
    // With 30 needed, 29 souls leave the button disabled and 30 enable it.
    _hireBtn->setEnabled(row && soul.number >= needed);
}

} // namespace kordane
