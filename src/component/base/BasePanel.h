#pragma once

#include <string_view>

#include "component/base/Buttons.h"
#include "component/base/PopUp.h"

namespace kordane {

/// The base of the modal popup panels: background, title and close button. A subclass adds its content in its
/// constructor; its opener calls `make<StoragePanel>()->open(40)`.
class BasePanel : public PopUp {
public:
    BasePanel();

    /// Shows it as a modal popup. On the first opening its top edge lands at half of `openerY`; it keeps that place.
    void open(double openerY = 0);
    /// The closing animation, then `removeSelf`.
    void closeSelf();

    void setSize(double panelWidth, double panelHeight);
    /// By text key.
    void setTitle(std::string_view key);

protected:
    /// Runs on every opening.
    virtual void opened() {}
    /// The close button.
    virtual void closeHandler() { closeSelf(); }

    /// Closes at once.
    virtual void removeSelf();

    Ref<Scale9Image> _bg;
    Ref<Image> _inBg;
    Ref<TextField> _titleT;
    Ref<TextureBtn> _closeBtn;

private:
    void place() override;
};

} // namespace kordane
