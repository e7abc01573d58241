#pragma once

#include "component/base/BasePanel.h"
#include "component/frame/DetailCard.h"
#include "component/frame/StarItem.h"
#include "foundation/vos/bean/UserDTO.h"

namespace kordane {

/// After a won fight: offers to ask the recommended partner to become a friend.
class AddPartnerPanel : public BasePanel {
public:
    /// `closed` runs once it is gone, whatever the player chose.
    explicit AddPartnerPanel(Callback<> closed);

    void showPlayerInfo(const UserDTO& player);

private:
    void confirmHandler();
    void closeHandler() override;
    void removeSelf() override;

    Callback<> _closed;
    Ref<TextField> _playerT;
    Ref<DetailCard> _card;
    Ref<StarItem> _stars;
    int _userId = 0;
};

} // namespace kordane
