#include "module/pvp/views/PvpHeroItem.h"

#include <utility>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/model/GameModel.h"

namespace kordane {
namespace {

/// The captain is drawn small, so that the name has the tile's whole width below it: twelve plain characters, the
/// most the server takes, at the name's own size.
constexpr double ICON_SCALE = 0.7;
/// The badge of the first three keeps to the captain's corner.
constexpr double BADGE_SCALE = 0.75;
constexpr double TEXT_LEFT = 8 + ItemFrame::SIDE * ICON_SCALE + 10;
constexpr double NAME_SIZE = 22;
constexpr Rect NAME_PLACE{10, 86, 280, 32};

} // namespace

bool isOwnEntry(const PvpDTO& entry) {
    return entry.userId == GameModel::ins().userBase()->userId;
}

PvpHeroItem::PvpHeroItem()
    : Box(SIZE.width, SIZE.height),
      _bg(add<Scale9Image>(Texture{}, SIZE.width, SIZE.height)),
      _itemFrame(addAt<ItemFrame>({8, 6})),
      _badge(addAt<Image>({-4, -4})),
      _rankT(addAt<Label>({TEXT_LEFT, 6}, "", TextStyle{.size = 26, .color = 0xFFD75E, .bold = true})),
      _trend(addAt<Image>({0, 8})),
      _levelT(addAt<Label>({TEXT_LEFT, 48}, "", rowStyle(21))),
      _idT(addAt<TextField>({184, 48}, 102, 26, "", TextStyle{.size = 20, .color = 0xD6D0E0, .hAlign = HAlign::Right})),
      _nameT(addAt<TextField>({NAME_PLACE.x, NAME_PLACE.y}, NAME_PLACE.width, NAME_PLACE.height, "",
                              rowStyle(NAME_SIZE).inOneLine())) {
    _itemFrame->setScale(ICON_SCALE);
    _badge->setScale(BADGE_SCALE);
    listen(*this, TAP, [this] {
        if (_entry) bubble(TRIGGERED, Ref<PvpDTO>(_entry));
    });
}

void PvpHeroItem::showInfo(Ref<PvpDTO> entry) {
    _entry = std::move(entry);
    _bg->setTexture(uiTexture(isOwnEntry(*_entry) ? "selfHeroBg" : "pvpHeroBg"));
    _itemFrame->showHero(_entry->heroId, _entry->star);
    _itemFrame->setIsHero(false);

    const std::string rank = std::to_string(_entry->rank);
    _badge->setTexture(uiTexture(_entry->rank >= 1 && _entry->rank <= 3 ? "r" + rank : ""));
    _rankT->setText("排名:" + rank);
    _trend->setTexture(uiTexture(_entry->upOrDown != 0 ? "rankUp" : "rankDown"));
    _trend->x = _rankT->bounds().right() + 1;

    _nameT->setText(_entry->name);
    _levelT->setText("Lv" + std::to_string(_entry->userLevel));
    _idT->setText("ID:" + numberText(_entry->userId));
}

} // namespace kordane
