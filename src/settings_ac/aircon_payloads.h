#pragma once
// The data that the air-conditioner writes carry after their command and
// channel or block, built from the cell texts of their windows, and the file
// lines written beside them. Cells are given row by row, left to right.
#include <QString>
#include <QStringList>

namespace settings_ac {

// The data of a write, or the index of the first cell that cannot be sent.
struct Payload {
    QString data;
    int badCell = -1;
    bool ok() const { return badCell < 0; }
};

// One flag per cell: "1" only for exactly "ＯＮ" (an empty cell is off).
QString onOffLine(const QStringList& cells);

// "ONW": the eight control flags of a block.
QString ONW_Data(const QStringList& control);
// "AFW": caution, warning and limit flags of a block, eight each.
QString AFW_Data(const QStringList& caution, const QStringList& warning, const QStringList& limit);

// WEEK_ONOF line: the seven day words, Sunday first; a day that holds no
// two-character word is stored as "解除", which is what "HSW" sends for it.
QString weekdayLine(const QStringList& days);
// "HSW": "1" for a day of exactly "実行", else "0".
QString HSW_Data(const QStringList& days);

// "SNW": four digits per boundary, start then end of bands 1 to 4 (8 cells).
Payload SNW_Data(const QStringList& cells);
// "ZNW": the same for the sixteen time bands (32 cells).
Payload ZNW_Data(const QStringList& cells);
// "TMW": five characters per temperature, upper then lower of seasons 1 to 4 (8 cells).
Payload TMW_Data(const QStringList& cells);

}  // namespace settings_ac
