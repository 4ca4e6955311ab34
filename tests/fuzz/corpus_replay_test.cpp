// The fuzz targets' seed corpus and every input that once broke them, run
// again with the ordinary compiler: each must leave the console sound.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/services.h"
#include "fuzz/console_rig.h"
#include "fuzz/file_readers.h"
#include "fuzz/fuzz_bodies.h"

namespace {

QStringList inputs(const char* target) {
    const QDir dir(QStringLiteral(PRADNEX_FIXTURES "/fuzz/") + QLatin1String(target));
    QStringList out;
    for (const QString& n : dir.entryList(QDir::Files, QDir::Name)) out << dir.filePath(n);
    return out;
}

QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const std::uint8_t* data(const QByteArray& b) { return reinterpret_cast<const std::uint8_t*>(b.constData()); }

// After any input, with the master unit silent, the time-outs end whatever
// was started: the console comes back idle with polling running.
TEST(CorpusReplay, ReceiverInputsEndIdle) {
    const QStringList all = inputs("receiver");
    ASSERT_FALSE(all.isEmpty());
    for (const QString& path : all) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray in = bytes(path);
        fuzzkit::Fuzz_Receiver(data(in), static_cast<std::size_t>(in.size()));
        core::App& app = fuzzkit::Rig().app();
        app.timers.advance(120000);
        EXPECT_FALSE(core::downloadBusy(app.g)) << app.g.Auto_Seq.toStdString();
        ASSERT_NE(app.form1(), nullptr);
        EXPECT_TRUE(app.form1()->Timer5.Enabled());
    }
}

// A reader takes what it can of any bytes and never changes the file it
// reads; one that writes it back leaves whole lines.
TEST(CorpusReplay, FileInputsAreReadAndLeftAlone) {
    const QStringList all = inputs("files");
    ASSERT_FALSE(all.isEmpty());
    for (const QString& path : all) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray in = bytes(path);
        ASSERT_FALSE(in.isEmpty());
        fuzzkit::Fuzz_Files(data(in), static_cast<std::size_t>(in.size()));
        const auto& rows = fuzzkit::File_Readers();
        const auto& row = rows[static_cast<std::uint8_t>(in[0]) % rows.size()];
        QFile f(fuzzkit::Rig().app().files.map(row.file).value_or(QString()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << row.name;
        const QByteArray after = f.readAll();
        if (row.rewrites)
            EXPECT_TRUE(after.isEmpty() || after.endsWith("\r\n")) << row.name;
        else
            EXPECT_EQ(after, in.mid(1)) << row.name;
    }
}

}  // namespace
