/*
 * Turns one fuzz input into one run of the console. Both bodies share a rig, restore it first,
 * take byte 0 as a selector, and pass the rest either to the serial receiver or into a file that
 * is then read. What a run leaves behind is thus cleared by the next run, not by its own end.
 */
#include "fuzz/fuzz_bodies.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/services.h"
#include "fuzz/console_rig.h"
#include "fuzz/file_readers.h"
#include "fuzz/transfer_starts.h"
#include "link/services.h"

namespace fuzzkit {

int Fuzz_Receiver(const std::uint8_t* data, std::size_t size) {
    ConsoleRig& rig = Rig();
    rig.restore();
    if (size == 0) return 0;
    core::App& app = rig.app();
    const auto& starts = Transfer_Starts();
    // One choice more than there are rows, as 0 means idle. With 15 rows, byte 16 gives 0 and byte
    // 17 gives 1, which is rows[0].
    const std::size_t pick = data[0] % (starts.size() + 1);
    if (pick > 0) starts[pick - 1].start(app);
    QByteArray line;
    auto flush = [&] {
        if (!line.isEmpty()) mlink::MSCport_Receive(app, line);
        line.clear();
    };
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == kTick) {
            // Bytes gathered so far go out before the clock moves, or they would arrive a second
            // late.
            flush();
            app.timers.advance(1000);
        } else {
            line += static_cast<char>(data[i]);
        }
    }
    flush();
    return 0;
}

namespace {
// The windows the readers fill, open for every file input alike.
const std::vector<int>& readerWindows() {
    static const std::vector<int> windows = [] {
        std::vector<int> w;
        for (const FileReaderRow& row : File_Readers())
            if (row.window) w.push_back(row.window);
        return w;
    }();
    return windows;
}
}  // namespace

int Fuzz_Files(const std::uint8_t* data, std::size_t size) {
    ConsoleRig& rig = Rig();
    rig.restore(readerWindows());
    if (size == 0) return 0;
    const auto& rows = File_Readers();
    const FileReaderRow& row = rows[data[0] % rows.size()];
    core::App& app = rig.app();
    const auto path = app.files.map(row.file);
    if (!path) return 0;
    QDir().mkpath(QFileInfo(*path).path());
    QFile f(*path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    // The size is at least 1 here, so a lone selector byte gives an empty file.
    f.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
    // Closing flushes the buffered bytes to disk before the reader opens the file.
    f.close();
    row.read(app);
    return 0;
}

void Fuzz_Init(int* argc, char*** argv) {
    // Qt chooses its platform while the QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the console of the process outlives every input, and
    // a QApplication torn down under its windows at exit would crash there.
    static QApplication* qapp = new QApplication(*argc, *argv);
    (void)qapp;
}

}  // namespace fuzzkit
