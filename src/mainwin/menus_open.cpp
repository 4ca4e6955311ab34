#include "mainwin/menus_open.h"

#include <QLabel>
#include <QWidget>

#include "core/services.h"

namespace mainwin {

using core::App;

bool inTransportMode(const App& app) { return app.g.WS_Mode == QStringLiteral("ZZ"); }

namespace {
QLabel* panelLabel(const ui::Window& w, int panel) {
    return w.widget()->findChild<QLabel*>(QStringLiteral("StatusBar1_Panel%1").arg(panel));
}
}  // namespace

void setWindowPanel(ui::Window& w, int panel, const QString& text) {
    if (QLabel* l = panelLabel(w, panel)) l->setText(text);
}

QString windowPanel(const ui::Window& w, int panel) {
    QLabel* l = panelLabel(w, panel);
    return l ? l->text() : QString();
}

ui::Window* Open_Window(App& app, const OpenCommand& c) {
    if (c.closeSubForms) core::Close_Sub_Forms(app);
    if (c.transportGuard && inTransportMode(app)) return nullptr;
    if (c.code != 0 && !c.codeAfterLoad) app.g.Form_No = c.code;
    if (c.status) app.setStatus(*c.status);
    if (c.before) c.before(app);
    if (c.panel) app.setPanel2(*c.panel);
    // A window left open (one step 1 does not close) comes forward as it is;
    // a closed one loads afresh and reads the state set above.
    ui::Window* w = app.forms.showByNumber(c.window);
    if (w && c.fill) c.fill(app, *w);
    if (c.code != 0 && c.codeAfterLoad) app.g.Form_No = c.code;
    return w;
}

}  // namespace mainwin
