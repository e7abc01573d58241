#pragma once

#include "component/dialog/DialogPanel.h"
#include "foundation/vos/dic/AwardItem.h"
#include "platform/controls/List.h"

namespace kordane {

/// The popup that shows what has been granted, over a turning shine. It grants nothing itself.
class AwardDialog {
public:
    /// Nothing for an empty list. While the popup is open, the new list replaces the old.
    static void showAwards(const RefList<AwardItem>& awards);

    AwardDialog();

private:
    void show(const RefList<AwardItem>& awards);

    Ref<DialogPanel> _dialog;
    Ref<Image> _shine;
    Ref<List<Ref<AwardItem>>> _awardList;
    Handle _turning;
};

} // namespace kordane
