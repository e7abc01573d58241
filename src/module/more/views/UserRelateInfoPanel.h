#pragma once

#include "component/base/BasePanel.h"
#include "foundation/vos/model/UserBase.h"

namespace kordane {

/// In whole percent, cut off; 0 without a fight.
int winRate(int wins, int fights);

/// The player's own figures: purse, energy, line-up and campaign record.
class UserRelateInfoPanel : public BasePanel {
public:
    UserRelateInfoPanel();

private:
    enum class Column { Left, Right };

    TextField& addLine(Column column, double top, const std::string& text);
    void addLineUp();
    void addEnergy(const UserBase& user, double top);
    void addCampaignRecord();
};

} // namespace kordane
