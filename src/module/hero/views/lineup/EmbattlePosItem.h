#pragma once

#include <optional>
#include <utility>

#include "foundation/vos/model/UserHero.h"
#include "module/hero/views/lineup/EmbattleHeroItem.h"
#include "platform/controls/DragDrop.h"
#include "platform/display/Box.h"
#include "platform/display/Node.h"
#include "platform/display/Touch.h"

namespace kordane {

/// One slot of a line-up. It reports taps, lets its card be dragged away and trades cards with the slot whose card is
/// dropped on it. It never writes to a hero.
class EmbattlePosItem : public Box, public DropTarget {
public:
    /// `isEmbattle`: it belongs to the editor, where the partner's place stays empty.
    EmbattlePosItem(int slotPos, bool isEmbattle, bool isDragable);

    const int pos;

    const Ref<UserHero>& getTargetHero() const { return _targetHeroItem->targetHero(); }
    void setTargetHero(Ref<UserHero> hero) { _targetHeroItem->setTargetHero(std::move(hero)); }

    bool dragEnter(Node& source) override;
    void drop(Node& source) override;

private:
    int posType() const;
    void addBackground();
    void addMarks();
    void setTargetHeroItem(Ref<EmbattleHeroItem> card);
    void onTouch(const Touch& touch);
    bool canLeave() const;
    void startDrag(const Touch& touch);

    bool _isEmbattle;
    bool _isDragable;
    Ref<Node> _cardLayer;
    Ref<EmbattleHeroItem> _targetHeroItem;
    std::optional<int> _touchId;
};

} // namespace kordane
