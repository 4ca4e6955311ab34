/*
 * Builds a slave window from its layout and runs its exchanges with the unit. A pick in the list
 * sets Sel_CH and fills the boxes from the item files. A write button checks the value, asks,
 * stores the file and only then sends. The read button records the request before sending it; the
 * answer comes back through showReadBack, or TimerRead reports that none came. Status_Msg is
 * shared by these paths, and the timer replaces it only while it still holds the reading text.
 */
#include "settings_ac/slave_param_window.h"

#include <QStatusBar>

#include "core/services.h"
#include "link/services.h"
#include "settings_ac/frames.h"

namespace settings_ac {

using core::App;

namespace {

constexpr int kRowTop = 1320, kRowStep = 540, kRowHeight = 420;
constexpr int kButtonLeft = 240, kButtonWidth = 2640;
constexpr int kBoxLeft = 3000, kBoxWidth = 1200;
constexpr int kUnitLeft = 4320, kUnitWidth = 900;
constexpr int kListLeft = 5520, kListWidth = 1320;
constexpr int kWidth = 8400;

// Also a marker: TimerRead_Timer compares Status_Msg with this text to tell whether a read is
// still waiting, so it has to be set unchanged.
const QString kReading = QStringLiteral("子機設定条件読み込み中");
const QString kGivenUp = QStringLiteral("  子機設定条件の応答なし 再読取願います");

QString percentHeading(int label) {
    return label == 13 ? QStringLiteral(" 通常制御 ﾃﾞｰﾀ （１st） ：") : QStringLiteral(" 限界警報 制御 ﾃﾞｰﾀ   ：");
}

}  // namespace

namespace {
// Fifteen rows give 1320 + 15 * 540 + 600 = 10020; the list, being 2040 shorter than the window,
// then ends at 9180.
int heightFor(const std::vector<SlaveParamWindow::Row>& rows) {
    return kRowTop + static_cast<int>(rows.size()) * kRowStep + 600;
}
}  // namespace

SlaveParamWindow::SlaveParamWindow(App& a, const Layout& layout)
    // The window keeps its code on close, as the read-back routing once relied on.
    : SettingsWindow(a, {layout.number, layout.caption, 2000, 4200, kWidth, heightFor(layout.rows), true}),
      Label2(*this, QStringLiteral("Label2")),
      Label1(*this, QStringLiteral("Label1"), layout.listHeading),
      List2(*this, QStringLiteral("List2")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("読取")),
      Command15(*this, QStringLiteral("Command15"), QStringLiteral("OFF")),
      Label13(*this, QStringLiteral("Label13"), QStringLiteral("00_%")),
      Label14(*this, QStringLiteral("Label14"), QStringLiteral("00_%")),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 2),
      TimerRead(a.timers, QStringLiteral("TimerRead")),
      layout_(layout) {
    const int rows = static_cast<int>(layout.rows.size());
    const int height = heightFor(layout.rows);
    Label2.place(240, 240, 5040, 420);
    Label1.place(kListLeft, 840, kListWidth, 360);
    List2.place(kListLeft, 1200, kListWidth, height - 2040);
    Command2.place(kListLeft + kListWidth + 120, 240, 1320, 540);
    StatusBar1.setPanelWidth(1, 1500);
    mirrorInto(StatusBar1);
    Label13.setVisible(false);
    Label14.setVisible(false);
    Command15.setVisible(false);

    for (int i = 0; i < rows; ++i) {
        const Row& r = layout.rows[i];
        const int top = kRowTop + i * kRowStep;
        if (r.percentLabel != 0) {
            auto head = std::make_unique<ui::Label>(*this, QStringLiteral("LabelPct%1").arg(r.percentLabel),
                                                    percentHeading(r.percentLabel));
            head->place(kButtonLeft, top + 60, kButtonWidth + 120, kRowHeight);
            captions_.push_back(std::move(head));
            ui::Label& pct = r.percentLabel == 13 ? Label13 : Label14;
            pct.place(kBoxLeft, top + 60, kBoxWidth, kRowHeight);
            pct.setVisible(true);
            if (r.secondLabel != 0) {
                ui::Label& second = r.secondLabel == 13 ? Label13 : Label14;
                second.place(kUnitLeft, top + 60, kUnitWidth, kRowHeight);
                second.setVisible(true);
            }
            continue;
        }
        const SlaveItem& it = slaveItem(r.item);
        auto button = std::make_unique<ui::CommandButton>(*this, it.button, it.caption);
        button->place(kButtonLeft, top, kButtonWidth, kRowHeight);
        // The lambda keeps a reference to the entry slaveItem() returned, so that entry has to
        // outlive the button.
        button->onClick = [this, &it] { write(it); };
        // hasItem() looks in this map, so the toggle item is entered too although it gets no box;
        // box() would throw for it.
        buttons_[it.item] = std::move(button);
        if (it.sent == Sent::ToggleFlag) {
            Command15.place(kBoxLeft, top, kBoxWidth, kRowHeight);
            Command15.setVisible(true);
            continue;
        }
        auto box = std::make_unique<ui::TextBox>(*this, it.box, it.initial);
        box->place(kBoxLeft, top, kBoxWidth, kRowHeight);
        numericBox(app, *box, it.maxLength, it.hint);
        box->setNumeric(it.digitsOnly);  // Feed Back Time takes any key
        boxes_[it.item] = std::move(box);
        if (!it.unit.isEmpty()) {
            auto unit = std::make_unique<ui::Label>(*this, it.box + QStringLiteral("_Unit"), it.unit);
            unit->place(kUnitLeft, top + 60, kUnitWidth, kRowHeight);
            captions_.push_back(std::move(unit));
        }
    }

    for (int n = 1; n <= layout.listCount; ++n) List2.AddItem(layout.listPrefix + core::two(n));
    List2.onClick = [this] { List2_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command15.onClick = [this] { Command15_Click(); };
    TimerRead.onTick = [this] { TimerRead_Timer(); };
}

QString SlaveParamWindow::value(int item) const {
    if (slaveItem(item).sent == Sent::ToggleFlag) return Command15.Caption();
    auto it = boxes_.find(item);
    return it == boxes_.end() ? QString() : it->second->Text();
}

void SlaveParamWindow::load() { List2.setListIndex(0); }

void SlaveParamWindow::List2_Click() {
    const int n = chosen();
    if (n < 1) return;
    app.g.Form_No = number();
    Label2.setCaption(u' ' + List2.List(n - 1) + QStringLiteral(": ") + slaveName(n));
    // Has to precede loadItems(), which takes the slave from Sel_CH and not from the list.
    app.g.Sel_CH = core::two(n);
    loadItems();
    app.g.Status_Msg = QStringLiteral(" 子機設定変更  : CH_") + core::two(n);
}

void SlaveParamWindow::loadItems() {
    auto& g = app.g;
    // Emptied first, because an item with no stored line is skipped below and its box would keep
    // the previous slave's value.
    for (const auto& [item, b] : boxes_) b->setText(QString());
    // Load_KOKI_SET gets here without a pick in the list, so the slave is the one in Sel_CH: "07"
    // gives 7.
    const int n = static_cast<int>(core::val(g.Sel_CH));
    for (const SlaveItem& it : slaveItems()) {
        if (!hasItem(it.item)) continue;
        g.Koki_Set_Item = core::two(it.item);
        const auto file = itemFile(it.item, n);
        const QString line = file ? app.files.firstLine(*file) : QString();
        if (line.isEmpty()) continue;  // missing or empty: the box stays empty
        if (it.sent == Sent::ToggleFlag)
            Command15.setCaption(loadedText(it, line));
        else
            box(it.item).setText(loadedText(it, line));
    }
}

void SlaveParamWindow::clearStatus() {
    app.g.Status_Msg.clear();
    StatusBar1.setPanel(2, QString());
}

void SlaveParamWindow::write(const SlaveItem& it) {
    // The slave of the click, whatever the boxes were filled from.
    const int n = chosen();
    if (n < 1) return;
    if (it.clearsStatus) clearStatus();
    const QString v = value(it.item);
    // refusal() gives the expected form when the value does not fit; the write then ends before
    // the question, with file and slave unchanged.
    if (const auto form = refusal(it, v)) {
        refuse(app, it.caption, *form);
        return;
    }
    const core::Answer a =
        app.dialogs.msgBox({prompt(it, n), it.title, core::Buttons::OKCancel, core::Icon::Warning, true});
    if (a != core::Answer::OK) return;
    auto& g = app.g;
    // Set before the file is written, since the write-error box below uses it as its message.
    g.Status_Msg = it.status;
    g.Koki_Set_Item = core::two(it.item);
    g.Sel_CH = core::two(n);
    g.Koki_Set_Value = storedLine(it, v);
    // Save_KOKI_SET: a value that did not reach its file is not sent either,
    // so the file never disagrees with the slave without the operator knowing.
    const auto file = itemFile(it.item, n);
    // Without a file name nothing is written or sent; the message names the group and asks for two
    // digits.
    if (!file) {
        refuse(app, QStringLiteral("グループ ") + g.Grp_No, QStringLiteral("2 桁の数字"));
        return;
    }
    if (!app.files.writeLines(*file, {g.Koki_Set_Value})) {
        app.dialogs.msgBox({g.Status_Msg, QStringLiteral("書き込みエラー"), core::Buttons::OK, core::Icon::Warning});
        return;
    }
    mlink::Send_Slave_Command(app, XA_Body(unitAddress(), it.command, n, sentValue(it, v)));
}

void SlaveParamWindow::Command2_Click() {
    const int n = chosen();
    clearStatus();
    const bool open = app.port && app.port->PortOpen();
    if (n < 1 || !(open || layout_.readTextWhenClosed)) return;
    if (open) {
        // Recorded before sending, so the answer finds its read waiting; the reply itself does not
        // say which slave it is from.
        Record_Slave_Read(app, number(), shownSlave());
        mlink::Send_Slave_Command(app, XA7_Body(unitAddress(), n));
        readSentMs_ = app.timers.elapsedMs();
        TimerRead.restart(static_cast<int>(kSlaveAnswerMs));
    }
    // With readTextWhenClosed set and the port closed, only this text appears: no read is recorded
    // and no timer is started for it.
    app.g.Status_Msg = kReading;
}

// Example: a read sent at 12000 ms and a tick at 16990 ms leave 12000 + 5000 - 16990 = 10, so the
// timer runs 10 ms more.
void SlaveParamWindow::TimerRead_Timer() {
    // A coarse timer may run out a little early: wait out the rest.
    const std::int64_t left = readSentMs_ + kSlaveAnswerMs - app.timers.elapsedMs();
    if (left > 0) {
        TimerRead.restart(static_cast<int>(left));
        return;
    }
    TimerRead.setEnabled(false);
    // Only over the reading text: an answer since, a pick or a write has
    // told the operator something newer.
    if (app.g.Status_Msg == kReading) app.setStatus(kGivenUp);
}

// Changes the caption only; storing and sending wait for the item's write button, which reads the
// caption through value().
void SlaveParamWindow::Command15_Click() {
    clearStatus();
    Command15.setCaption(Command15.Caption() == QLatin1String("OFF") ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

// Record_Slave_Read stores this value and the receiver compares it with a fresh one, so both must
// be formed alike: slave 7 is "7", not "07", and no choice gives an empty text.
core::SettingsSelection SlaveParamWindow::shownSlave() const {
    return {slaveGroup(), chosen() > 0 ? QString::number(chosen()) : QString(), {}};
}

// Fills the window only: the item files keep their old values until a write. Items the layout
// lacks are skipped, since box() would throw for them.
void SlaveParamWindow::showReadBack(const SlaveReadBack& values) {
    for (const auto& [item, text] : values.items) {
        if (!hasItem(item)) continue;
        if (slaveItem(item).sent == Sent::ToggleFlag)
            Command15.setCaption(text);
        else
            box(item).setText(text);
    }
    Label13.setCaption(values.normalPct);
    Label14.setCaption(values.limitPct);
}

}  // namespace settings_ac
