#pragma once

#include "foundation/service/AnswerReader.h"
#include "foundation/service/Command.h"
#include "foundation/vos/model/UserPveGate.h"

namespace kordane {

/// Draws a hero from one slot of the ninja selection, and books the hero and the price. An answer without the card
/// drawn leaves the outcome unknown: the server is asked again for all that a draw changes.
class BuyHeroCmd : public Command<Answered> {
public:
    /// `price` is what the slot asked when it was tapped, 0 for a free draw; the callback gets the slot's new state.
    BuyHeroCmd(int index, int price, Callback<Ref<UserPveGate>> onDrawn);

private:
    void result(Answered answer) override;
    void emptyResult() override;
    void unreadableResult() override;
    Holdings touches() const override;

    int _index;
    int _price;
    Callback<Ref<UserPveGate>> _onDrawn;
};

} // namespace kordane
