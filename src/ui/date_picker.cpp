/*
 * Wraps a QDateEdit so that onChange runs for the operator's dates but not for those set from
 * code; both arrive through dateChanged, and fromCode_ tells them apart.
 */
#include "ui/date_picker.h"

#include <QDateEdit>

#include "ui/controls.h"
#include "ui/window.h"

namespace ui {

DatePicker::DatePicker(Window& parent, const QString& name) {
    w_ = new QDateEdit(parent.body());
    w_->setObjectName(name);
    w_->setCalendarPopup(true);
    w_->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    // The archive folders are named Y20yy: the picker offers no other century.
    w_->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
    QObject::connect(w_, &QDateEdit::dateChanged, [this](const QDate&) {
        if (fromCode_) return;
        if (onChange) onChange();
    });
}

QDate DatePicker::Value() const { return w_->date(); }

void DatePicker::setValue(const QDate& d) {
    // dateChanged is delivered inside setDate(), so the flag has to be up around that call.
    fromCode_ = true;
    w_->setDate(d);
    fromCode_ = false;
}

void DatePicker::pick(const QDate& d) { w_->setDate(d); }

void DatePicker::place(int left, int top, int width, int height) { placeWidget(w_, left, top, width, height); }

}  // namespace ui
