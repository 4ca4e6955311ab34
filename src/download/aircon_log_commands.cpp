// Texts, progress and waits of the air-conditioner and temperature log downloads.
#include "core/text.h"
#include "download/log_commands.h"

namespace download {

using core::two;

// Builds the wording and settings for one command, in the air-conditioner or the temperature
// variant. Fields that a case does not set keep the defaults of LogCommandTexts.
LogCommandTexts airconCommandTexts(LogCommand c, int n, int before, bool temperature, bool allSlaves) {
    const QString ch = two(n);
    // Month and Day ask with the channel in `before`, while their window panel shows `n`: with
    // before = 3 and n = 4 the question says CH03 and the panel CH_04.
    const QString asked = QStringLiteral("CH") + two(before);
    auto pick = [temperature](const char* air, const char* temp) {
        return QString::fromUtf8(temperature ? temp : air);
    };
    LogCommandTexts t;
    switch (c) {
        case LogCommand::Month:
            t.question = asked + pick("_子機月間ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始ます", "_月間温度ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始ます");
            t.title = pick("子機月間ﾃﾞｰﾀ取得開始", "月間温度ﾃﾞｰﾀ取得開始");
            t.mainPanel = pick("子機一ヶ月ﾃﾞｰﾀの取得", "一ヶ月温度ﾃﾞｰﾀの取得");
            // Built from mainPanel, so mainPanel has to be set first.
            t.windowPanel = QStringLiteral("CH_") + ch + u' ' + t.mainPanel;
            t.zeroWindows = {30, 49};
            break;
        case LogCommand::Day:
            t.question = asked + pick("_子機一日ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始します", "_一日温度ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始します");
            t.title = pick("子機一日ﾃﾞｰﾀ取得開始", "一日温度ﾃﾞｰﾀ取得開始");
            t.mainPanel = pick("子機一日ﾃﾞｰﾀの取得", "一日温度ﾃﾞｰﾀの取得");
            t.windowPanel = QStringLiteral("CH_") + ch + u' ' + t.mainPanel;
            t.progressMax = 50;
            t.zeroWindows = {30, 49};
            t.firstWait = 3000;
            break;
        case LogCommand::Range:
            // The question for all slaves names no channel and is the same in both modes; the
            // window panel after the branches is common to them and still names `n`.
            if (allSlaves) {
                t.question = QStringLiteral("全子機ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始します");
                t.title = pick("全子機 ﾃﾞｰﾀ取得開始", "全子機温度 ﾃﾞｰﾀ取得開始");
                t.mainPanel = QStringLiteral("全子機データのﾀﾞｳﾝﾛｰﾄ");
            } else {
                t.question = QStringLiteral("CH") + ch +
                             pick("指定範囲のﾀﾞｳﾝﾛｰﾄﾞを開始します", "指定範囲_温度ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始します");
                t.title = pick("指定範囲 子機ﾃﾞｰﾀ取得開始", "指定範囲 温度ﾃﾞｰﾀ取得開始");
                t.mainPanel = QStringLiteral("選択範囲のﾀﾞｳﾝﾛｰﾄ");
            }
            t.windowPanel = QStringLiteral("CH_") + ch + pick(" 選択範囲のﾀﾞｳﾝﾛｰﾄ", " 選択範囲のﾀﾞｳﾝﾛｰﾄﾞ");
            t.progressValue = 0;
            break;
        // Commands without a download, such as the tables and the erase, return the defaults
        // unchanged.
        default:
            break;
    }
    return t;
}

}  // namespace download
