#pragma once

#include <string>
#include <utility>

#include "component/assets/TextfieldFactory.h"
#include "component/dialog/DialogPanel.h"
#include "platform/controls/PopUpManager.h"

namespace kordane {

/// Asks or tells the player something in a dialog that is gone once it is answered.
///
///     Dialog::showDialog(DialogButtons::ConfirmAndCancel, "确定要退出游戏么", {owned([this] { leave(); })});
class Dialog {
public:
    static void showDialog(DialogButtons buttons, const Ref<Node>& contents, DialogChoice confirm = {},
                           DialogChoice cancel = {}) {
        PopUpManager::addPopUp(make<DialogPanel>(buttons, contents, std::move(confirm), std::move(cancel)), true,
                               false);
    }

    static void showDialog(DialogButtons buttons, const std::string& text, DialogChoice confirm = {},
                           DialogChoice cancel = {}) {
        const auto body = TextfieldFactory::createDescT(text, 550, 120);
        body->y = 36;
        showDialog(buttons, body, std::move(confirm), std::move(cancel));
    }
};

} // namespace kordane
