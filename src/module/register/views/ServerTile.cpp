/*
 * Draws one server as a tile of 158 by 51. The constructor builds the background, label and mark
 * once, and commitData then only swaps the text and the texture for the server that the tile
 * holds.
 */
#include "module/register/views/ServerTile.h"

#include <array>

#include "component/assets/AssetUtil.h"

namespace kordane {
namespace {

/// By `serverStatus`.
constexpr std::array STATUS_MARKS{"", "new", "full"};

} // namespace

ServerTile::ServerTile() : ItemRenderer(158, 51) {
    add<Scale9Image>(uiTexture("server-tile"), size().width, size().height);
    _label = addAt<TextField>({20, 13}, 126, 24, "", TextStyle{.size = 22, .color = WHITE, .bold = true});
    _mark = addAt<Image>({-MARK_OVERHANG, 0});
    _mark->setScale(0.8);
}

void ServerTile::commitData() {
    _label->setText(data()->serverName);
    const auto status = static_cast<size_t>(data()->serverStatus);
    // Status 1 gives "new" and 2 gives "full". A negative status becomes a huge size_t in the
    // cast, so this one test keeps it out of the table too.
    _mark->setTexture(guideTexture(status < STATUS_MARKS.size() ? STATUS_MARKS[status] : ""));
}

} // namespace kordane
