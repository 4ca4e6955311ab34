/*
 * Describes the slave parameters in one table and converts their values between the box, the write
 * frame and the item file. Each row picks one rule for sending, one for storing and one for
 * loading, and sentValue, storedLine and loadedText switch on them. Ask refusal() before using the
 * first two, because the digit conversion passes text that is not a number through unchanged. The
 * path builders at the end return nothing for a number outside their range, so a caller has to
 * test the result.
 */
#include "settings_ac/slave_items.h"

#include "core/text.h"

namespace settings_ac {

namespace {

const QString kPrompt = QStringLiteral("子機ﾃﾞｰﾀを変更します");
const QString kTitle = QStringLiteral("子機設定の変更");

// The values are passed on by position in the order of SlaveItem's fields, so a field moved or
// inserted there needs the same change here. The char pointers are read as Latin-1 and must stay
// plain ASCII; Japanese text goes in as QString.
SlaveItem row(int item, const char* command, const char* button, const QString& caption, const char* box,
              const char* initial, int maxLength, bool digitsOnly, const QString& unit, const QString& hint, Sent sent,
              Stored stored, Loaded loaded, const QString& status, bool clearsStatus = true,
              const QString& prompt = kPrompt, const QString& title = kTitle) {
    return {item,
            QString::fromLatin1(command),
            QString::fromLatin1(button),
            caption,
            QString::fromLatin1(box),
            QString::fromLatin1(initial),
            maxLength,
            digitsOnly,
            unit,
            hint,
            sent,
            stored,
            loaded,
            status,
            clearsStatus,
            prompt,
            title};
}

std::vector<SlaveItem> makeItems() {
    const QString sec = QStringLiteral("_sec"), min = QStringLiteral("_分");
    // A row's place must match its item number, because slaveItem() indexes by it. The sent and
    // the stored form can differ: item 8 with "0060" in the box sends "0030" but stores "0060",
    // and item 9 with "01" sends "0100" but stores "01". Item 4 stores "15" as "0015" and cuts it
    // back to "15" on loading.
    return {
        row(1, "XA3", "Command1", QStringLiteral("Feed Back Time"), "Text1", "0000", 4, false, sec,
            QStringLiteral(" Feed Back Time の設定"), Sent::Digits4, Stored::Digits4, Loaded::AsStored,
            QStringLiteral("  Feed Back Time 変更中 ")),
        row(2, "XA2", "Command4", QStringLiteral("2_nd Start Time"), "Text2", "0000", 4, true, sec,
            QStringLiteral(" 2_nd Start Time の設定"), Sent::Half4, Stored::Digits4, Loaded::AsStored,
            QStringLiteral("  2_nd Start Time 変更中 ")),
        row(3, "XA6", "Command5", QStringLiteral("CT Level"), "Text3", "000.0", 4, true, QStringLiteral("1/10A"),
            QStringLiteral(" CT Levl の設定"), Sent::Digits4, Stored::Digits4, Loaded::AsStored,
            QStringLiteral("  CT_Level 変更中 ")),
        row(4, "XA4", "Command6", QStringLiteral("Defro Start Time"), "Text4", "00", 2, true, min,
            QStringLiteral(" Defro Start Time の設定"), Sent::Digits4, Stored::Digits4, Loaded::Digits2,
            QStringLiteral("  Defro Start Time 変更中 "), true, u' ' + kPrompt),
        row(5, "XA5", "Command7", QStringLiteral("Defro Recover Time"), "Text5", "00", 2, true, min,
            QStringLiteral("  Defro Recover Time の設定"), Sent::Digits4, Stored::Digits4, Loaded::Digits2,
            QStringLiteral("  Defro Recover Time 変更中 ")),
        row(6, "XA8", "Command8", QStringLiteral("制御 確認値"), "Text6", "0000", 4, true, QStringLiteral("_A"),
            QStringLiteral("制御 確認値 の設定"), Sent::Digits4, Stored::Digits4, Loaded::AsStored,
            QStringLiteral("  制御確認値 変更中 ")),
        row(7, "XA9", "Command9", QStringLiteral("裏 設定ﾃﾞｰﾀ"), "Text7", "0000", 4, true, sec,
            QStringLiteral("裏 設定ﾃﾞｰﾀ の設定"), Sent::Digits4, Stored::Digits4, Loaded::AsStored,
            QStringLiteral("  裏 設定ﾃﾞｰﾀ 変更中 "), false),
        row(8, "XA1", "Command3", QStringLiteral("1_st Start Time"), "Text8", "0000", 4, true, sec,
            QStringLiteral(" 1sr Start Time の設定"), Sent::Half4, Stored::Digits4, Loaded::AsStored,
            QStringLiteral("  1_st Start Time 変更中 ")),
        row(9, "XAA", "Command10", QStringLiteral("温度 ｾﾝｻｰ 番号"), "Text9", "01", 2, true, {},
            QStringLiteral(" 温度子機 CH番号 の設定"), Sent::Digits2Then00, Stored::Digits2, Loaded::AsStored,
            QStringLiteral("  温度ｾﾝｻｰ番号の 変更中 "), true, QStringLiteral("温度ｾﾝｻｰ番号を変更します"),
            QStringLiteral("温度ｾﾝｻｰ番号の変更")),
        row(10, "XAB", "Command11", QStringLiteral("ＤＳＰ 設定 割値"), "Text10", "1000", 4, true, {},
            QStringLiteral(" DSP 電流 割率 の設定"), Sent::Digits4, Stored::Digits4, Loaded::AsStored,
            QStringLiteral("  電流値 割率 設定ﾃﾞｰﾀ 変更中 ")),
        row(11, "XAC", "Command12", QStringLiteral("ＤＳＰ 設定 掛値"), "Text11", "1000", 4, true, {},
            QStringLiteral(" DSP 電流 掛率 の設定"), Sent::Digits4, Stored::Digits4, Loaded::AsStored,
            QStringLiteral("  電流値 掛率 設定ﾃﾞｰﾀ 変更中 ")),
        row(12, "XAD", "Command13", QStringLiteral("電流 値 調整"), "Text12", "100", 3, true, {},
            QStringLiteral(" 電流値 調整 (PWR_AJUST) の設定"), Sent::Digits4, Stored::ZeroDigits3, Loaded::Digits3,
            QStringLiteral("  電流 調整値(PWR_ADJUST) 設定ﾃﾞｰﾀ 変更中 ")),
        row(13, "XAE", "Command14", QStringLiteral("交互 制御 モード"), "Command15", "OFF", 0, false, {}, {},
            Sent::ToggleFlag, Stored::Caption, Loaded::Caption, QStringLiteral("  交互制御 設定ﾃﾞｰﾀ 変更中 ")),
    };
}

// Serves as a number format: n zeros demand at least n digits, and a longer number keeps all of
// its digits.
QString zeros(int n) { return QString(n, u'0'); }

}  // namespace

const std::vector<SlaveItem>& slaveItems() {
    // Built on the first call and kept until the program ends, so references to items may be held.
    static const std::vector<SlaveItem> items = makeItems();
    return items;
}

const SlaveItem& slaveItem(int item) {
    const auto& items = slaveItems();
    return item >= 1 && item <= static_cast<int>(items.size()) ? items[item - 1] : items[0];
}

QString asDigits(const QString& text, int n) { return core::formatText(text, zeros(n)); }

// "0030" gives "0015", and twiceOf() turns that back into "0030". An odd number does not survive
// the round trip, as its half is not whole.
QString halfOf(const QString& text, int n) { return core::format(core::val(text) / 2.0, zeros(n)); }

QString twiceOf(const QString& text, int n) { return core::format(core::val(text) * 2.0, zeros(n)); }

QString sentValue(const SlaveItem& it, const QString& box) {
    switch (it.sent) {
        case Sent::Digits4:
            return asDigits(box, 4);
        case Sent::Half4:
            return halfOf(box, 4);
        case Sent::Digits2Then00:
            // The number takes the first two places of the four-digit field: "03" goes out as
            // "0300".
            return asDigits(box, 2) + QStringLiteral("00");
        case Sent::ToggleFlag:
            // Compared exactly: a caption other than "ON" counts as off.
            return box == QLatin1String("ON") ? QStringLiteral("1") : QStringLiteral("0");
    }
    return box;
}

QString storedLine(const SlaveItem& it, const QString& box) {
    switch (it.stored) {
        case Stored::Digits4:
            return asDigits(box, 4);
        case Stored::Digits2:
            return asDigits(box, 2);
        case Stored::ZeroDigits3:
            // The extra zero brings the line to four characters: "100" is kept as "0100", and
            // Digits3 makes it "100" again on loading.
            return u'0' + asDigits(box, 3);
        case Stored::Caption:
            return box;
    }
    return box;
}

QString loadedText(const SlaveItem& it, const QString& line) {
    switch (it.loaded) {
        case Loaded::AsStored:
        case Loaded::Caption:
            return line;
        case Loaded::Digits2:
            return asDigits(line, 2);
        case Loaded::Digits3:
            return asDigits(line, 3);
    }
    return line;
}

std::optional<QString> refusal(const SlaveItem& it, const QString& box) {
    // The toggle has to leave here: its caption is not numeric and its maxLength is 0, so the test
    // below would refuse both "ON" and "OFF".
    if (it.sent == Sent::ToggleFlag) return std::nullopt;
    // The slave takes the characters as they come: an empty value, letters or
    // a value that grows past its place (a sign, a fifth digit) would shift
    // the frame and be stored as sent.
    const QString sent = sentValue(it, box);
    // The middle test is needed beside the last one: for item 4, which takes 2 characters, "150"
    // would go out as "0150" and pass as four digits, but its three digits exceed maxLength.
    const bool fits =
        core::isNumeric(box) && asDigits(box, it.maxLength).size() <= it.maxLength && core::isDigits(sent, it.width());
    if (fits) return std::nullopt;
    // Worded to fit refuse(), which puts the box name before it and the request to enter it after
    // it.
    return it.maxLength == 1 ? QStringLiteral("1 桁の数字") : QStringLiteral("1～%1 桁の数字").arg(it.maxLength);
}

// The item's own text follows the number directly; item 4's begins with a blank, so its prompt
// reads "CH_7 子機…".
QString prompt(const SlaveItem& it, int n) { return QStringLiteral("CH_") + QString::number(n) + it.prompt; }

namespace {
std::optional<QString> itemFileIn(const QString& folder, int item, int slave) {
    // Both numbers get two places in the name, item 3 of slave 7 being KOKI_SET0307.TXT, hence the
    // limit of 99. The 13 is the size of the table and has to grow with it.
    if (item < 1 || item > 13 || slave < 1 || slave > 99) return std::nullopt;
    return folder + QStringLiteral("\\KOKI_SET") + core::two(item) + core::two(slave) + QStringLiteral(".TXT");
}
}  // namespace

std::optional<QString> kokiSetFile(const QString& grp, int item, int channel) {
    // The group becomes part of a folder name, so an empty or malformed one must stop here and not
    // lead to another folder.
    if (!core::isDigits(grp, 2)) return std::nullopt;
    return itemFileIn(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP") + grp, item, channel);
}

std::optional<QString> loadKokiSetFile(int item, int load) {
    return itemFileIn(QStringLiteral("C:\\ZRDAT\\ZR4\\GRP01"), item, load);
}

}  // namespace settings_ac
