#pragma once

#include <utility>

#include "foundation/model/GameModel.h"
#include "foundation/service/EntryLoad.h"
#include "module/storage/service/StorageDelegate.h"

namespace kordane {

/// Loads the player's props and rebirth materials.
class GetStorageListCmd : public EntryLoad<PresentList<UserPack>> {
public:
    GetStorageListCmd(Callback<> loaded, Callback<const FaultInfo&> failed)
        : EntryLoad(std::move(loaded), std::move(failed)) {
        StorageDelegate(*this).listUserPacks();
    }

private:
    void result(PresentList<UserPack> packs) override {
        GameModel::ins().packList = std::move(packs.records);
        _loaded();
    }
};

} // namespace kordane
