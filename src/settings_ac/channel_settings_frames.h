#pragma once
// Frames of the control and alarm ON/OFF, weekday execution, band and
// temperature windows: one body builder per command, and the data of the
// writes built from the windows' cell texts (given row by row, left to
// right) together with the file lines written beside them.
#include <QString>
#include <QStringList>

#include "settings_ac/frames.h"

namespace settings_ac {

// The data of a write, or the index of the first cell that cannot be sent.
struct Payload {
    QString data;
    int badCell = -1;
    bool ok() const { return badCell < 0; }
};

// WEEK_ONOF line: the seven day words, Sunday first; a day that holds no
// two-character word is stored as "解除", which is what "HSW" sends for it.
QString weekdayLine(const QStringList& days);
// "HSW" data: "1" for a day of exactly "実行", else "0".
QString HSW_Data(const QStringList& days);
// "SNW" data: four digits per boundary, start then end of bands 1 to 4 (8 cells).
Payload SNW_Data(const QStringList& cells);
// "ZNW" data: the same for the sixteen time bands (32 cells).
Payload ZNW_Data(const QStringList& cells);
// "TMW" data: five characters per temperature, upper then lower of seasons 1 to 4 (8 cells).
Payload TMW_Data(const QStringList& cells);

}  // namespace settings_ac
