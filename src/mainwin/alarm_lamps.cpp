#include "mainwin/alarm_lamps.h"

#include "core/services.h"
#include "link/services.h"

namespace mainwin {

using core::App;
using core::Form1;
using mlink::Lamp;

namespace {

// Caution and warning flash between yellow and the off colour; a lamp in any
// other colour is left as it is.
void blinkOnOff(ui::Label& l) {
    if (l.BackColor() == mlink::Lamp_On_Color)
        l.setBackColor(mlink::Lamp_Off_Color);
    else if (l.BackColor() == mlink::Lamp_Off_Color)
        l.setBackColor(mlink::Lamp_On_Color);
}

// The limit lamp walks its shades without passing through the off colour.
void blinkLimit(ui::Label& l) {
    for (std::size_t i = 0; i < Limit_Colors.size(); ++i) {
        if (l.BackColor() == Limit_Colors[i]) {
            l.setBackColor(Limit_Colors[(i + 1) % Limit_Colors.size()]);
            return;
        }
    }
}

bool blinking(const Form1& f, Lamp lamp) {
    switch (lamp) {
        case Lamp::Caution:
            return f.Timer1.Enabled();
        case Lamp::Warning:
            return f.Timer2.Enabled();
        case Lamp::Limit:
            break;
    }
    return f.Timer6.Enabled();
}

}  // namespace

void attachLampTimers(Form1& f) {
    f.Timer1.onTick = [&f] { blinkOnOff(f.Label6); };
    f.Timer2.onTick = [&f] { blinkOnOff(f.Label8); };
    f.Timer6.onTick = [&f] { blinkLimit(f.Label10); };
}

void Show_Alarm_Lamp(App& app) {
    Form1* f = app.form1();
    if (!f) return;
    // A lamp already blinking is left alone, so the same alarm repeated by
    // every frame never disturbs its rhythm.
    const auto lightUnlessBlinking = [&](Lamp lamp) {
        if (!blinking(*f, lamp)) mlink::Light_Lamp(app, lamp);
    };

    const QString& cmd = app.g.Alarm_Cmd;
    if (cmd == QLatin1String("zz"))
        mlink::Clear_All_Lamps(app);
    else if (cmd == QLatin1String("A1"))
        lightUnlessBlinking(Lamp::Caution);
    else if (cmd == QLatin1String("A2"))
        lightUnlessBlinking(Lamp::Warning);
    else if (cmd == QLatin1String("A3"))
        lightUnlessBlinking(Lamp::Limit);
    else if (cmd == QLatin1String("E1"))
        mlink::Clear_Lamp(app, Lamp::Caution);
    else if (cmd == QLatin1String("E2"))
        mlink::Clear_Lamp(app, Lamp::Warning);
    else if (cmd == QLatin1String("E3"))
        mlink::Clear_Lamp(app, Lamp::Limit);

    const QString& lvl = app.g.Alarm_Lvl;
    if (lvl == QLatin1String("0"))
        mlink::Clear_All_Lamps(app);
    else if (lvl == QLatin1String("1"))
        lightUnlessBlinking(Lamp::Caution);
    else if (lvl == QLatin1String("2"))
        lightUnlessBlinking(Lamp::Warning);
    else if (lvl == QLatin1String("3"))
        lightUnlessBlinking(Lamp::Limit);
}

}  // namespace mainwin
