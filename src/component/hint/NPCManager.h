/*
 * Shows one shared speaker on the stage, created at the first request and reused after that.
 */
#pragma once

#include <string>

#include "component/hint/GuideNPC.h"
#include "platform/display/Stage.h"

namespace kordane {

/// The one speaker of all hints.
class NPCManager {
public:
    static NPCManager& ins() { return Scope::get<NPCManager>(); }

    void showNPC(Point place, const std::string& markup) {
        if (!_npc) _npc = make<GuideNPC>();
        // The text is replaced before the speaker is put on the stage at its new place.
        _npc->showDialog(markup);
        Stage::game().addChild(_npc, place);
    }

    void hideNPC() {
        if (_npc) _npc->removeFromParent();
    }

private:
    Ref<GuideNPC> _npc;
};

} // namespace kordane
