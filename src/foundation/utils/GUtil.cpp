/*
 * Hands out the shared utilities that the scope keeps; the language table is the one that has to
 * be filled when it is made.
 */
#include "foundation/utils/GUtil.h"

#include "foundation/language/LanguageContent.h"
#include "foundation/model/GlobalVars.h"
#include "platform/core/Scope.h"

namespace kordane {

Language& GUtil::language() {
    if (Language* loaded = Scope::find<Language>()) return *loaded;
    Language& table = Scope::install<Language>();
    // Runs only when the table is new, so a later change of locale does not reload the texts here.
    table.setLanguageXML(LanguageContent::getContentByLocale(GlobalVars::ins().locale));
    return table;
}

TimeTransUtil& GUtil::timeTransUtil() {
    return Scope::get<TimeTransUtil>();
}

UserInfoUtil& GUtil::userInfoUtil() {
    return Scope::get<UserInfoUtil>();
}

} // namespace kordane
