#pragma once

#include "component/frame/ItemFrame.h"
#include "foundation/vos/bean/PvpDTO.h"
#include "platform/text/TextField.h"

namespace kordane {

bool isOwnEntry(const PvpDTO& entry);

/// The tile of one ranked player: captain, rank and its trend, level, name and id.
class PvpHeroItem : public Box {
public:
    /// Bubbles when it is tapped.
    static constexpr EventType<Ref<PvpDTO>> TRIGGERED{"triggered"};
    static constexpr Size SIZE{300, 124};

    PvpHeroItem();

    void showInfo(Ref<PvpDTO> entry);
    const Ref<PvpDTO>& targetPvPDTO() const { return _entry; }

private:
    Ref<PvpDTO> _entry;
    Ref<Scale9Image> _bg;
    Ref<ItemFrame> _itemFrame;
    Ref<Image> _badge;
    Ref<Label> _rankT;
    Ref<Image> _trend;
    Ref<Label> _levelT;
    Ref<TextField> _idT;
    Ref<TextField> _nameT;
};

} // namespace kordane
