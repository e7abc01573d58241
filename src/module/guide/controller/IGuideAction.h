#pragma once

namespace kordane {

/// One step of the guide, as its manager sees it.
class IGuideAction {
public:
    virtual ~IGuideAction() = default;

    virtual void start() = 0;
    /// It hears nothing more. Mask, arrow and speaker stay, for the next step to replace.
    virtual void stop() = 0;
};

} // namespace kordane
