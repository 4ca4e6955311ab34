/*
 * Wraps Qt's calendar widget so that an operator's pick and a simulated click both end in the
 * onDateClick callback, which may be left unset.
 */
#include "ui/month_view.h"

#include <QCalendarWidget>

#include "ui/controls.h"
#include "ui/window.h"

namespace ui {

MonthView::MonthView(Window& parent, const QString& name) : w_(new QCalendarWidget(parent.body())) {
    w_->setObjectName(name);
    w_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Qt raises `clicked` only for the operator's picks, never for setSelectedDate.
    QObject::connect(w_, &QCalendarWidget::clicked, [this](QDate d) {
        if (onDateClick) onDateClick(d);
    });
}

QDate MonthView::Value() const { return w_->selectedDate(); }

void MonthView::setValue(const QDate& d) { w_->setSelectedDate(d); }

void MonthView::place(int left, int top, int width, int height) { placeWidget(w_, left, top, width, height); }

void MonthView::click(const QDate& d) {
    // This raises no `clicked`, so the callback is run by hand below, with the date the widget now
    // holds.
    w_->setSelectedDate(d);
    if (onDateClick) onDateClick(w_->selectedDate());
}

}  // namespace ui
