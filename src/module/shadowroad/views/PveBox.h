#pragma once

#include "component/base/Buttons.h"
#include "foundation/vos/dic/Pve.h"
#include "module/shadowroad/model/GateRules.h"
#include "platform/core/Callback.h"
#include "platform/display/Box.h"
#include "platform/display/Image.h"

namespace kordane {

/// The box under a finished chapter, which opens once every gate has three stars.
class PveBox : public Box {
public:
    PveBox();

    /// Runs after each press of the button.
    Callback<> openCallBack;

    void refreshView(const Pve& chapter, BoxStatus status);
    const Button& button() const { return *_openBtn; }

private:
    void setReady(bool ready);

    Ref<Image> _picture;
    Ref<YellowButton> _openBtn;
    Number _pveId = unset;
};

} // namespace kordane
