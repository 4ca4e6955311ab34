/*
 * Filters operator text down to what one file field can hold. The box's edit handler passes the
 * whole text through the cleaner, writes back a changed result, runs the caller's handler and last
 * names what was refused.
 */
#include "core/record_field.h"

#include "core/app.h"
#include "core/sjis.h"
#include "ui/controls.h"

namespace core {

namespace {
// A character without a counterpart comes back from toSjis as "?", so the round trip differs; a
// typed "?" itself passes.
bool sjisHolds(const QString& ch) { return fromSjis(toSjis(ch)) == ch; }

QString shown(const QString& ch) { return ch == QLatin1String("\t") ? QStringLiteral("TAB") : ch; }
}  // namespace

RecordFieldText cleanRecordField(const QString& typed) {
    RecordFieldText out;
    QStringList refused;
    // By code point: a character outside the basic plane is one refusal, not two halves.
    for (qsizetype i = 0; i < typed.size();) {
        const qsizetype n = typed[i].isHighSurrogate() && i + 1 < typed.size() ? 2 : 1;
        const QString ch = typed.mid(i, n);
        i += n;
        if (ch == QLatin1String("\r") || ch == QLatin1String("\n")) continue;
        if (ch == QLatin1String("\t") || !sjisHolds(ch)) {
            if (!refused.contains(shown(ch))) refused << shown(ch);
            continue;
        }
        out.text += ch;
    }
    out.refused = refused.join(QStringLiteral("、"));
    return out;
}

// The handler keeps references to `app` and `box`, so both must outlive it.
void guardRecordField(App& app, ui::TextBox& box, std::function<void()> edited) {
    box.onEdited = [&app, &box, edited = std::move(edited)] {
        const RecordFieldText clean = cleanRecordField(box.Text());
        if (clean.text != box.Text()) box.setText(clean.text);
        if (edited) edited();
        if (!clean.refused.isEmpty())
            app.dialogs.msgBox({QStringLiteral("使用できない文字です: ") + clean.refused, QStringLiteral("入力文字"),
                                Buttons::OK, Icon::Warning, false});
    };
}

}  // namespace core
