#pragma once

#include "component/frame/CardFrame.h"
#include "foundation/vos/model/UserHero.h"
#include "platform/display/Image.h"
#include "platform/display/Node.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The hero card in a line-up slot, which is also what moves during a drag. Without a hero it shows nothing.
class EmbattleHeroItem : public Node {
public:
    EmbattleHeroItem();

    const Ref<UserHero>& targetHero() const { return _targetHero; }
    void setTargetHero(Ref<UserHero> hero);

private:
    Ref<UserHero> _targetHero;
    Ref<Image> _picture;
    Ref<CardFrame> _frame;
    Ref<TextField> _levelT;
};

} // namespace kordane
