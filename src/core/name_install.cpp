/*
 * Hands app.forms a factory each for Form17 and Form29 under their numbers; a window is built when
 * its lambda runs.
 */
#include "core/app.h"
#include "core/group_name_window.h"
#include "core/group_select_window.h"
#include "core/name_stores.h"

namespace core {

void installNames(App& app) {
    app.forms.registerFactory(Form17::Number, [](App& a) { return std::make_unique<Form17>(a); });
    app.forms.registerFactory(Form29::Number, [](App& a) { return std::make_unique<Form29>(a); });
}

}  // namespace core
