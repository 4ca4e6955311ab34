#pragma once
// A month calendar. `Value` is the chosen date; `DateClick` runs when the
// operator clicks a day. A value set from code raises no click.
#include <QDate>
#include <QString>
#include <functional>

class QCalendarWidget;

namespace ui {

class Window;

class MonthView {
public:
    MonthView(Window& parent, const QString& name);
    QDate Value() const;
    void setValue(const QDate& d);
    void place(int left, int top, int width, int height);
    // As an operator's click on that day: the value follows, then DateClick.
    void click(const QDate& d);
    QCalendarWidget* widget() const { return w_; }
    std::function<void(const QDate&)> onDateClick;

private:
    QCalendarWidget* w_;
};

}  // namespace ui
