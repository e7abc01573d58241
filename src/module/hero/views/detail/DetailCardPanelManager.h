#pragma once

#include "component/dialog/DetailCardOpener.h"
#include "module/equip/views/EquipDetailPanel.h"
#include "module/hero/views/detail/HeroDetailPanel.h"
#include "module/hero/views/detail/HeroHirePanel.h"
#include "platform/amf/Value.h"

namespace kordane {

/// Picks the detail popup for a record and opens it. Each popup is made on first use and kept.
class DetailCardPanelManager : public DetailCardOpener {
public:
    void showDetailCardPanel(const amf::Value& sourceData, DetailKind kind) override;

private:
    Ref<HeroDetailPanel> _heroPanel;
    Ref<HeroHirePanel> _soulPanel;
    Ref<EquipDetailPanel> _equipPanel;
};

} // namespace kordane
