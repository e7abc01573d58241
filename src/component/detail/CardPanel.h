#pragma once

#include <string_view>

#include "component/base/BasePanel.h"
#include "component/base/Buttons.h"
#include "component/frame/DetailCard.h"
#include "platform/display/Stage.h"

namespace kordane {

/// The base of the popups that show one big card, a block of text beside it and a button at the foot.
class CardPanel : public BasePanel {
public:
    /// Opens it in the middle of the stage.
    void show() { open(Stage::game().size().height - _bg->size().height); }

protected:
    enum class Gold { Hidden, Shown };

    CardPanel(std::string_view titleKey, double panelHeight, Gold gold);

    /// The block that stands beside the card; it has 285 by 340 there.
    template <class Block>
    Ref<Block> addBlock() {
        return addAt<Block>({328, _detailCard->y});
    }

    virtual void operate() = 0;

    Ref<DetailCard> _detailCard;
    Ref<GreenButton> _operateBtn;
};

} // namespace kordane
