#pragma once

#include "foundation/service/Command.h"

namespace kordane {

/// A call whose failure the player is not told of: everything stays as it was.
template <class Answer>
class QuietCommand : public Command<Answer> {
private:
    bool omitDefaultFault() const final { return true; }
};

} // namespace kordane
