#pragma once

#include <utility>
#include <vector>

#include "foundation/manager/DicManager.h"
#include "foundation/service/QuietCommand.h"
#include "module/more/service/BookDelegate.h"

namespace kordane {

/// Marks the dictionary's heroes that the player has owned.
class GetHeroBookCmd : public QuietCommand<std::vector<amf::Value>> {
public:
    explicit GetHeroBookCmd(Callback<> callBack = {}) : _callBack(std::move(callBack)) {
        showLoading();
        BookDelegate(*this).listUserHeroHandBook();
    }

private:
    void result(std::vector<amf::Value> entries) override {
        for (const amf::Value& entry : entries) {
            if (const auto hero = DicManager::ins().getHero(entry["heroId"].toNumber())) hero->owned = true;
        }
        _callBack();
    }

    Callback<> _callBack;
};

/// Marks the dictionary's equipment of one type that the player has owned.
class GetEquipBookByIdCmd : public QuietCommand<std::vector<amf::Value>> {
public:
    explicit GetEquipBookByIdCmd(int equipType, Callback<> callBack = {}) : _callBack(std::move(callBack)) {
        BookDelegate(*this).listUserEquipHandBook(equipType);
    }

private:
    void result(std::vector<amf::Value> entries) override {
        for (const amf::Value& entry : entries) {
            if (const auto equip = DicManager::ins().getEquip(entry["equipId"].toNumber())) equip->owned = true;
        }
        _callBack();
    }

    Callback<> _callBack;
};

} // namespace kordane
