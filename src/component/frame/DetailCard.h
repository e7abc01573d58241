#pragma once

#include <string_view>

#include "component/frame/CardFrame.h"
#include "platform/amf/Value.h"
#include "platform/controls/ImageLoader.h"

namespace kordane {

/// A big card: the picture of a record, loaded from its file, inside a `CardFrame`.
class DetailCard : public Node {
public:
    DetailCard();

    /// A `UserHero`, `UserSoul`, `Hero`, `UserEquip`, `Equip` or `FightRole`; anything else changes nothing.
    void showInfo(const amf::Value& sourceData);
    void reset();

private:
    void show(std::string_view folder, Number itemId, int heroType, const amf::Value& star);

    Ref<ImageLoader> _img;
    Ref<CardFrame> _cardFrame;
};

} // namespace kordane
