/*
 * Lets the operator pick one of 50 groups and puts the choice into effect. A click in the list
 * just notes the group number in Grp_Sel_No. The button reads it back, asks for confirmation, then
 * changes Grp_No, the folders, the group file and the panel of window 13. Both ways out of the
 * button's handler close the window.
 */
#include "core/group_select_window.h"

#include "core/app.h"
#include "core/group_folders.h"
#include "core/name_target.h"
#include "core/text.h"

namespace core {

namespace {
// "ＧＲＰ＿０７": the list shows full-width letters and digits.
QString fullWidthGroup(int n) {
    QString s = QStringLiteral("ＧＲＰ＿");
    // Full-width digits run on from U+FF10, so 7 becomes U+FF10 U+FF17.
    for (QChar d : two(n)) s += QChar(0xFF10 + d.digitValue());
    return s;
}
}  // namespace

Form29::Form29(App& a)
    : ui::Window(Number, QStringLiteral("グループ設定")),
      app(a),
      Label1(*this, QStringLiteral("Label1"), QStringLiteral("ｸﾞﾙｰﾌﾟ番号")),
      List1(*this, QStringLiteral("List1")),
      Command1(*this, QStringLiteral("Command1"), QStringLiteral("設定")) {
    setSize(3900, 3900);
    Label1.place(240, 180, 1800, 300);
    List1.place(240, 540, 2100, 2880);
    Command1.place(2520, 540, 1140, 540);
    for (int i = 1; i <= 50; ++i) List1.AddItem(fullWidthGroup(i));
    List1.onClick = [this] { List1_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Form29::Form_Load() {
    setPosition(7000, 4200);
    // Rows count from 0: group "07" selects row 6.
    List1.setListIndex(static_cast<int>(cint(val(app.g.Grp_No))) - 1);
}

void Form29::List1_Click() { app.g.Grp_Sel_No = List1.ListIndex() + 1; }

void Form29::Command1_Click() {
    auto& g = app.g;
    const QString grp = two(g.Grp_Sel_No);
    const Prompt ask{QStringLiteral("ｸﾞﾙｰﾌﾟ番号{ GRP") + grp + QStringLiteral(" } を設定します"),
                     QStringLiteral("ｸﾞﾙｰﾌﾟ番号の設定"), Buttons::OKCancel, Icon::Warning};
    if (app.dialogs.msgBox(ask) != Answer::OK) {
        // Grp_No stays as it was, but Grp_Sel_No keeps the clicked group.
        app.forms.unload(Number);
        return;
    }
    g.Grp_No = grp;
    const bool folders = makeGroupFolders(app, grp);
    // Copied before the write below, whose own failure would replace the text in Status_Msg.
    const QString folderFailure = folders ? QString() : g.Status_Msg;
    const bool written = app.files.writeLines(kGroupNoFile, {grp});
    // Skipped when window 13 or its status bar is not there.
    if (auto* t = dynamic_cast<GroupPanelTarget*>(app.forms.byNumber(13)))
        if (ui::StatusBar* bar = t->groupStatusBar()) bar->setPanel(3, QStringLiteral("ＧＲＰ ：") + grp);
    // The group is current either way; say what is missing for it.
    QStringList failures;
    if (!folders) failures << folderFailure;
    if (!written) failures << g.Status_Msg;
    if (!failures.isEmpty())
        app.dialogs.msgBox(
            Prompt{failures.join(u'\n'), QStringLiteral("ｸﾞﾙｰﾌﾟ番号の設定"), Buttons::OK, Icon::Warning});
    app.forms.unload(Number);
}

}  // namespace core
