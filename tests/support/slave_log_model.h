#pragma once
// What the archive must hold after a slave-log month of one channel, built
// from the simulator's slave model and the correction rule written out
// plainly (not through the console's own code).
#include <QByteArray>
#include <QList>
#include <QString>

namespace testkit {

// The four corrected fields of an "M" record, TAB-separated: fan current
// (0.1 A units of ten) off, the correction value applied (1000 = 1, halves
// upward), limits on the currents and the times.
QString correctedFields(const QByteArray& body, int coef, int fan);

struct ArchiveFile {
    QString path;  // console path
    QByteArray bytes;
};

// Every day-folder, month-folder and MnLog.TXT file of channel `ch` for the
// month yyyy/mm under `root` (C:\GRP01\ZR1, ...): `days` days, the last with
// `lastDayRecords` half hours. `unitOp` names the simulator's slave model.
QList<ArchiveFile> expectedLogMonth(const QByteArray& unitOp, const QString& root, int ch, int yyyy, int mm,
                                    int days, int lastDayRecords, int coef, int fan);

}  // namespace testkit
