#pragma once

#include <string>

#include "foundation/vos/model/UserHero.h"
#include "platform/text/TextField.h"

namespace kordane {

/// What a line-up says of its captain's or vice-captain's jutsu: dark while that is in force, else grey.
struct JutsuLine {
    std::string text;
    Color color;

    void showIn(TextField& field) const {
        field.setText(text);
        field.setColor(color);
    }
};

// For an empty slot, and for a hero without such a jutsu, both read "无".
JutsuLine captainJutsuLine(const Ref<UserHero>& captain);
JutsuLine viceCaptainJutsuLine(const Ref<UserHero>& viceCaptain);

} // namespace kordane
