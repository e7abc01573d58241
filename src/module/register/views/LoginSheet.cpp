/*
 * Sizes a sheet by its picture, centres it in the design's width and places its buttons from that
 * size.
 */
#include "module/register/views/LoginSheet.h"

namespace kordane {
namespace {

constexpr double SHEET_TOP = 318;
constexpr double TITLE_BAND_HEIGHT = 56;
constexpr double BUTTON_ROW_HEIGHT = 92;
/// From the sheet's middle to that of a button in its row.
constexpr double BUTTON_SPREAD = 120;
constexpr double THUMB_Y = 755;

} // namespace

LoginSheet::LoginSheet(const std::string& title, const std::string& picture) {
    // The size comes first, as the position, the title and the buttons are all worked out from it:
    // a picture 560 wide gives x = 40.
    setSize(add<Image>(loginPicture(picture))->size());
    setPosition((DESIGN.width - size().width) / 2, SHEET_TOP);
    addAt<TextField>({0, 4}, size().width, TITLE_BAND_HEIGHT - 4, title,
                     TextStyle{.font = "TSYT", .size = 32, .color = 0xFFE9A8});
}

Ref<LoginButton> LoginSheet::addButton(const std::string& buttonName, Place place, const std::string& colour,
                                       const std::string& caption) {
    auto button = add<LoginButton>(colour, caption);
    button->name = buttonName;
    button->x = (size().width - button->width()) / 2;
    if (place == Place::Below) {
        // `THUMB_Y` counts from the top of the design, so the button's middle lies 755 - 318 = 437
        // below the sheet's top, whatever the picture's height.
        button->y = THUMB_Y - SHEET_TOP - button->height() / 2;
    } else {
        button->x += place == Place::Left ? -BUTTON_SPREAD : BUTTON_SPREAD;
        button->y = buttonRowTop();
    }
    return button;
}

double LoginSheet::buttonRowTop() const {
    return size().height - BUTTON_ROW_HEIGHT;
}

} // namespace kordane
