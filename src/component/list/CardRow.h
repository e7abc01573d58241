#pragma once

#include <string>

#include "component/assets/TextfieldFactory.h"
#include "component/list/ItemListItemRenderer.h"
#include "foundation/utils/GUtil.h"
#include "platform/text/TextField.h"
#include "platform/text/TextStyle.h"

namespace kordane {

/// The row of a hero, a soul or a piece of equipment: the common row with a remark at its right end.
template <class Record>
class CardRow : public ItemListItemRenderer<Record> {
protected:
    /// Writes the star line and the level line.
    void showStarAndLevel() {
        this->setStar(this->data()->star);
        this->_starT->setText(GUtil::text("star") + ":");
        this->_levelT->setText(GUtil::text("level") + ": Lv" + std::to_string(this->data()->level));
    }

    /// The row's one button, at the lower right.
    template <class Kind>
    Ref<Kind> addActionButton(const std::string& label = "") {
        auto button = this->template addAt<Kind>({433, 72}, label);
        button->setSize(140, 60);
        return button;
    }

    Ref<TextField> _rightT = this->template addAt<TextField>({364, 12}, 204, 30, "", rowStyle(24, HAlign::Right));
};

} // namespace kordane
