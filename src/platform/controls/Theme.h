#pragma once

#include <string>

#include "platform/core/Scope.h"
#include "platform/display/AssetManager.h"

namespace kordane {

/// The looks of a button. One that is missing is derived from `up`.
struct ButtonSkin {
    Texture up;
    Texture down{};
    Texture disabled{};
    Texture selected{};
};

/// Skins the controls by texture key, from the holder of the interface atlases. It is installed once they are loaded.
class Theme {
public:
    static Theme& ins() { return Scope::get<Theme>(); }

    explicit Theme(const AssetManager& assets) : _assets(assets) {}

    Texture texture(const std::string& key) const { return _assets.getTexture(key); }

    /// A push button by colour: "green", "yellow" or "blue".
    ButtonSkin pushButton(const std::string& colour) const {
        return {texture("button-" + colour + "-up"), texture("button-" + colour + "-down"),
                texture("button-disabled-skin")};
    }

    ButtonSkin tab() const { return {texture("tab-up"), {}, texture("tab-disabled"), texture("tab-selected")}; }
    ButtonSkin check() const { return {.up = texture("check-up-icon"), .selected = texture("check-selected-up-icon")}; }

private:
    const AssetManager& _assets;
};

} // namespace kordane
