/*
 * Builds the paths of archived day files and carries out the opening, channel choice and closing
 * that the day views share. A day travels as text parts, from a date through dayParts or from the
 * master through masterDay, and a path builder turns it into a file name or an empty string. A
 * view calls startDayView, then fillDayViewLists, and leaveView when it closes.
 */
#include "views/slave_day_view.h"

#include "core/services.h"
#include "ui/controls.h"
#include "ui/date_picker.h"
#include "ui/timer.h"
#include "ui/window.h"
#include "views/view_common.h"

namespace views {

DayParts dayParts(const QDate& d) {
    return {QString::number(d.year()).rightJustified(4, u'0'), core::two(d.month()), core::two(d.day())};
}

DayParts masterDay(const core::App& app) { return {QStringLiteral("20") + app.g.Now_YY, app.g.Now_MM, app.g.Now_DD}; }

namespace {
// The master's day is text taken as it stands, so each piece is checked before it becomes part of
// a path.
bool sound(const DayParts& d, const QString& ch) {
    return core::isDigits(d.yyyy, 4) && core::isDigits(d.mm, 2) && core::isDigits(d.dd, 2) && core::isDigits(ch, 2);
}
}  // namespace

QString monthFolderDayPath(const QString& grp, const QString& kind, const DayParts& d, const QString& ch) {
    if (!sound(d, ch) || !core::isDigits(grp, 2)) return {};
    return QStringLiteral("C:\\GRP%1\\%2\\Y%3\\M%4\\CH%5\\DAY%6.TXT").arg(grp, kind, d.yyyy, d.mm, ch, d.dd);
}

QString temperatureDayPath(const DayParts& d, const QString& ch) {
    if (!sound(d, ch)) return {};
    return QStringLiteral("C:\\GRP01\\ZR3\\Y%1\\DAY\\CH%2\\m%3d%4.TXT").arg(d.yyyy, ch, d.mm, d.dd);
}

bool takeChannel(ui::ComboBox& list, QString& channel) {
    if (list.ListIndex() < 0 && list.ListCount() > 0) {
        list.setListIndex(0);
        return false;
    }
    // List positions count from 0 and channels from 1, so the seventh entry, index 6, gives "07".
    if (list.ListIndex() >= 0) channel = core::two(list.ListIndex() + 1);
    return true;
}

void startDayView(core::App& app, ui::Window& w, ui::Timer& timer, ui::DatePicker& picker, ui::TextBox& date) {
    w.setPosition(1800, 4500);
    timer.setEnabled(false);
    const QDate today = app.clock.now().date();
    picker.setValue(today);
    date.setText(today.toString(QStringLiteral("yyyy/MM/dd")));
}

void fillDayViewLists(core::App& app, int number, void (*load)(core::App&), void (*show)(core::App&),
                      ui::ComboBox& groups) {
    load(app);
    // Set before show runs, because the list to fill is found through Form_No.
    app.g.Form_No = number;
    show(app);
    core::fillGroupList(app, groups);
}

void noDataBox(core::App& app) {
    app.dialogs.msgBox(
        {QStringLiteral("ﾃﾞｰﾀがありません"), QStringLiteral("設定ﾃﾞｰﾀ不在"), core::Buttons::OK, core::Icon::Warning});
}

void leaveView(core::App& app, ui::Timer& timer) {
    app.g.Status_Msg.clear();
    timer.setEnabled(false);
    app.g.Form_No = 1;
    restMainPanel(app);
}

}  // namespace views
