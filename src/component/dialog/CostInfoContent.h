#pragma once

#include <string>

#include "component/dialog/Dialog.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The small picture of a currency, by item group code; gold for a code that is no currency.
std::string currencyIcon(int payType);

/// The body of every dialog that names a price: a description, and under it the cost in its currency.
class CostInfoContent : public Node {
public:
    CostInfoContent(const std::string& desc, int cost, int payType);

    void renderContent(const std::string& desc, int cost, int payType);

private:
    Ref<TextField> _descT;
    Ref<Label> _costT;
    Ref<Image> _icon;
};

/// Asks whether to pay that many crystals. `confirmed` runs without a check of the balance.
void confirmCrystalCost(const std::string& question, int price, Callback<> confirmed, DialogChoice cancel = {});

} // namespace kordane
