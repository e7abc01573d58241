#pragma once

#include <string>

#include "component/frame/StarItem.h"
#include "platform/display/Geometry.h"
#include "platform/display/Node.h"
#include "platform/text/TextField.h"

namespace kordane {

inline constexpr Color TEXT_CYAN = 0x00F0FF;
inline constexpr Color TEXT_ENOUGH = 0x008000;
inline constexpr Color TEXT_LACKING = 0xFF0000;

/// The base of the text blocks beside a big card, 285 wide. Each begins with the card's name.
class CardBlock : public Node {
public:
    static constexpr double WIDTH = 285;

protected:
    CardBlock();

    /// The six-star track under the name.
    Ref<StarItem> addStars();
    /// The level plate at the left; gives its text.
    Ref<TextField> addLevel(double top);
    /// A tan inset across the block.
    void addInset(double top, double insetHeight);
    /// One line across the block, from the left.
    Ref<TextField> addLine(double top, const std::string& text = "");
    void addHeading(double top, const std::string& text);

    Ref<TextField> _nameT;
};

} // namespace kordane
