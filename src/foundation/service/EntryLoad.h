#pragma once

#include <utility>

#include "foundation/service/Command.h"

namespace kordane {

/// A load that the entry into a server waits for. It says how it ended, and leaves telling the player to whoever waits.
template <class Answer>
class EntryLoad : public Command<Answer> {
protected:
    EntryLoad(Callback<> loaded, Callback<const FaultInfo&> failed)
        : _loaded(std::move(loaded)), _failed(std::move(failed)) {}

    Callback<> _loaded;

private:
    bool omitDefaultFault() const final { return true; }
    void fault(const FaultInfo& info) final { _failed(info); }

    Callback<const FaultInfo&> _failed;
};

} // namespace kordane
