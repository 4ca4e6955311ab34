#pragma once
// Decoders of the live status replies and the rules the status windows share
// with them. Decoders update the stores and the main window; they reach a
// status window only when it is open.
#include <QColor>
#include <QString>

namespace core {
class App;
}
namespace ui {
class Grid;
}

namespace mainwin {

// Air-conditioner "WS": one slave's ten channels into its store, the slave
// powers and their total, and the slave's cells of the main status grid.
void Rcv_E101_WS(core::App& app);
// Paints the ten cells of slave `slaveNo` ("01".."09") of the main grid.
void Show_Aircon_Status_Main(core::App& app, const QString& fields, const QString& modes, const QString& slaveNo);
// "WT": temperature records into the temperature store, then the read-out.
void Rcv_E101_WT(core::App& app);
// Load-control "WS": one group's status and power sum.
void Rcv_E401_WS(core::App& app);
// "WP": one part of ten meters, the total, and the power read-out.
void Rcv_E201_WP(core::App& app);

// Whole number of a settings cell (correction, fan current, sensor number);
// a value beyond 16 bits is not a value the channel windows store: `ok` false.
long long cellWhole(const QString& text, bool* ok);
// Power of one air-conditioner channel in W from its status field and its
// record in the channel store; `cap` drops currents above 1000 (the decoder).
long long airconChannelW(const core::App& app, int channel, const QString& field, bool cap);
// Power of one load in W (current x 346 x correction / 1000, rounded).
long long loadW(const core::App& app, int load, const QString& field);
// "###0.0_kw " of a power in W.
QString kwText(long long watts);
// Sum of the eight group sums as Load_Total_kW.
void Update_Load_Total(core::App& app);
// The value of meter m (1..100) from the part that holds it, "##0.0_kw ";
// a part not yet received reads 0.
QString meterText(const core::App& app, int meter);
// The main window's power read-out; `setValue` also sets Pwr_Disp_Value.
void Show_Pwr_Readout(core::App& app, bool setValue);
// Values of meters 20(p-1)+1 .. 20p, each part read as 40 characters.
QString pageValues(const core::App& app, int page);

// Rows of 300 twips, so that a whole status table fits its window.
void compactRows(ui::Grid& grid);

// Lamp colours of the status grids.
inline const QColor kUnlit(0, 0, 0);
inline const QColor kRunGreen(0, 255, 0);
inline const QColor kControlOrange(255, 100, 0);
inline const QColor kStopBlue(0, 200, 255);

}  // namespace mainwin
