#pragma once

#include "platform/amf/Value.h"
#include "platform/core/Scope.h"

namespace kordane {

/// The role in which a record is shown, which decides the buttons of its detail popup.
enum class DetailKind {
    Own = 0,    ///< the player's own record, with its actions
    InList = 1, ///< from a chooser, the handbook or another player's line-up
    Award = 2,  ///< view only
};

/// Opens the detail popup of a hero, soul or equipment record. The hero module implements it.
class DetailCardOpener {
public:
    static DetailCardOpener& ins() { return Scope::get<DetailCardOpener>(); }
    virtual ~DetailCardOpener() = default;

    /// Any other value opens nothing.
    virtual void showDetailCardPanel(const amf::Value& sourceData, DetailKind kind) = 0;
};

} // namespace kordane
