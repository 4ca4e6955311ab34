#pragma once
// What the single-channel day views of the slave logs share: where an
// archived day lies, the channel they keep to themselves, the message of a
// day that is not there, and how they close.
#include <QDate>
#include <QString>

namespace core {
class App;
}
namespace ui {
class ComboBox;
class DatePicker;
class TextBox;
class Timer;
class Window;
}  // namespace ui

namespace views {

// A day as the archive paths spell it: four-digit year, two-digit month and day.
struct DayParts {
    QString yyyy, mm, dd;
};
DayParts dayParts(const QDate& d);
// The master unit's current day (Now_YY, Now_MM, Now_DD).
DayParts masterDay(const core::App& app);

// C:\GRP<gg>\<kind>\Y<yyyy>\M<mm>\CH<cc>\DAY<dd>.TXT, the month-folder copy of
// a day. Empty when a piece is not the digits its place needs.
QString monthFolderDayPath(const QString& grp, const QString& kind, const DayParts& d, const QString& ch);
// C:\GRP01\ZR3\Y<yyyy>\DAY\CH<cc>\m<mm>d<dd>.TXT, the temperature day log.
QString temperatureDayPath(const DayParts& d, const QString& ch);

// A channel choice or date change. With nothing chosen yet the first entry
// is selected, and its own click loads the day: false then. Otherwise
// `channel` becomes the chosen entry's position as two digits (an empty list
// keeps it) and true tells the caller to load.
bool takeChannel(ui::ComboBox& list, QString& channel);

// The start of a view's load: placed, its timer off, the picker and the date
// text at the PC's day.
void startDayView(core::App& app, ui::Window& w, ui::Timer& timer, ui::DatePicker& picker, ui::TextBox& date);
// The channel list of window `number` from its name store (the copier finds
// the window by Form_No, left at `number`), and the group list.
void fillDayViewLists(core::App& app, int number, void (*load)(core::App&), void (*show)(core::App&),
                      ui::ComboBox& groups);

// "ﾃﾞｰﾀがありません": the day asked for is missing or cannot be read.
void noDataBox(core::App& app);

// Closing a view: Status_Msg emptied, its timer off, Form_No back to 1 and
// the main window's panel 2 at rest.
void leaveView(core::App& app, ui::Timer& timer);

}  // namespace views
