#pragma once

#include <string>

#include "component/base/Buttons.h"
#include "component/base/PopUp.h"

namespace kordane {

enum class DialogButtons { ConfirmAndCancel = 1, ConfirmOnly = 2, CancelOnly = 3 };

/// What a button of a dialog does and says; with no label it reads "确定" or "取消".
struct DialogChoice {
    Callback<> action{};
    std::string label{};
};

/// A modal box in the middle of the stage with a content area and one or two buttons. Of its two actions at most one
/// runs, once; the close button runs neither.
class DialogPanel : public PopUp {
public:
    /// Sent as it starts to close.
    static constexpr EventType<> CLOSE{"close"};

    DialogPanel(DialogButtons buttons, const Ref<Node>& contents, DialogChoice confirm = {}, DialogChoice cancel = {});

    /// 554 wide, from (35, 82).
    Node& getContainer() const { return *_contentContainer; }

private:
    void place() override;
    void choose(Callback<> action);
    void close();

    Ref<Scale9Image> _bg;
    Ref<Node> _contentContainer;
    Callback<> _confirmFun;
    Callback<> _cancleFun;
};

} // namespace kordane
