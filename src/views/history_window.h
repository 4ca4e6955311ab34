#pragma once
// The history window: one page of one of the master unit's four histories as
// a table of up to 32 decoded records. It asks for a page when it opens and
// when the operator picks another, shows pages archived earlier, and erases
// the history in the master unit.
#include "core/app.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace views {

class Form27 : public ui::Window {
public:
    static constexpr int Number = 27;
    explicit Form27(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;

    core::App& app;
    ui::ListBox List1;
    ui::Label Label1;
    ui::Grid MSFlexGrid1;
    ui::CommandButton Command1, Command2, Command3;
    ui::StatusBar StatusBar1;
    ui::Timer Timer1;

    // Fills the table from Rireki_File; the page label follows the file name.
    // False when the file could not be read (the table is then empty).
    bool showFile();

private:
    void List1_Click();
    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();
    void requestPage(bool emptyTable);
    void emptyRows();
    bool loading_ = false;
};

// Shows the page file Rireki_File in Form27 when it is open.
void Show_Rireki(core::App& app);
// The open dialog for an archived page, then Show_Rireki.
void Open_Rireki_File(core::App& app);

}  // namespace views
