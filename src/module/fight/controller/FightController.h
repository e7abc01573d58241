#pragma once

#include <optional>

#include "module/fight/controller/ActionController.h"
#include "module/fight/views/FightLesson.h"
#include "platform/amf/Value.h"

namespace kordane {

/// Replays a fight record: the opening show, then its actions one at a time, with the stops of the guide fights.
class FightController {
public:
    static FightController& ins() { return Scope::get<FightController>(); }

    /// Flattens the record's rounds into the list of actions.
    void parseFightData(const amf::Value& fightData);
    /// Plays from the beginning, on cards that have just been built.
    void startup();
    /// Asks for the result now. The action being played runs to its end, and nothing follows it.
    void skipFight();
    /// Ends the playback at once and forgets the actions.
    void dispose();

private:
    void stop();
    void openingShow();
    void nextOrder();
    void actionCompleteHandler();
    void playOver();

    std::optional<FightLesson::Topic> lessonAfter(const Action& action) const;
    void teach(FightLesson::Topic topic);

    RefList<Action> _actions;
    size_t _index = 0; ///< of the next action
    Ref<ActionController> _player;
    Ref<FightLesson> _lesson;
    Owner _sequence; ///< of whatever would carry the playback on
};

} // namespace kordane
