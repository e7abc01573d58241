#pragma once

#include "component/frame/JutsuIcons.h"
#include "component/list/CardRow.h"
#include "foundation/manager/DicManager.h"
#include "foundation/utils/ItemLookup.h"
#include "foundation/vos/model/UserHero.h"

namespace kordane {

/// What the rows of heroes share: picture, name, stars, level and the kinds of jutsu.
class HeroRow : public CardRow<UserHero> {
protected:
    void commitData() override {
        _itemFrame->showHero(data()->heroId, data()->star);
        _nameLabel->setText(heroName(data()->heroId));
        showStarAndLevel();
        _jutsuIcons->showJutsu(DicManager::ins().getHero(data()->heroId));
    }

private:
    Ref<JutsuIcons> _jutsuIcons = addAt<JutsuIcons>({304, 93});
};

} // namespace kordane
