/*
 * Draws one good of the mist shop and sends its purchase. showData takes the good and sets amount,
 * price, picture and sold state from it; the buy button then acts on that same object, so showData
 * must come before a press. What the picture shows depends on the good's group, which decides
 * whether the name and icon come from an item row or from a fixed table.
 */
#include "module/trials/views/mist/MistShopItem.h"

#include <array>
#include <string>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "component/award/AwardPictures.h"
#include "component/base/DoubleTap.h"
#include "component/dialog/CostInfoContent.h"
#include "foundation/consts/ItemConst.h"
#include "foundation/manager/DicManager.h"
#include "foundation/utils/GUtil.h"
#include "module/trials/controller/MistShopCmds.h"
#include "platform/amf/Packet.h"

namespace kordane {

namespace {

constexpr Size MIST_TILE{190, 276};

/// For the groups whose goods have no item row of their own; empty for any other.
std::string plainGoodName(Number groupId) {
    constexpr std::array<std::pair<int, const char*>, 6> NAMES{{{ItemConst::ITEM_MONEY_GAME, "水晶"},
                                                                {ItemConst::ITEM_MONEY_GOLD, "金币"},
                                                                {ItemConst::ITEM_EXP, "经验值"},
                                                                {ItemConst::ITEM_ENERGY, "精力值"},
                                                                {ItemConst::ITEM_BOX, "宝箱"},
                                                                {ItemConst::ITEM_GIFT, "礼包"}}};
    for (const auto& [group, name] : NAMES) {
        if (group == groupId) return name;
    }
    // The empty string also tells showPicture to leave the frame's source alone.
    return "";
}

} // namespace

MistShopItem::MistShopItem() : Box(MIST_TILE.width, MIST_TILE.height) {
    add<Scale9Image>(uiTexture("pveInfoItemUp"), MIST_TILE.width, MIST_TILE.height);
    _nameT = addAt<TextField>({10, 8}, 170, 36, "", outlinedStyle(24));
    _frame = addAt<ItemFrame>({41, 46});
    _soulIcon = addAt<Image>({33, 40}, uiTexture("heroSoulIcon"));
    _amountT = addAt<TextField>({48, 120}, 96, 30, "", outlinedStyle(25, HAlign::Left));
    _price = addAt<AwardMoneyIcon>({0, 155}, rowStyle(26));
    _soldIcon = addAt<Image>({40, 58}, uiTexture("soldIcon"));
    _buyBtn = addAt<YellowButton>({26, 203}, GUtil::text("buy"));
    listen(*_buyBtn, Button::TRIGGERED, [this] {
        // Held off before the command is sent, so that a quick second tap does not buy twice.
        holdOffDoubleTap(*_buyBtn);
        // showSold reads isBuy from the good again, so the tile changes only if the good is now
        // marked as bought.
        send<BuyUserSecretShopCmd>(_good, owned([this] { showSold(); }));
    });
}

void MistShopItem::showData(Ref<UserSecretShop> good) {
    _good = std::move(good);
    _amountT->setText("x" + std::to_string(_good->amount));
    _price->showInfo(currencyIcon(currencyOf(*_good)), _good->secretShop->buyMoney);
    // Centred after showInfo has filled it, since the width is measured here: a price 100 wide
    // lands at x 45.
    _price->x = (MIST_TILE.width - _price->width()) / 2;
    showPicture();
    showSold();
}

void MistShopItem::showPicture() {
    const Number group = _good->groupId;
    // Stays null for a group without an icon of its own, so the later uses check it first.
    const auto item = hasOwnIcon(group) ? DicManager::ins().getItem(_good->itemId) : nullptr;
    const bool soul = group == ItemConst::ITEM_SOUL;
    const bool hero = soul || group == ItemConst::ITEM_HERO;
    _soulIcon->visible = soul;
    _frame->showItem(item);
    if (!hero && group != ItemConst::ITEM_EQUIP) _frame->setColor(1);

    const std::string plainName = plainGoodName(group);
    // An item's own name wins over the table's; with neither, the name is blank.
    _nameT->setText(item ? item->name : plainName);
    // Comes after showItem, so that the group's picture replaces whatever that call has put in the
    // frame.
    if (!plainName.empty()) _frame->setSource(uiTexture(awardGroupPicture(group)));

    // A soul's item row names its hero through itemId, while a hero good carries the hero's id
    // itself. A soul is drawn at stage 1, a hero at the stage of its item row.
    if (const auto row = hero && item ? DicManager::ins().getHero(soul ? item->itemId : _good->itemId) : nullptr) {
        _frame->setIsHero(true);
        _frame->setType(row->heroType);
        _frame->setStage(soul ? 1 : item->stage);
    }
}

void MistShopItem::showSold() {
    _soldIcon->visible = _good->isBuy != 0;
    _buyBtn->setEnabled(_good->isBuy == 0);
}

} // namespace kordane
