#pragma once

#include "foundation/consts/ClientConst.h"
#include "foundation/service/ServiceDelegate.h"

namespace kordane {

/// The operations that tell what the player has ever owned.
class BookDelegate : public ServiceDelegate {
public:
    explicit BookDelegate(CommandBase& command) : ServiceDelegate(ClientConst::BOOK, command) {}

    void listUserHeroHandBook() { call("listUserHeroHandBook"); }
    void listUserEquipHandBook(int equipType) { call("listUserEquipHandBook", equipType); }
};

} // namespace kordane
