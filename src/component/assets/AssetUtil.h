#pragma once

#include <string_view>

#include "platform/core/Scope.h"
#include "platform/display/AssetManager.h"

namespace kordane {

/// The three holders through which views find textures and sounds. The root fills the first and the last.
struct AssetUtil {
    static AssetUtil& ins() { return Scope::get<AssetUtil>(); }

    AssetManager uiAsset{AssetManager::Atlases::Spread};    ///< the interface atlases, icons, sounds and music
    AssetManager fightAsset;                                ///< the pictures of the current fight
    AssetManager guideAsset{AssetManager::Atlases::Spread}; ///< the guide atlas
};

inline Texture uiTexture(std::string_view name) {
    return AssetUtil::ins().uiAsset.getTexture(name);
}

inline Texture guideTexture(std::string_view name) {
    return AssetUtil::ins().guideAsset.getTexture(name);
}

} // namespace kordane
