#pragma once
// Settings windows driven as the operator does: the main window with its
// menus, a memory port whose frames the test reads back, polling stopped so
// that only the windows' own frames are on the line.
#include <QDir>
#include <QStringList>

#include "core/services.h"
#include "link/services.h"
#include "mainwin/menus.h"
#include "support/test_app.h"

namespace testkit {

class SettingsWindowTest : public AppTest {
protected:
    void SetUp() override {
        port = &mlink::Use_Memory_Port(app());
        QDir(t.root()).mkpath(QStringLiteral("ZRDAT/ZR1/GRP01"));
        QDir(t.root()).mkpath(QStringLiteral("ZRDAT/ZR4/GRP01"));
        app().forms.show<core::Form1>();
        menus = mainwin::menusOf(*app().form1());
        ASSERT_NE(menus, nullptr);
        app().form1()->Timer5.setEnabled(false);
        app().form1()->Timer8.setEnabled(false);
        port->clearWritten();
    }
    // Chooses a menu item of the main window by its name.
    void choose(const char* item) {
        ui::MenuItem* m = menus->item(QString::fromLatin1(item));
        ASSERT_NE(m, nullptr) << item;
        m->click();
    }
    // Opens a window through its menu item; null when it did not open.
    template <class T>
    T* openWindow(const char* item) {
        choose(item);
        return app().forms.find<T>();
    }
    // Bodies of the frames written since the last call, without STX and ETX.
    QStringList sent() {
        QStringList out;
        for (const QByteArray& f : port->written()) out << QString::fromLatin1(f.mid(1, f.size() - 2));
        port->clearWritten();
        return out;
    }
    // The master unit answers with one frame.
    void reply(const QByteArray& body) { port->inject("\x02" + body + "\x03"); }
    QString panel2() { return app().form1()->StatusBar1.Panel(2); }

    mlink::MemoryCommPort* port = nullptr;
    mainwin::Menus* menus = nullptr;
};

}  // namespace testkit
