#pragma once

#include "module/fight/views/RoleCard.h"

namespace kordane {

/// The layer on which the fighters stand. The fight model keeps the lists of their cards.
class FightScene : public Node {
public:
    FightScene() { touchable = false; }

    /// Gives every role of the fight a card on its slot.
    void initFight();
    /// Leaves it empty and still.
    void clearScene();

private:
    Ref<RoleCard> createCard(const FightRole& role);
};

} // namespace kordane
