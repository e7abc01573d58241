#pragma once

#include "module/guide/views/story/StoryScene.h"

namespace kordane {

/// The tale that a new player sees first, about 52 seconds long. After its opening it can be skipped. It ends on the
/// enter button, which sends `GameEvent::ENTER_GAME` from the movie.
class StoryMovie : public Clip {
public:
    static constexpr int SKIP_ARMED = 272;
    static constexpr int SKIP_DISARMED = 1223;
    static constexpr int SKIP_TARGET = 1232;
    static constexpr int LAST_FRAME = 1254;

    StoryMovie();

private:
    void addScenes();
    void addSkipZone();
    void addEnterButton();
    void skip();

    RefList<StoryScene> _scenes;
};

} // namespace kordane
