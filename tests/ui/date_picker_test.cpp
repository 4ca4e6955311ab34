// The date picker tells the operator's change from a date set by code.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QTest>

#include "ui/date_picker.h"
#include "ui/window.h"

namespace {

class W : public ui::Window {
public:
    W() : ui::Window(99, QStringLiteral("試験")) {}
};

TEST(DatePickerTest, CodeSetsQuietlyOperatorStepRaisesChange) {
    W w;
    ui::DatePicker p(w, QStringLiteral("DTPicker1"));
    int changes = 0;
    p.onChange = [&] { ++changes; };
    p.setValue(QDate(2028, 2, 28));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(p.Year(), 2028);
    EXPECT_EQ(p.Month(), 2);
    EXPECT_EQ(p.Day(), 28);

    // The operator steps the day with the arrow key: 29 February exists in 2028.
    p.widget()->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(p.widget(), Qt::Key_Up);
    EXPECT_EQ(p.Value(), QDate(2028, 2, 29));
    EXPECT_EQ(changes, 1);

    p.pick(QDate(2028, 2, 29));  // the same day again: no change
    EXPECT_EQ(changes, 1);
    p.pick(QDate(2027, 12, 31));
    EXPECT_EQ(changes, 2);
}

}  // namespace
