#pragma once

#include "component/base/SelectFrame.h"
#include "foundation/vos/dic/Pve.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/display/Node.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The tab of a kind of trial. Below the kind's level it shows a lock, but can still be selected.
class TrialsListItemRenderer : public ItemRenderer<Ref<Pve>> {
public:
    TrialsListItemRenderer();

private:
    void commitData() override;
    void selectionChanged() override;
    void showLock();

    Ref<Image> _icon;
    Ref<Node> _lock;
    Ref<TextField> _lockT;
    Ref<SelectFrame> _selectFrame;
    Ref<TextField> _nameT;
};

} // namespace kordane
