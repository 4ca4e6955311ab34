#pragma once
// The date picker of the day views: one date, its year, month and day, and a
// change event raised only when the operator picks another day (setting the
// date from code, as a window's load does, raises nothing).
#include <QDate>
#include <QString>
#include <functional>

class QDateEdit;

namespace ui {

class Window;

class DatePicker {
public:
    DatePicker(Window& parent, const QString& name);

    QDate Value() const;
    // From code: no Change event.
    void setValue(const QDate& d);
    int Year() const { return Value().year(); }
    int Month() const { return Value().month(); }
    int Day() const { return Value().day(); }

    // As the operator would: the date changes and, when it differs, Change runs.
    void pick(const QDate& d);

    void place(int left, int top, int width, int height);
    QDateEdit* widget() const { return w_; }
    std::function<void()> onChange;

private:
    QDateEdit* w_;
    bool fromCode_ = false;
};

}  // namespace ui
