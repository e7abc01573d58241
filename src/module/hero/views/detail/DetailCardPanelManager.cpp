/*
 * Sends a record to the popup for its type, making that popup if it is not there yet, and refills
 * it on each call. A record of another type opens nothing.
 */
#include "module/hero/views/detail/DetailCardPanelManager.h"

#include "foundation/vos/dic/Equip.h"
#include "foundation/vos/dic/Hero.h"
#include "foundation/vos/model/UserEquip.h"
#include "foundation/vos/model/UserHero.h"
#include "foundation/vos/model/UserSoul.h"

namespace kordane {

void DetailCardPanelManager::showDetailCardPanel(const amf::Value& sourceData, DetailKind kind) {
    // Works for all three popups because each has a `showDetails` taking a record and a kind, and
    // a `show`.
    const auto showIn = [kind]<class Panel>(Ref<Panel>& panel, const auto& record) {
        if (!panel) panel = make<Panel>();
        panel->showDetails(record, kind);
        panel->show();
    };

    if (sourceData.record<UserHero>() || sourceData.record<Hero>()) {
        showIn(_heroPanel, sourceData);
    } else if (const auto soul = sourceData.record<UserSoul>()) {
        // The soul popup takes the record itself, while the other two get the raw value, which may
        // hold either of two types.
        showIn(_soulPanel, soul);
    } else if (sourceData.record<UserEquip>() || sourceData.record<Equip>()) {
        showIn(_equipPanel, sourceData);
    }
}

} // namespace kordane
