#pragma once

#include "component/base/BasePanel.h"
#include "component/base/Buttons.h"
#include "component/base/VContainer.h"
#include "component/detail/HeroJutsuRows.h"
#include "component/detail/UserHeroPropertyDetails.h"
#include "component/dialog/DetailCardOpener.h"
#include "component/frame/DetailCard.h"
#include "foundation/vos/model/UserHero.h"
#include "platform/amf/Number.h"
#include "platform/amf/Value.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The detail popup of a hero: card, stats, jutsus and bonds. For the player's own, its button leads to the next
/// growth step.
class HeroDetailPanel : public BasePanel {
public:
    HeroDetailPanel();

    /// A `UserHero` or a `Hero`.
    void showDetails(const amf::Value& targetHero, DetailKind kind);
    void show() { open(40); }

private:
    void showBonds(Number heroId);
    void showButton();

    Ref<VContainer> _scroll;
    Ref<DetailCard> _detailCard;
    Ref<UserHeroPropertyDetails> _stats;
    Ref<HeroJutsuRows> _jutsus;
    Ref<Scale9Image> _bondsBg;
    Ref<RichText> _bondsT;
    Ref<GreenButton> _operateBtn;
    Ref<UserHero> _ownHero; ///< none while the popup is only for looking
};

} // namespace kordane
