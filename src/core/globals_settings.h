#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <deque>

#include "ui/timer.h"

namespace core {

// The group and selection a settings file belongs to. `sel` is the block or
// channel as the windows' lists set it, without leading zeros ("3", "12");
// `amPm` only for the load schedule.
struct SettingsSelection {
    QString grp = QStringLiteral("01");
    QString sel;
    QString amPm;
    bool operator==(const SettingsSelection&) const = default;
};

// A read a settings window has sent and whose reply has not come yet.
struct SettingsRead {
    QString reply;  // unit and sub-code of the awaited reply, "E101AG"
    SettingsSelection at;
    std::int64_t sentMs = 0;  // when it left, on the timer service's clock
    bool givenUp = false;     // no longer waited for; a late answer may still come
};

// Unit replies, the rate encoder and decoder, and the settings reads in flight.
struct SettingsGlobals {
    // Rate encoder / decoder work globals.
    QString Cont_Rate, Cont_Rate_Unit;
    QString Cont_Rate_Pct = QStringLiteral("0");
    // Half hour (0-47) the following slave data belong to ("EM"); -1 until one came.
    int EM_Value = -1;
    // Positions 9-10 of the last status reply of the air-conditioner or load unit; "ZZ" is transport mode.
    QString WS_Mode;
    // Oldest first.
    std::deque<SettingsRead> Settings_Reads;
    // Gives up the settings reads whose answer is overdue.
    ui::OwnedTimer Settings_Read_Timer;
};

}  // namespace core
