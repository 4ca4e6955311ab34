// Boxes shown after the handler that raised them, one at a time.
#include "core/later_box.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "core/app.h"
#include "support/test_app.h"

namespace {

class LaterBoxTest : public testkit::AppTest {};

core::Prompt box(const char* text, const char* title = "ダウンロード不良") {
    return {QString::fromUtf8(text), QString::fromUtf8(title), core::Buttons::OK, core::Icon::Warning, false};
}

QStringList texts(const core::ScriptedDialogs& d) {
    QStringList out;
    for (const auto& p : d.prompts) out << p.text + u'|' + p.title;
    return out;
}

TEST_F(LaterBoxTest, ABoxQueuedWhileOneStandsWaitsForItsAnswer) {
    auto& dialogs = t.dialogs();
    core::Box_Later(app(), box("一"));
    EXPECT_TRUE(dialogs.prompts.empty());  // never inside the caller
    std::size_t shownWhileFirstStood = 0;
    dialogs.whileOpen = [&](const core::Prompt& p) {
        if (p.text != QStringLiteral("一")) return;
        // A give-up an hour into the night, while nobody has answered the first.
        core::Box_Later(app(), box("二"));
        t.advance(3600 * 1000);
        shownWhileFirstStood = dialogs.prompts.size();
    };
    t.advance(1);
    dialogs.whileOpen = nullptr;
    EXPECT_EQ(shownWhileFirstStood, 1u);
    ASSERT_EQ(dialogs.prompts.size(), 2u);
    EXPECT_EQ(dialogs.prompts[1].text, QStringLiteral("二"));
    t.advance(1000);
    EXPECT_EQ(dialogs.prompts.size(), 2u);  // each once
}

// The same download failing every half hour while nobody answers: one box
// while it stands, one more for each failure alike while it waits; after the
// answer the next failure is told again.
TEST_F(LaterBoxTest, AFailureAlikeToABoxStandingOrWaitingIsNotQueuedAgain) {
    auto& dialogs = t.dialogs();
    dialogs.whileOpen = [&](const core::Prompt& p) {
        if (dialogs.prompts.size() != 1) return;
        ASSERT_EQ(p.text, QStringLiteral("書き込みできません"));
        for (int halfHour = 0; halfHour < 6; ++halfHour) {
            core::Box_Later(app(), box("書き込みできません"));
            core::Box_Later(app(), box("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
            t.advance(30 * 60 * 1000);
        }
        // Another title is another box.
        core::Box_Later(app(), box("書き込みできません", "警告"));
    };
    core::Box_Later(app(), box("書き込みできません"));
    t.advance(1);
    dialogs.whileOpen = nullptr;
    EXPECT_EQ(texts(dialogs), (QStringList{QStringLiteral("書き込みできません|ダウンロード不良"),
                                           QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です|ダウンロード不良"),
                                           QStringLiteral("書き込みできません|警告")}));
    core::Box_Later(app(), box("書き込みできません"));
    t.advance(1);
    EXPECT_EQ(dialogs.prompts.size(), 4u);
    EXPECT_EQ(dialogs.prompts.back().text, QStringLiteral("書き込みできません"));
}

// Counts the timer events the event loop delivers, to any object.
class Wakes : public QObject {
public:
    Wakes() { QCoreApplication::instance()->installEventFilter(this); }
    ~Wakes() override { QCoreApplication::instance()->removeEventFilter(this); }
    // The timer events of `ms` of the console's own event loop.
    int during(int ms) {
        const int before = count_;
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        return count_ - before;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Timer) ++count_;
        return QObject::eventFilter(o, e);
    }

private:
    int count_ = 0;
};

// On real timers: a box standing with another waiting behind it wakes the
// console no more often than no box at all.
TEST(LaterBoxWakes, ABoxStandingWithAnotherWaitingAddsNoWakes) {
    QTemporaryDir dir;
    core::AppOptions opt;
    opt.root = dir.path();
    opt.scriptedDialogs = true;
    core::App app(opt);
    auto& dialogs = *app.script();
    Wakes wakes;
    const int idle = wakes.during(400);
    int standing = -1;
    dialogs.whileOpen = [&](const core::Prompt& p) {
        if (p.text != QStringLiteral("一")) return;
        core::Box_Later(app, box("二"));
        standing = wakes.during(400);
    };
    core::Box_Later(app, box("一"));
    ASSERT_TRUE(testkit::waitFor([&] { return dialogs.prompts.size() == 2; }, 3000));
    EXPECT_LE(standing, idle + 3) << "idle " << idle;
}

}  // namespace
