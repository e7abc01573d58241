#pragma once

#include <utility>

#include "foundation/model/GameModel.h"
#include "foundation/service/EntryLoad.h"
#include "module/storage/service/StorageDelegate.h"

namespace kordane {

/// Loads the player's props and rebirth materials.
class GetStorageListCmd : public EntryLoad<RefList<UserPack>> {
public:
    GetStorageListCmd(Callback<> loaded, Callback<const FaultInfo&> failed)
        : EntryLoad(std::move(loaded), std::move(failed)) {
        StorageDelegate(*this).listUserPacks();
    }

private:
    void result(RefList<UserPack> packs) override {
        GameModel::ins().packList = std::move(packs);
        _loaded();
    }
};

} // namespace kordane
