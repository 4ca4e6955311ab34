#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

namespace core {
class App;
struct AppOptions;
}  // namespace core

namespace app {

struct CommandLine {
    QString root;                        // data root, absolute and clean
    std::map<int, QString> portDevices;  // --port N=DEVICE
    bool help = false;
    bool demo = false;  // simulated master unit on a pty, throw-away root
    QString error;      // not empty: the command line was refused
};

CommandLine parseCommandLine(const QStringList& args);
// $XDG_DATA_HOME/pradnex, else ~/.local/share/pradnex.
QString defaultRoot();
// Creates the data root with ZRDAT, ZRDAT\BASE and ZRDAT\TEMP when missing.
// Returns the folders it created; `error` names a folder it could not make.
QStringList prepareDataRoot(const QString& root, QString* error);
QString usage();

// The parts Qt draws (standard buttons, file dialogs, calendars, date
// pickers) in Japanese whatever the machine's locale: Qt's own translations
// and a Japanese default locale. False when the translations are missing.
bool useJapanese();

// Where a program built on the console's start-up (the crash tests' console)
// steps in: the options the App is made with, and the wired App before its
// main window opens.
struct StartHooks {
    std::function<void(core::AppOptions&)> options;
    std::function<void(core::App&)> made;
};

int runConsole(int argc, char** argv, const StartHooks& hooks = {});

}  // namespace app
