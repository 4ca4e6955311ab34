#pragma once
// The thirteen operating parameters of a control slave: what each write
// button shows, sends and stores. The air-conditioner and the load slave
// windows both take their items from this one table.
#include <QString>
#include <optional>
#include <vector>

namespace settings_ac {

// How the value that goes out is made from the box.
enum class Sent {
    Digits4,        // the box as 4 digits
    Half4,          // half of the box's number, as 4 digits
    Digits2Then00,  // the box as 2 digits followed by "00"
    ToggleFlag,     // "1" when the toggle reads "ON", else "0"
};
// How the item file line is made from the box.
enum class Stored {
    Digits4,      // the box as 4 digits
    Digits2,      // the box as 2 digits
    ZeroDigits3,  // "0" followed by the box as 3 digits
    Caption,      // the toggle's caption
};
// How the item file line goes back into the box.
enum class Loaded {
    AsStored,
    Digits2,
    Digits3,
    Caption,
};

struct SlaveItem {
    int item;         // 1..13: the item file and Koki_Set_Item
    QString command;  // "XA1".."XAE"
    QString button;   // control name of the write button
    QString caption;  // its caption
    QString box;      // control name of the value ("Command15" for the toggle)
    QString initial;  // initial text of the value
    int maxLength;    // characters the box takes from the keyboard (0: toggle)
    bool digitsOnly;  // the digit filter
    QString unit;     // unit caption beside the value, empty for none
    QString hint;     // Status_Msg on a click into the box
    Sent sent;
    Stored stored;
    Loaded loaded;
    QString status;     // Status_Msg once the write is confirmed
    bool clearsStatus;  // the click empties the status text first
    QString prompt;     // text of the confirmation after "CH_<n>"
    QString title;      // its title
    int width() const { return sent == Sent::ToggleFlag ? 1 : 4; }
};

// Items 1..13 in item order.
const std::vector<SlaveItem>& slaveItems();
// Item 1..13; anything else is a programming error and gives item 1.
const SlaveItem& slaveItem(int item);

// A number made whole (halves away from zero) with leading zeros to at least
// n digits; a text that is not a number, and an empty one, pass unchanged.
QString asDigits(const QString& text, int n);
// Half of the number a text begins with (0 without one), as n digits.
QString halfOf(const QString& text, int n);
// Twice the number a text begins with (0 without one), as n digits.
QString twiceOf(const QString& text, int n);

// What the item's write frame carries for this box text (or toggle caption).
QString sentValue(const SlaveItem& it, const QString& box);
// The line its item file keeps.
QString storedLine(const SlaveItem& it, const QString& box);
// What a stored line shows in the box.
QString loadedText(const SlaveItem& it, const QString& line);
// The form a box must hold when its text cannot be written (empty, not a
// number, longer than its field once converted); nothing when it can.
std::optional<QString> refusal(const SlaveItem& it, const QString& box);
// The confirmation text for channel or load n ("CH_7子機ﾃﾞｰﾀを変更します").
QString prompt(const SlaveItem& it, int n);

// C:\ZRDAT\ZR1\GRP<g>\KOKI_SET<ii><cc>.TXT, or nothing when the group is not
// two digits or the channel not 1..99.
std::optional<QString> kokiSetFile(const QString& grp, int item, int channel);
// The load slaves' items keep the same names in the load unit's folder,
// C:\ZRDAT\ZR4\GRP01\KOKI_SET<ii><nn>.TXT, so that they never replace an
// air-conditioner channel's; nothing when the load is not 1..99.
std::optional<QString> loadKokiSetFile(int item, int load);

}  // namespace settings_ac
