#pragma once

#include "platform/text/TextField.h"

namespace kordane {

/// The red mark on a button that has news. It reads "!" until it is given a count.
class AttentionIcon : public Node {
public:
    AttentionIcon();

    /// Shows it with the count ("!" above 9), blinking unless told not to, and with a sound.
    void showAttentionCount(int count, bool hasTween = true);
    void deactive();

private:
    Ref<TextField> _countT;
};

} // namespace kordane
