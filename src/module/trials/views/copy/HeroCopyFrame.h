#pragma once

#include <string>

#include "component/base/Buttons.h"
#include "component/frame/DetailCard.h"
#include "foundation/vos/model/UserHero.h"
#include "module/trials/views/TrialFrame.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The copier's offer to copy a hero for repute and gold. The server checks the purse and decides what comes of it.
class HeroCopyFrame : public TrialFrame {
public:
    HeroCopyFrame();

private:
    void choose(const Ref<UserHero>& hero);
    void clearCard();
    void showCost(const std::string& repute, const std::string& gold);

    Ref<DetailCard> _card;
    Ref<TextField> _costT;
    Ref<YellowButton> _copyBtn;
    Ref<UserHero> _chosen; ///< stays after a copy, so that the button tries again
};

} // namespace kordane
