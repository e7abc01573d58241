#pragma once

#include <string>

#include "foundation/vos/model/UserBase.h"
#include "platform/core/Event.h"

namespace kordane {

/// The events of the new-player guide, all on the `EventBus`. Most are triggers by which a screen tells the running
/// step what the player has done.
struct GuideEvent {
    static constexpr EventType<int> ENTER_STEP{"enterStep"};
    static constexpr EventType<Ref<UserBase>> NEW_USER_CREATED{"userCreated"};
    static constexpr EventType<> GUIDE_OVER{"guideOver"};
    static constexpr EventType<> CLOSE_SELF{"closeSelf"};
    /// A call has failed, whether the player was told or not, so a trigger or a list that was to follow it will not
    /// come. With the call's name on the wire, such as "pveClient.listUserPveGates".
    static constexpr EventType<std::string> CALL_FAILED{"callFailed"};

    // The line-up.

    /// With the current guide step.
    static constexpr EventType<int> SHOW_CHOOSE_HERO{"nShowCHero"};
    static constexpr EventType<> EMBATTLE_SAVED{"embattleSaved"};
    static constexpr EventType<> EMBATTLE_SWITCHED{"embattlswcd"};
    static constexpr EventType<> EMBATTLE_NO_CHANGE{"embatlNCg"};

    // The first fight.

    static constexpr EventType<> PARTNER_PANEL_SHOWN{"ppsn"};
    static constexpr EventType<> PARTNERL_CHOOSEN{"ptncs"};
    static constexpr EventType<> CONFIRM_EMBATTLE_SHOWN{"cfebsn"};
    static constexpr EventType<> FIGHT_STARTED{"ftsted"};
    static constexpr EventType<> SHOW_FIGHT_RESULT_PANEL{"sfrp"};
    static constexpr EventType<> WIN_PANEL_CLOSED{"winPanelClosed"};

    // Growth, equipment and the shop.

    static constexpr EventType<> SHOW_HEROS{"shrs"};
    static constexpr EventType<> SHOW_CHOOSE_HERO_PANEL{"shup"};
    static constexpr EventType<> SELECT_METERIAL_HERO{"slmth"};
    static constexpr EventType<> M_HERO_SELECT_DONE{"mhsd"};
    static constexpr EventType<> HERO_UPDATED{"hudtd"};
    static constexpr EventType<> SHOW_CHOOSE_EQUIP{"sceqp"};
    static constexpr EventType<> EQUIP_SELECTED{"equipsltd"};
    static constexpr EventType<> HERO_BOUGHT{"hbt"};
};

} // namespace kordane
