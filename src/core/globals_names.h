#pragma once
// The name stores: the registered names of groups, air-conditioner channels,
// loads and meters, and the temperature records of the last polling. Any
// window shows a name beside a number by reading a cell of these tables.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace core {

// Rows 1..RowCount, fields 1..FieldCount, all text as the register windows
// stored it. Row 0 and field 0 hold nothing: a cell outside the table reads
// empty and takes no write.
template <int RowCount, int FieldCount>
class NameTable {
public:
    static constexpr int Rows = RowCount;
    static constexpr int Fields = FieldCount;

    QString cell(int row, int field) const { return inRange(row, field) ? cells_[index(row, field)] : QString(); }
    void setCell(int row, int field, const QString& text) {
        if (inRange(row, field)) cells_[index(row, field)] = text;
    }
    // A whole row from a file line's fields: fields beyond the table are
    // dropped, fields the line lacks are left empty.
    void setRecord(int row, const QStringList& fields) {
        for (int f = 1; f <= Fields; ++f) setCell(row, f, f <= fields.size() ? fields[f - 1] : QString());
    }
    // The fields 1..n of a row joined by TAB, as a name file line.
    QString line(int row, int n = Fields) const {
        QStringList out;
        for (int f = 1; f <= n; ++f) out << cell(row, f);
        return out.join(u'\t');
    }
    void clearRow(int row) { setRecord(row, {}); }
    void clear() {
        for (QString& s : cells_) s.clear();
    }

private:
    static bool inRange(int row, int field) { return row >= 1 && row <= Rows && field >= 1 && field <= Fields; }
    static int index(int row, int field) { return (row - 1) * Fields + (field - 1); }
    std::vector<QString> cells_ = std::vector<QString>(RowCount * FieldCount);
};

// Field numbers of the records (column numbers of the register grids).
struct Group_Record {
    static constexpr int Name = 1, MgmtNo = 2, SlaveCount = 3;
};
struct Aircon_Channel_Record {
    static constexpr int Name = 1, MgmtNo = 2, Model = 3, Maker = 4, CapacityKw = 5, TempSensorNo = 6, ControlNo = 7,
                         Skip = 8, Correction = 9, FanCurrent = 10;
};
struct Load_Channel_Record {
    static constexpr int Name = 1, MgmtNo = 2, Model = 3, Maker = 4, CapacityKw = 5, Skip = 6, Correction = 7;
};
struct Power_Channel_Record {
    static constexpr int Name = 1, MgmtNo = 2, BreakerModel = 3, Maker = 4, CapacityA = 5, Voltage = 6, Phases = 7,
                         Skip = 8;
};

// Groups 1..90 (ZR1GRP_NAME.TXT); shown and edited by the register Form17.
using GroupNameTable = NameTable<90, 3>;
// Channels 1..90 of the current group (the group's CHNAME files).
using AirconChannelTable = NameTable<90, 10>;
// Loads 1..80; the rows and fields beyond take only the surplus of odd files.
using LoadChannelTable = NameTable<98, 14>;
// Meters 1..100; likewise.
using PowerChannelTable = NameTable<119, 9>;

struct NamesGlobals {
    GroupNameTable Group_Name_Store;
    AirconChannelTable Form19;  // Aircon_Channel_Store
    LoadChannelTable Form31;    // Load_Channel_Store
    PowerChannelTable Form40;   // Power_Channel_Store
    // Temperature records of the last polling: entry r is sensor r + 1.
    std::array<QString, 80> Form36;

    // The group picked in the group selection, 1..50.
    int Grp_Sel_No = 1;
    // The page of 20 meters the power measurement status shows, 1..5.
    int TR_Page = 1;
};

}  // namespace core
