/*
 * Turns requests about equipment into named remote calls. The methods pass their arguments on
 * unchanged, and the command given at construction goes to `ServiceDelegate` together with the
 * service's name.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/consts/ClientConst.h"
#include "foundation/service/Command.h"
#include "foundation/service/ServiceDelegate.h"
#include "platform/amf/Number.h"

namespace kordane {

/// The operations of the equipment service.
class EquipDelegate : public ServiceDelegate {
public:
    explicit EquipDelegate(CommandBase& command) : ServiceDelegate(ClientConst::EQUIP, command) {}

    void listEquips(int type) { call("listEquips", type); }
    void listHeroEquips(Number userHeroId) { call("listHeroEquips", userHeroId); }
    // Hero first, piece second: both are `Number`, so swapped arguments would still compile.
    void equip(Number uheroId, Number uequipId) { call("equip", uheroId, uequipId); }
    void strenEquip(Number uequipId) { call("strenEquip", uequipId); }
    void sellEquip(const std::vector<std::string>& uequipIds) { call("sellEquip", uequipIds); }
};

} // namespace kordane
