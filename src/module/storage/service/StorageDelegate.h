#pragma once

#include "foundation/consts/ClientConst.h"
#include "foundation/service/ServiceDelegate.h"

namespace kordane {

/// The operation of the storage service.
class StorageDelegate : public ServiceDelegate {
public:
    explicit StorageDelegate(CommandBase& command) : ServiceDelegate(ClientConst::STORAGE, command) {}

    void listUserPacks() { call("listUserPacks"); }
};

} // namespace kordane
