// Texts, progress and waits of the power log downloads: the air-conditioner
// ones with the meters' channel prefix and their own panels and bars.
#include "core/text.h"
#include "download/log_commands.h"

namespace download {

using core::two;

LogCommandTexts powerCommandTexts(LogCommand c, int n, int before, bool allSlaves) {
    LogCommandTexts t = airconCommandTexts(c, n, before, false, allSlaves);
    switch (c) {
        case LogCommand::Month:
        case LogCommand::Day:
            // The questions name the meter as "TR"; the main panel stays.
            t.question = QStringLiteral("TR") + t.question.mid(2);
            t.windowPanel = t.mainPanel;
            t.mainPanel.clear();
            if (c == LogCommand::Month) {
                t.progressValue = 0;
                t.zeroWindows.clear();
            } else {
                t.zeroWindows = {30};
            }
            break;
        case LogCommand::Range:
            t.windowPanel = QStringLiteral("TR_") + two(n) + QStringLiteral(" 選択範囲のﾀﾞｳﾝﾛｰﾄ");
            t.progressValue = 1;
            t.zeroWindows = {13};
            break;
        default:
            break;
    }
    return t;
}

}  // namespace download
