#pragma once
// What the temperature and power choice windows share: the list that offers
// "OFF" and the channels, the two green labels, "設定" that stores the choice
// in its one-line file and closes, and the status line under them.
#include "core/status_mirror.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace core {
class App;
}

namespace mainwin {

class DisplayChoiceWindow : public ui::Window {
public:
    void Form_Load() override;
    void Form_Unload() override;

    core::App& app;
    ui::Label Label3;
    ui::ListBox List3;  // "OFF" first, then what the window offers
    ui::Label Label2, Label1;
    ui::CommandButton Command2;  // 設定
    ui::Label Label4;
    core::StatusMirror mirror;  // Timer1

    void List3_Click();
    void Command2_Click();

protected:
    struct Texts {
        QString caption;  // window title
        QString heading;  // Label3
        QString first;    // Label2 before anything is chosen
        QString status;   // Status_Msg once a row is clicked
    };
    // ch and onOff are the globals the file stores as "05ON" / "05OFF".
    DisplayChoiceWindow(core::App& app, int number, const Texts& texts, QString& ch, QString& onOff);

    // Form_Load after the window is placed and "OFF" selected.
    virtual void loadChoice() = 0;
    // A click on row i (0 is "OFF").
    virtual void choose(int i) = 0;
    // Where the choice is stored; empty when the group in Grp_No makes no
    // sound path.
    virtual QString choiceFile() const = 0;
    // Reads the stored choice back once it is written.
    virtual void reload() = 0;

private:
    QString status_;
    QString& ch_;
    QString& onOff_;
};

}  // namespace mainwin
