#pragma once
// The name registers (air-conditioner channels, power slaves, loads): a page
// of records edited through Text1, 読取 for the slave's own columns and 登録,
// which corrects the SKIP, correction and fan-current cells, refuses what
// would break the file or the frame, writes the page's name file and only
// then sends the page and reloads the name store. Label1 is the status line.
#include <map>
#include <optional>

#include "settings_ac/block_window.h"

namespace settings_ac {

// What the register button makes of a column before it stores it.
enum class CellRule { Skip, Correction, FanCurrent };

struct RegisterSpec {
    std::map<int, CellRule> rules;  // by grid column
    QString reply;                  // the reply the read waits for (core::reply::...)
};

class NameRegister : public BlockWindow {
public:
    ui::TextBox Text1;
    ui::CommandButton Command2;  // 読取
    ui::CommandButton Command3;  // 登録
    ui::Label Label1;            // status line

    ui::Label* readLabel() override { return &Label1; }
    // "AK" while this register's code is in Form_No.
    void refresh(std::string_view what) override;

    void MSFlexGrid1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    NameRegister(core::App& app, const WindowSpec& desc, const BlockSpec& blocks, const RegisterSpec& reg);
    void load() override;
    // The controls in the registers' common places, the grid filling the rest.
    void placeControls(int width, int height);

    // The page's name file; nothing when the group or page makes no sound name.
    virtual std::optional<QString> nameFile() const = 0;
    virtual QString readBody() const = 0;
    // The write frame from the corrected cells; nothing (after refusing)
    // when a cell cannot travel.
    virtual std::optional<QString> writeBody() = 0;
    // Reloads the name store the other windows take names from.
    virtual void reloadStore() = 0;

private:
    void Text1_Change();
    // A cell whose text would break the file's line: refused, naming it.
    bool fieldsFit();
    void applyRules();
    RegisterSpec reg_;
};

}  // namespace settings_ac
