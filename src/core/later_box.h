#pragma once
// Boxes that must not open where they arise. A box runs its own event loop
// until the operator clicks it, which at 02:00 may be hours: opened inside a
// frame's handling or a download's give-up it would hold the receiver, the
// polling and the job all that time. Such a box is shown once the handler has
// returned, the console going on underneath it.
#include <QString>

#include "core/dialogs.h"

namespace core {

class App;

// Shows `p` after the running handler. A box with a `noteFile` is one the
// operator must see even when the console stops first: the caller has kept
// its text there (Keep_Box_Note); it is shown only while that file is there
// and the file goes once the box has been answered, so it shows once.
void Box_Later(App& app, const Prompt& p, const QString& noteFile = {});

// Keeps a warning box's text in `noteFile` and shows it after the running
// handler; false when the file could not be written (the box still shows).
bool Keep_Box_Note(App& app, const QString& noteFile, const QString& text, const QString& title);

// At start-up: the box kept in `noteFile` that an earlier run did not get to
// show, if any.
void Show_Kept_Box(App& app, const QString& noteFile, const QString& title);

}  // namespace core
