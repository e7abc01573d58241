#pragma once

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "component/dialog/DetailCardOpener.h"
#include "component/frame/ItemFrame.h"
#include "component/frame/StarItem.h"
#include "platform/controls/List.h"

namespace kordane {

/// The base of the lacquer rows, 586 by 142, that show one record: a framed picture, a name, stars and a level line.
/// A row class moves or hides what it does not want. A tap on the picture opens the record's detail popup.
template <class Record>
class ItemListItemRenderer : public ItemRenderer<Ref<Record>> {
public:
    ItemListItemRenderer() : ItemRenderer<Ref<Record>>(586, 142) {
        _maxImg->visible = false;
        _maxImg->touchable = false;
        this->listen(*_itemFrame, Node::TAP, [this](Event& event) {
            event.stop();
            showItemDetail();
        });
    }

protected:
    virtual void showItemDetail() {
        DetailCardOpener::ins().showDetailCardPanel(this->data(), _detailKind);
        SoundManager::playSound("click");
    }

    void setStar(int star) {
        _starItem->setStar(star);
        _itemFrame->setColor(star);
    }

    void resized() override { _bg->setSize(this->size()); }

    Ref<Scale9Image> _bg = place<Scale9Image>({}, uiTexture("list-item-up"));
    /// Wide enough for a name of twelve characters, and short of the buttons that rows keep at their right.
    Ref<TextField> _nameLabel = place<TextField>(
        {140, 9}, 290, 35, "",
        TextStyle{.size = 28, .color = 0xFFE9A8, .bold = true, .hAlign = HAlign::Left, .oneLine = true});
    Ref<StarItem> _starItem = place<StarItem>({206, 50});
    Ref<Image> _maxImg = place<Image>({290, 92}, uiTexture("maxIcon"));
    Ref<Label> _starT = place<Label>({143, 50}, "", rowStyle(25));
    Ref<Label> _levelT = place<Label>({143, 91}, "", rowStyle(25));
    Ref<ItemFrame> _itemFrame = place<ItemFrame>({16, 16});
    DetailKind _detailKind = DetailKind::Own;

private:
    template <class T, class... Args>
    Ref<T> place(Point point, Args&&... args) {
        return this->template addAt<T>(point, std::forward<Args>(args)...);
    }
};

} // namespace kordane
