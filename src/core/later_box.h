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

// Shows `p` after the running handler. A failure told again while a box of
// the same text and title stands or waits is told once: a download failing
// every half hour over a weekend leaves one box, not a hundred. A box with a
// `noteFile` is one the operator must see even when the console stops first:
// the caller has kept its text there (Keep_Box_Note); it is shown only while
// that file is there and the file goes once the box has been answered.
void Box_Later(App& app, const Prompt& p, const QString& noteFile = {});

// Keeps a box's text in a note of its own: `notePrefix` and a number after
// those of the notes still kept, ".TXT" (C:\ZRDAT\LOGNOTE1.TXT). Its path,
// or empty when it could not be written.
QString Keep_Box_Note(App& app, const QString& notePrefix, const QString& text);

// At start-up: the warning boxes kept under `notePrefix` that an earlier run
// did not get to show, oldest first.
void Show_Kept_Boxes(App& app, const QString& notePrefix, const QString& title);

// The receiver has dispatched its frame: boxes that waited for it come now.
void Boxes_After_Dispatch(App& app);

}  // namespace core
