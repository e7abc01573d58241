/*
 * Hands out a view of the compiled-in table, whatever locale is asked for.
 */
#include "foundation/language/LanguageContent.h"

#include "foundation/language/Zh_CNLanguage.h"

namespace kordane {

std::string_view LanguageContent::getContentByLocale(std::string_view /*locale*/) {
    return Zh_CNLanguage::content;
}

} // namespace kordane
