#pragma once

#include <string_view>

#include "component/base/Buttons.h"
#include "component/list/ItemListItemRenderer.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/bean/UserDTO.h"

namespace kordane {

/// What the rows of the friends panel share: another player's name, level, and captain with its stars.
class PlayerRow : public ItemListItemRenderer<UserDTO> {
protected:
    PlayerRow();

    /// A button that bubbles `event` with the row's player; by default in the middle of the row's height.
    template <class ButtonType>
    void addAction(std::string_view labelKey, EventType<Ref<UserDTO>> event, double top = 42) {
        const auto button = addAt<ButtonType>({440, top}, GUtil::text(labelKey));
        button->setSize(128, 58);
        listen(*button, Button::TRIGGERED, [this, event] {
            bubble(event, data());
            SoundManager::playSound("click");
        });
    }

    void commitData() override;
};

} // namespace kordane
