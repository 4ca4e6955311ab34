#pragma once
// The slave-log download windows opened from their menu items on a memory
// line, and what an operator does with them: pick a channel, a side, a day.
#include <QColor>

#include "download/log_window.h"
#include "mainwin/menus.h"
#include "slave_log_support.h"

namespace logwin {

using download::LogWindow;
using ItemOf = ui::MenuItem mainwin::Menus::*;

// One window and the menu item that opens it.
struct Opener {
    const char* name;
    ItemOf item;
    int number;
};
inline const Opener kAircon{"Form13", &mainwin::Menus::mnuAircon, 13};
inline const Opener kTemperature{"Form13Temp", &mainwin::Menus::mnuGet_Temp_Data, 13};
inline const Opener kPower{"Form42", &mainwin::Menus::mnuGet_Power, 42};

inline const QColor kSelected(255, 128, 128);
inline const QColor kOther(128, 255, 128);

class LogWindowTest : public logtest::LogTest {
protected:
    // The console at `now` (PC and master clocks), the window opened by its item.
    LogWindow& openAt(const Opener& o, const QDateTime& now) {
        open(now);
        return item(o);
    }
    LogWindow& item(const Opener& o) {
        (mainwin::menusOf(form1())->*o.item).click();
        return *dynamic_cast<LogWindow*>(app().forms.byNumber(o.number));
    }
    static void pick(LogWindow& w, int ch) { w.List1.setListIndex(ch - 1); }
    static void side(LogWindow& w, int s) { (s == 1 ? w.Label2 : w.Label3).onClick(); }
    // The range as the operator sets it: each side, then its day.
    static void range(LogWindow& w, const QDate& from, const QDate& to) {
        side(w, 1);
        w.MonthView1.click(from);
        side(w, 2);
        w.MonthView1.click(to);
    }
    // Panel 2 of the main window.
    QString mainPanel() { return form1().StatusBar1.Panel(2); }
    std::vector<core::Prompt>& prompts() { return t.dialogs().prompts; }
};

}  // namespace logwin
