/*
 * Shows the master unit's clock beside the PC clock and sends the PC time to the unit. A
 * one-second timer, running from load to unloaded, rewrites the labels. The button cuts its frame
 * fields out of the label text instead of asking the clock, so the label formats in Timer1_Timer
 * and the positions in Command1_Click must change together.
 */
#include "settings_other/master_clock_window.h"

#include <array>

#include "core/services.h"
#include "link/services.h"
#include "settings_other/frames.h"

namespace settings_other {

using core::App;
using core::mid;

namespace {
// Monday first, as the weekday digit counts; never the locale's names.
constexpr std::array<const char*, 7> kDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
}  // namespace

Form34::Form34(App& a)
    : SettingsWindow(a, {Number, QStringLiteral("親機時計設定"), 3000, 3000, 5400, 2800}),
      Label3(*this, QStringLiteral("Label3"), QStringLiteral("親機現在年月日時刻")),
      Label2(*this, QStringLiteral("Label2"), QStringLiteral("00年00月00日_日")),
      Label4(*this, QStringLiteral("Label4"), QStringLiteral("00時00分00秒")),
      Label5(*this, QStringLiteral("Label5"), QStringLiteral("パソコン現在時刻")),
      Label6(*this, QStringLiteral("Label6")),
      Label7(*this, QStringLiteral("Label7")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("設定")),
      Timer1(a.timers, QStringLiteral("Timer1")) {
    Label3.place(360, 240, 2400, 330);
    Label2.place(360, 660, 2400, 330);
    Label4.place(360, 1080, 2400, 330);
    Label5.place(2880, 240, 2200, 330);
    Label6.place(2880, 660, 2200, 330);
    Label7.place(2880, 1080, 2200, 330);
    Command1.place(2100, 1800, 1200, 450);
    Command1.onClick = [this] { Command1_Click(); };
    Timer1.onTick = [this] { Timer1_Timer(); };
}

void Form34::load() {
    // Filled once by hand so that the captions given in the constructor don't stay until the first
    // tick.
    Timer1_Timer();
    Timer1.restart(1000);
}

void Form34::unloaded() { Timer1.setEnabled(false); }

void Form34::Timer1_Timer() {
    const auto& g = app.g;
    Label2.setCaption(g.Now_YY + QStringLiteral("年") + g.Now_MM + QStringLiteral("月") + g.Now_DD +
                      QStringLiteral("日") + g.Now_Week);
    Label4.setCaption(g.Now_HH + QStringLiteral("時") + g.Now_MN + QStringLiteral("分") + g.Now_SS +
                      QStringLiteral("秒"));
    // One reading serves both labels, so date and time can't fall on different sides of midnight.
    const QDateTime now = app.clock.now();
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, hence the minus 1.
    Label6.setCaption(now.toString(QStringLiteral("yyyy/MM/dd_")) +
                      QLatin1String(kDays[static_cast<size_t>(now.date().dayOfWeek() - 1)]));
    Label7.setCaption(now.toString(QStringLiteral("HH:mm:ss")));
}

// The date and time as shown (at most a second old), not the clock's.
void Form34::Command1_Click() {
    const QString date = Label6.Caption(), time = Label7.Caption();
    int weekday = 0;
    // The weekday name starts at position 12, after the ten date characters and the underscore.
    // Without a match the digit stays 0, Monday.
    for (size_t i = 0; i < kDays.size(); ++i)
        if (mid(date, 12, 3) == QLatin1String(kDays[i])) weekday = static_cast<int>(i);
    // Thirteen digits: two each for year, month, day, hour, minute and second, then the weekday. A
    // Wednesday at 13:05:09 ends in "1305092".
    const QString fields = mid(date, 3, 2) + mid(date, 6, 2) + mid(date, 9, 2) + mid(time, 1, 2) + mid(time, 4, 2) +
                           mid(time, 7, 2) + QString::number(weekday);
    if (app.port && app.port->PortOpen()) mlink::Send_Acknowledged(app, JGOY_Body(fields), Number);
}

}  // namespace settings_other
