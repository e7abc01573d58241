#pragma once

#include <utility>

#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/service/EntryLoad.h"
#include "module/storage/service/StorageDelegate.h"

namespace kordane {

/// Loads the player's props and rebirth materials, at the entry and again after the server has used some up.
class GetStorageListCmd : public EntryLoad<PresentList<UserPack>> {
public:
    GetStorageListCmd(Callback<> loaded, Callback<const FaultInfo&> failed)
        : EntryLoad(std::move(loaded), std::move(failed)) {
        StorageDelegate(*this).listUserPacks();
    }

private:
    void result(PresentList<UserPack> packs) override {
        if (replacing(Holding::STORAGE)) {
            GameModel::ins().packList = std::move(packs.records);
            EventBus::ins().dispatch(GameEvent::STORAGE_CHANGED, GameModel::ins().packList);
        }
        _loaded();
    }
};

} // namespace kordane
