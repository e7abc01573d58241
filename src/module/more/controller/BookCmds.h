#pragma once

#include <utility>
#include <vector>

#include "foundation/manager/DicManager.h"
#include "foundation/service/QuietCommand.h"
#include "module/more/service/BookDelegate.h"

namespace kordane {

/// Marks the dictionary's heroes that the player has owned. An answer without a list is a failure.
class GetHeroBookCmd : public QuietCommand<PresentItems> {
public:
    explicit GetHeroBookCmd(Callback<> callBack = {}) : _callBack(std::move(callBack)) {
        showLoading();
        BookDelegate(*this).listUserHeroHandBook();
    }

private:
    void result(PresentItems entries) override {
        for (const amf::Value& entry : entries.items) {
            if (const auto hero = DicManager::ins().getHero(entry["heroId"].toNumber())) hero->owned = true;
        }
        _callBack();
    }

    Callback<> _callBack;
};

/// Marks the dictionary's equipment of one type that the player has owned. An answer without a list is a failure.
class GetEquipBookByIdCmd : public QuietCommand<PresentItems> {
public:
    explicit GetEquipBookByIdCmd(int equipType, Callback<> callBack = {}) : _callBack(std::move(callBack)) {
        BookDelegate(*this).listUserEquipHandBook(equipType);
    }

private:
    void result(PresentItems entries) override {
        for (const amf::Value& entry : entries.items) {
            if (const auto equip = DicManager::ins().getEquip(entry["equipId"].toNumber())) equip->owned = true;
        }
        _callBack();
    }

    Callback<> _callBack;
};

} // namespace kordane
