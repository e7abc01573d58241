#pragma once

#include "component/base/Buttons.h"
#include "module/hero/views/rows/HeroRow.h"
#include "platform/display/Image.h"

namespace kordane {

/// A row of the hero camp: the hero, its place in the line-up and the button of its next growth step.
class HeroListItemRenderer : public HeroRow {
public:
    HeroListItemRenderer();

private:
    void commitData() override;

    Ref<Image> _fightImg;
    Ref<Image> _leadImg;
    Ref<GreenButton> _operateBtn;
};

} // namespace kordane
