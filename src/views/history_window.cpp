/*
 * Shows one page of a history kind, up to 32 records, and lets the operator request, open or erase
 * pages. Picking a page only starts a request and empties the rows; the records appear when
 * showFile reads the file named in Rireki_File, called through Show_Rireki or Open_Rireki_File.
 * Status_Msg in the shared state links the requests to the window: the timer polls it for the
 * status bar and caption, and the value NG closes the window.
 */
#include "views/history_window.h"

#include <QStatusBar>

#include "core/picked_files.h"
#include "core/services.h"
#include "download/services.h"
#include "views/history_decoding.h"
#include "views/slave_day_view.h"
#include "views/view_common.h"

namespace views {

using core::App;

namespace {
// Data rows only; the grid is made one row taller for its fixed header.
constexpr int kRows = 32;
constexpr int kWidth = 7200, kHeight = 8400;
}  // namespace

Form27::Form27(App& a)
    : ui::Window(Number, QStringLiteral("電源履歴状態の表示")),
      app(a),
      List1(*this, QStringLiteral("List1")),
      Label1(*this, QStringLiteral("Label1")),
      MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), kRows + 1, 3, 1, 0),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("詳細")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("消去")),
      Command3(*this, QStringLiteral("Command3"), QStringLiteral("表示")),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 2),
      Timer1(a.timers, QStringLiteral("Timer1")) {
    setSize(kWidth, kHeight);
    MSFlexGrid1.place(120, 120, 4700, 7600);
    Label1.place(5000, 120, 2000, 360);
    List1.place(5000, 540, 2000, 3600);
    Command1.place(5000, 4400, 2000, 560);
    Command3.place(5000, 5100, 2000, 560);
    Command2.place(5000, 7160, 2000, 560);
    ui::placeWidget(StatusBar1.widget(), 0, kHeight - 400, kWidth, 400);
    StatusBar1.setPanelWidth(2, 5000);
    for (int p = 1; p <= 16; ++p) List1.AddItem(QStringLiteral("PAGE_") + core::two(p));
    List1.onClick = [this] { List1_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Open_Rireki_File(app); };
    Timer1.onTick = [this] { Timer1_Timer(); };
    Timer1.restart(200);
}

void Form27::Form_Load() {
    auto& g = app.g;
    setPosition(6000, 4200);
    const QString today = app.clock.now().date().toString(QStringLiteral("yyyy/MM/dd"));
    // The download date is today's, in two-digit parts: 2025/01/14 gives 25, 01 and 14.
    g.Dl_YY = core::mid(today, 3, 2);
    g.Dl_MM = core::mid(today, 6, 2);
    g.Dl_DD = core::mid(today, 9, 2);
    // Selecting the first page is no request of its own: the load asks once.
    loading_ = true;
    // Setting the index can run List1_Click, which returns early while loading_ is set.
    List1.setListIndex(0);
    loading_ = false;
    MSFlexGrid1.setHighLight(false);
    const int widths[] = {1560, 1200, 1550};
    const char* titles[] = {"No 年/月/日", "発生時刻", "発生状態"};
    for (int c = 0; c < 3; ++c) {
        MSFlexGrid1.setColWidth(c, widths[c]);
        MSFlexGrid1.setColAlignment(c, ui::Align::Center);
        MSFlexGrid1.setFixedAlignment(c, ui::Align::Center);
        MSFlexGrid1.setTextMatrix(0, c, QString::fromUtf8(titles[c]));
    }
    // The button is offered for kind 4 alone and stays hidden for the others.
    const bool details = g.Rireki_Kind == QLatin1String("4");
    Command1.setVisible(details);
    Command1.setEnabled(details);
    requestPage(false);
}

void Form27::List1_Click() {
    if (loading_) return;
    requestPage(true);
}

// Asks for the page selected in the list; index 0 is page "01". The records do not arrive here:
// they are filled in later by showFile.
void Form27::requestPage(bool emptyTable) {
    const QString page = core::two(List1.ListIndex() + 1);
    // The page asked for and the request are shown even when it cannot go.
    Label1.setCaption(QStringLiteral("PAGE_") + page);
    // When the request does not start, the rows keep what they showed and only the status text
    // changes, which the next timer tick displays.
    if (!download::Start_Rireki_Page_Get(app, page)) {
        app.g.Status_Msg = app.g.Rireki_Name + QStringLiteral("ﾃﾞｰﾀの取得");
        return;
    }
    // The old page's rows go only once the new request is under way, so they cannot pass for the
    // new page.
    if (emptyTable) emptyRows();
}

void Form27::emptyRows() {
    for (int r = 1; r <= kRows; ++r)
        for (int c = 0; c < 3; ++c) MSFlexGrid1.setTextMatrix(r, c, QString());
}

// 詳細 only drops the work file of the last page.
void Form27::Command1_Click() {
    if (app.files.exists(download::Rireki_Work_File())) app.files.remove(download::Rireki_Work_File());
}

void Form27::Command2_Click() {
    auto& g = app.g;
    // A refusal leaves the window open and asks nothing.
    if (core::Refuse_While_Busy(app)) return;
    const core::Answer a = app.dialogs.msgBox({g.Rireki_Name + QStringLiteral("データの消去をしす"),
                                               g.Rireki_Name + QStringLiteral("履歴ﾃﾞｰﾀ消去"), core::Buttons::OKCancel,
                                               core::Icon::Warning});
    // Cancel skips only the erase; after either answer the window closes below.
    if (a == core::Answer::OK) {
        g.Status_Msg = g.Rireki_Name + QStringLiteral("ﾃﾞｰﾀの消去");
        // The rows are emptied only if the erase command was sent.
        if (download::Send_Rireki_Erase(app)) emptyRows();
    }
    restMainPanel(app);
    app.forms.unload(Number);
}

void Form27::Timer1_Timer() {
    auto& g = app.g;
    // Any text but NG is plain status, copied to the panel and the caption at each tick.
    if (g.Status_Msg != QLatin1String("NG")) {
        StatusBar1.setPanel(2, g.Status_Msg);
        setCaption(g.Status_Msg);
        return;
    }
    // The page had no record: say so and close.
    Timer1.setEnabled(false);
    // The timer is stopped before this box opens, so a tick while it waits cannot open a second
    // one.
    app.dialogs.msgBox({QStringLiteral("該当の履歴ﾃﾞｰﾀはありません"), QStringLiteral("該当履歴無し"), core::Buttons::OK,
                        core::Icon::Warning});
    restMainPanel(app);
    app.forms.unload(Number);
}

// Empties the rows first, so a file that cannot be read leaves a blank table and not the previous
// page. Returns whether the file was read; Open_Rireki_File uses this to tell the operator.
bool Form27::showFile() {
    auto& g = app.g;
    emptyRows();
    const auto lines = g.Rireki_File.isEmpty() ? std::nullopt : core::readPicked(app.files, g.Rireki_File, kRows);
    if (lines) {
        // Lines beyond the grid are dropped: 40 lines fill rows 1 to 32, while 5 lines leave rows
        // 6 to 32 blank.
        const int count = std::min<int>(lines->size(), kRows);
        for (int r = 1; r <= count; ++r) {
            // Rows count from 1 below the header and lines from 0; the row is also the number
            // shown in the first column.
            const auto cols = decodeRireki(g.Rireki_Kind, lines->at(r - 1), r);
            for (int c = 0; c < 3; ++c) MSFlexGrid1.setTextMatrix(r, c, cols[c]);
        }
        MSFlexGrid1.setCol(1);
        MSFlexGrid1.setRow(1);
    }
    // The page is the one the file name carries (…\PWR_Rireki_01.TXT).
    g.Rireki_Page = core::mid(g.Rireki_File, 30, 2);
    // The caption follows the file's path here, not the selection in List1, which stays as it was.
    Label1.setCaption(QStringLiteral("PAGE_") + g.Rireki_Page);
    return lines.has_value();
}

void Form27::Form_Unload() {
    Timer1.setEnabled(false);
    restMainPanel(app);
}

// Does nothing when the window is not loaded.
void Show_Rireki(App& app) {
    app.forms.ifLoaded<Form27>([](Form27& w) { w.showFile(); });
}

void Open_Rireki_File(App& app) {
    auto& g = app.g;
    core::FilePrompt p;
    p.title = QStringLiteral("保存しているログファイルを開く");
    p.filter = QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.TXT)");
    p.initialDir = QStringLiteral("C:\\ZRDMLOG\\RIREKI");
    const auto chosen = app.dialogs.fileDialog(p);
    // A cancel shows nothing.
    if (!chosen) {
        // With the path cleared, a later showFile skips the read and just empties the rows.
        g.Rireki_File.clear();
        return;
    }
    g.Rireki_File = *chosen;
    // A pick that cannot be read (a pipe, a device, a file gone since, one
    // far too large) leaves no earlier page standing under its name, and is
    // told as the other views tell theirs.
    bool shown = false;
    // shown stays false when the window is not loaded, so the no-data box appears in that case
    // too.
    app.forms.ifLoaded<Form27>([&shown](Form27& w) { shown = w.showFile(); });
    if (!shown) noDataBox(app);
}

}  // namespace views
