// Registers the live status decoders with the unit replies and the status
// windows with the window registry.
#include <QHeaderView>
#include <QTableWidget>

#include "core/services.h"
#include "mainwin/aircon_status_window.h"
#include "mainwin/load_status_window.h"
#include "mainwin/power_status_window.h"
#include "mainwin/services.h"
#include "mainwin/status_decoders.h"

namespace mainwin {

// 20 pixels equal 300 twips at 15 twips to the pixel.
void compactRows(ui::Grid& grid) { grid.widget()->verticalHeader()->setDefaultSectionSize(20); }

// The unit replies call these entries by name, so a name changed here must change there too. The
// entries refer to `app` itself, which must outlive them. The factories build nothing yet; a
// window is made when its factory is called.
void installStatus(core::App& app) {
    app.entries.set("Rcv_E101_WS", [&app] { Rcv_E101_WS(app); });
    app.entries.set("Rcv_E101_WT", [&app] { Rcv_E101_WT(app); });
    app.entries.set("Rcv_E201_WP", [&app] { Rcv_E201_WP(app); });
    app.entries.set("Rcv_E401_WS", [&app] { Rcv_E401_WS(app); });
    app.forms.registerFactory(Form12::Number, [](core::App& a) { return std::make_unique<Form12>(a); });
    app.forms.registerFactory(Form25::Number, [](core::App& a) { return std::make_unique<Form25>(a); });
    app.forms.registerFactory(Form41::Number, [](core::App& a) { return std::make_unique<Form41>(a); });
}

}  // namespace mainwin
