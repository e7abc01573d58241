#pragma once

#include <string>

#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The floating tip in the middle of the stage. There is one; a new text replaces the old.
class InfoTips {
public:
    static InfoTips& ins() { return Scope::get<InfoTips>(); }

    InfoTips();

    void showInfo(const std::string& info);

private:
    Ref<Node> _view = make<Node>();
    Ref<Scale9Image> _infoBg;
    Ref<TextField> _infoT;
};

} // namespace kordane
