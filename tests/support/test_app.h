#pragma once
// A fresh console for one test: temp data root, virtual time, scripted
// dialogs. Tests drive it as the operator or the master unit would.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "core/services.h"

namespace testkit {

class TestApp {
public:
    TestApp();
    ~TestApp();
    core::App& app() { return *app_; }
    core::Globals& g() { return app_->g; }
    core::ScriptedDialogs& dialogs() { return *app_->script(); }
    const QString& root() const { return root_; }
    // Path of a console path under the temp root.
    QString real(const QString& logical) const;
    // Writes raw bytes (a file exactly as it lies on disk).
    void writeRaw(const QString& logical, const QByteArray& bytes);
    QByteArray readRaw(const QString& logical) const;
    // Copies a fixture file from tests/fixtures.
    void putFixture(const QString& fixture, const QString& logical);
    void setNow(const QDateTime& t) { app_->settableClock()->set(t); }
    void advance(int ms) { app_->timers.advance(ms); }
    // The console gone at once, as when its process is killed, and a new one
    // started on the same data root (no window open yet).
    void restart();

private:
    void startApp();
    QTemporaryDir dir_;
    QString root_;
    std::unique_ptr<core::App> app_;
};

// A gtest fixture around TestApp.
class AppTest : public ::testing::Test {
protected:
    TestApp t;
    core::App& app() { return t.app(); }
    core::Globals& g() { return t.g(); }
};

}  // namespace testkit

#include <functional>

namespace testkit {
// Serves the event loop (a real line, a pty) until `done` or `ms` have passed.
bool waitFor(const std::function<bool()>& done, int ms = 3000);
// Saves a picture of a window into $PRADNEX_SHOTS (when set), to look at.
void snap(QWidget* w, const QString& name);
}  // namespace testkit
