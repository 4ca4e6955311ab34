#pragma once
// Form26: puts the local rate file of one channel back to fixed contents.
// It works on local files only: nothing is read from or sent to the master
// unit. Only the two rate resets exist; the other kinds are listed but say
// that they are not available.
#include "settings_ac/settings_frame.h"

namespace settings_ac {

class Form26 : public SettingsWindow {
public:
    static constexpr int Number = 26;
    explicit Form26(core::App& app);

    ui::ComboBox Combo1;  // kind of data
    ui::ListBox List2;    // channels
    ui::Label Label4;     // channel part and kind part
    ui::Label Label3;
    ui::Label Label2;
    ui::Label Label1;
    ui::ComboBox Combo2;
    ui::CommandButton Command2;  // 書込: the reset
    ui::StatusBar StatusBar1;

    void Combo1_Click();
    void List2_Click();
    void Command2_Click();

protected:
    void load() override;

private:
    void showSelection();
    // A reset that cannot be done: said in a box and the status text.
    void tell(const QString& text);
    void resetControl(int channel);
    void resetAlarmRates(int channel);

    QString channelPart_, kindPart_;
};

}  // namespace settings_ac
