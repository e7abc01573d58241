#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// The definition of a jutsu.
struct Jutsu {
    Number id = unset;
    std::string name;
    int subType = 0;
    int subTypeName = 0;
    int type = 0; ///< see JutsuTypeConst
    Number jutsuEffectId = unset;
    int effectValue = 0;
    int trigerCondition = 0;
    int trigerOwn = 0;
    int trigerRound = 0;
    int isNumber = 0;
    int baseValue = 0;
    std::string jutsuDescription;
    int status = 0;
    std::string jutsuDescriptionViceLeader; ///< shown for the captain jutsu of a partner

    AMF_FIELDS(id, name, subType, subTypeName, type, jutsuEffectId, effectValue, trigerCondition, trigerOwn,
               trigerRound, isNumber, baseValue, jutsuDescription, status, jutsuDescriptionViceLeader)
};

} // namespace kordane
