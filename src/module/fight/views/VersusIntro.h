#pragma once

#include "component/frame/DetailCard.h"
#include "platform/display/Image.h"

namespace kordane {

/// Opens a fight: the two captains slide in from opposite sides and the "vs" lands between them.
class VersusIntro : public Node {
public:
    VersusIntro();

    void play(const amf::Value& fightData, Callback<> over);
    /// Hides it and lets go of the portraits.
    void stop();

private:
    void land();

    Ref<DetailCard> _enemyCard;
    Ref<DetailCard> _selfCard;
    Ref<Image> _vs;
};

} // namespace kordane
