#include "module/pvp/views/PvpHeroItem.h"

#include <utility>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/model/GameModel.h"

namespace kordane {

bool isOwnEntry(const PvpDTO& entry) {
    return entry.userId == GameModel::ins().userBase()->userId;
}

PvpHeroItem::PvpHeroItem()
    : Box(SIZE.width, SIZE.height),
      _bg(add<Scale9Image>(Texture{}, SIZE.width, SIZE.height)),
      _itemFrame(addAt<ItemFrame>({9, 8})),
      _badge(addAt<Image>({-4, -4})),
      _rankT(addAt<Label>({126, 10}, "", TextStyle{.size = 26, .color = 0xFFD75E, .bold = true})),
      _trend(addAt<Image>({0, 12})),
      _nameT(addAt<TextField>({126, 47}, 164, 32, "", rowStyle(25).inOneLine())),
      _levelT(addAt<Label>({126, 85}, "", rowStyle(21))),
      _idT(
          addAt<TextField>({184, 85}, 102, 26, "", TextStyle{.size = 20, .color = 0xD6D0E0, .hAlign = HAlign::Right})) {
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
