#pragma once
// The main window's controls. Every layer reaches them (the readers set the
// lamp captions, the link owns the timers and the link panel); the main-window
// layer gives the window its start-up and behaviour through App::form1Load.
#include <memory>
#include <vector>

#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace core {

class App;

class Form1 : public ui::Window {
public:
    static constexpr int Number = 1;
    explicit Form1(App& app);
    void Form_Load() override;
    bool QueryUnload() override;

    App& app;

    // Alarm lamps: caution, warning, limit.
    ui::Label Label6, Label8, Label10;
    // Read-outs of the live display (demand, totals, temperature, power, ...).
    ui::Label Label2, Label4, Label15, Label17, Label19, Label24, Label26, Label27, Label28, Label35;
    ui::StatusBar StatusBar1;
    ui::Grid MSFlexGrid1;
    // The demand trend graph.
    ui::Canvas Pict_1;

    ui::Timer Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7, Timer8, Timer9;
    // Tries to reopen a serial device that went away, until it answers.
    ui::Timer portRetry;

    // Parts of the window that higher layers build (menus, toolbar, canvas
    // owners); they live as long as the window.
    std::vector<std::shared_ptr<void>> parts;

private:
    void layOut();
    void fitToBody();
    // Fixed headings beside the read-outs; nothing changes them.
    std::vector<std::unique_ptr<ui::Label>> headings_;
};

}  // namespace core
