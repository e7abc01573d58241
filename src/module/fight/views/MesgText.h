#pragma once

#include "module/fight/model/ActionInfoConst.h"
#include "platform/display/Node.h"
#include "platform/text/TextField.h"

namespace kordane {

/// A text that rises over a fighter's card and is gone: an amount, the word of a jutsu's effect, or a dodge.
class MesgText : public Node {
public:
    /// Over the place where the card is now.
    static void show(const Node& card, MesgKind kind, int amount = 0, bool critical = false);

    MesgText(MesgKind kind, int amount, bool critical);

private:
    void rise();

    Ref<TextField> _words; ///< none for a dodge
};

} // namespace kordane
