#pragma once

#include "component/base/BasePanel.h"

namespace kordane {

/// The handbook: every hero class and every piece of equipment there is, on four pages.
class BookPanel : public BasePanel {
public:
    BookPanel();
};

} // namespace kordane
