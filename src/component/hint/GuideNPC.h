#pragma once

#include <string>

#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace kordane {

/// A figure with a speech bubble that fits its rich text.
class GuideNPC : public Node {
public:
    GuideNPC();

    void showDialog(const std::string& markup);

private:
    Ref<Image> _figure;
    Ref<Scale9Image> _bubble;
    Ref<RichText> _text;
};

} // namespace kordane
