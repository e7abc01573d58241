#pragma once

#include "platform/display/Node.h"

namespace kordane {

/// One page of the handbook. Its tiles come once the server has said which of them the player has owned.
class BookFrame : public Node {
public:
    /// The heroes' page, or with `ItemConst::ITEM_EQUIP` that of one type of equipment.
    BookFrame(int groupId, int equipType);
};

} // namespace kordane
