/*
 * Builds the form in which the new player types a name or draws a suggested one. Enter and the
 * confirm button both end in confirm, which sends the trimmed text out as NAMED or shakes the form
 * if nothing is left of it. The form does not judge the name further: whoever listens does, and
 * answers a refusal through showRefusal, so the form stays open for another try.
 */
#include "module/guide/views/NameForm.h"

#include <algorithm>
#include <iterator>

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/model/GameModel.h"
#include "foundation/utils/ArrayUtil.h"
#include "foundation/utils/PlayerName.h"
#include "module/guide/views/ClipPicture.h"
#include "module/guide/views/ThumbButton.h"
#include "platform/core/Utf8.h"
#include "platform/tween/Tween.h"

namespace kordane {

namespace {

constexpr Point FORM_PLACE{19, 200};

} // namespace

NameForm::NameForm(const Starter& companion) {
    setPosition(FORM_PLACE);
    addAt<ClipPicture>({301, 50}, companion.figure);
    const auto sheet = addAt<Scale9Image>({21, 200}, uiTexture("panelBg"), 560, 292);
    sheet->addAt<TextField>({20, 4}, 520, 50, "报上名来", titleStyle(40));
    sheet->addAt<TextField>({30, 72}, 500, 44, std::string(companion.name) + "：“今后该怎么称呼你？”",
                            descStyle(28, HAlign::Centre));

    // Wide enough for the most plain characters the server takes, seen whole with the caret after them.
    _nameT = sheet->addAt<TextInput>({40, 134}, 344, 64, loginPicture("input"), descStyle(26));
    _nameT->name = "nameT";
    // The input counts by code points too, so what it holds the server takes.
    _nameT->maxChars = PLAYER_NAME_MAX_CHARS;
    _nameT->setPrompt("请输入名字");
    listen(*_nameT, TextInput::ENTER, [this] { confirm(); });

    const auto randomBtn = sheet->addAt<LoginButton>({394, 134}, "blue", "随机");
    randomBtn->setWidth(128);
    listen(*randomBtn, LoginButton::PRESSED, [this] {
        SoundManager::playSound("click");
        suggestName();
    });
    _reasonT = sheet->addAt<TextField>({30, 206}, 500, 60, "",
                                       TextStyle{.size = 26, .color = 0xC8372D, .bold = true, .withinBox = true});

    // Children are placed relative to the form, so taking off FORM_PLACE puts the button at CENTRE
    // as measured from the form's parent.
    const auto confirmBtn = addAt<ThumbButton>(ThumbButton::CENTRE - FORM_PLACE, "踏上征途");
    listen(*confirmBtn, LoginButton::PRESSED, [this] { confirm(); });
    // Has to follow the creation of _nameT, which it fills.
    suggestName();
}

void NameForm::suggestName() {
    // They may arrive late, and the model forgets them at the first attempt.
    if (const auto& names = GameModel::ins().randNames; !names.empty()) {
        _suggestions.clear();
        // The suggestions are kept as a copy, so later presses still have some once the model's
        // list is empty. Names that playerNameFits turns down are never offered.
        std::ranges::copy_if(names, std::back_inserter(_suggestions), playerNameFits);
    }
    // Without a suggestion the field keeps what it holds.
    if (const auto suggestion = ArrayUtil::getRandomItem(_suggestions)) _nameT->setText(*suggestion);
}

void NameForm::confirm() {
    SoundManager::playSound("click");
    killTweens(*this);
    // A second press can come in the middle of a shake. Stopping the tween alone would leave the
    // form displaced, so it is put back before a new shake starts from there.
    y = FORM_PLACE.y;
    // A name of blanks alone counts as empty and is not sent, which keeps the promise made at
    // NAMED.
    if (const std::string typed = utf8::trim(_nameT->text()); !typed.empty()) return dispatch(NAMED, typed);

    tween(*this, 0.1s).to(Prop::Y, FORM_PLACE.y + 15).repeat(6).yoyo().then([this] { y = FORM_PLACE.y; });
}

} // namespace kordane
