/*
 * Maps each lamp to a label and a timer of the main window and switches the two together. Lighting
 * one lamp first puts out the other two, while clearing one leaves the others alone.
 */
#include "link/lamps.h"

#include "core/services.h"

namespace mlink {

namespace {
// Holds references into the form, so it must not outlive that form.
struct LampParts {
    ui::Label& label;
    ui::Timer& timer;
};
LampParts partsOf(core::Form1& f, Lamp lamp) {
    switch (lamp) {
        case Lamp::Caution:
            return {f.Label6, f.Timer1};
        case Lamp::Warning:
            return {f.Label8, f.Timer2};
        case Lamp::Limit:
            break;
    }
    // Limit breaks out to here, so every path returns a pair, even for a value outside the enum.
    return {f.Label10, f.Timer6};
}
}  // namespace

void Light_Lamp(core::App& app, Lamp lamp) {
    core::Form1* f = app.form1();
    if (!f) return;
    for (Lamp other : {Lamp::Caution, Lamp::Warning, Lamp::Limit}) {
        if (other == lamp) continue;
        LampParts p = partsOf(*f, other);
        p.label.setBackColor(Lamp_Off_Color);
        p.timer.setEnabled(false);
    }
    LampParts p = partsOf(*f, lamp);
    p.label.setBackColor(lamp == Lamp::Limit ? Limit_First_Color : Lamp_On_Color);
    p.timer.setEnabled(true);
    p.timer.setInterval(1000);
}

void Clear_Lamp(core::App& app, Lamp lamp) {
    core::Form1* f = app.form1();
    if (!f) return;
    LampParts p = partsOf(*f, lamp);
    p.label.setBackColor(Lamp_Off_Color);
    p.timer.setEnabled(false);
}

void Clear_All_Lamps(core::App& app) {
    core::Form1* f = app.form1();
    if (!f) return;
    for (ui::Timer* t : {&f->Timer1, &f->Timer2, &f->Timer6}) t->setEnabled(false);
    for (ui::Label* l : {&f->Label6, &f->Label8, &f->Label10}) l->setBackColor(Lamp_Off_Color);
}

}  // namespace mlink
