#pragma once

#include <string>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "platform/display/Image.h"
#include "platform/display/Node.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The heading of a section of a card's details, 40 high: a word on a dark plate, and a rule to the right of it.
class SectionTitle : public Node {
public:
    explicit SectionTitle(const std::string& text) {
        add<Scale9Image>(uiTexture("heroLvBg"), 108, 40);
        add<TextField>(108, 38, text, titleStyle(28, 0xFFE9A8));
        addAt<Image>({114, 15}, uiTexture("line1"), 470, 10);
    }
};

} // namespace kordane
