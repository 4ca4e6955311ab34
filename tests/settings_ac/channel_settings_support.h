#pragma once
// Helpers for the ON/OFF, weekday, band and temperature window tests.
#include <QDir>
#include <QPushButton>

#include "settings_ac/alarm_onoff_window.h"
#include "settings_ac/control_onoff_window.h"
#include "settings_ac/season_band_window.h"
#include "settings_ac/services.h"
#include "settings_ac/temperature_range_window.h"
#include "settings_ac/time_band_window.h"
#include "settings_ac/weekday_exec_window.h"
#include "support/settings_windows.h"

namespace testkit {

class ChannelSettingsTest : public SettingsWindowTest {
protected:
    void SetUp() override {
        SettingsWindowTest::SetUp();
        // Names "空調<n>号機" for channels 1 to 89 of group 01.
        QDir(t.root()).mkpath(QStringLiteral("GRP01/CHNAME"));
        for (int page = 1; page <= 9; ++page) {
            QStringList lines;
            for (int k = 1; k <= 10; ++k) lines << QStringLiteral("空調%1号機").arg(10 * (page - 1) + k);
            app().files.writeLines(QStringLiteral("C:\\GRP01\\CHNAME\\CHNAME%1.TXT").arg(page), lines);
        }
    }
    void toolbar(int button) { menus->Toolbar1_ButtonClick(button); }
    template <class T>
    T& window() {
        T* w = app().forms.find<T>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    static void press(ui::CommandButton& b) { b.widget()->click(); }
    // A click on the list item of that text (again, if it was the last one picked).
    static void pick(ui::ListBox& list, const QString& item) {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == item) {
                list.setListIndex(-1);
                list.setListIndex(i);
                return;
            }
        ADD_FAILURE() << "no item " << item.toStdString();
    }
    // Texts of columns c1..c2 of rows r1..r2, row by row.
    static QStringList texts(const ui::Grid& g, int r1, int r2, int c1, int c2) {
        QStringList out;
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c) out << g.TextMatrix(r, c);
        return out;
    }
    static QStringList repeat(const QString& s, int n) {
        QStringList out;
        for (int i = 0; i < n; ++i) out << s;
        return out;
    }
};

}  // namespace testkit
