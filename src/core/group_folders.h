#pragma once
// The folder tree a group's settings files and slave-log archive need.
#include <QString>
#include <QStringList>

namespace core {

class App;

inline const QString kGroupNoFile = QStringLiteral("C:\\ZRDAT\\BASE\\GROUP_NO.TXT");

// The folders of group `grp` for the working year `yy` and month `mm` (two
// digits each), parents before children, in the order they are made.
QStringList groupFolderTree(const QString& grp, const QString& yy, const QString& mm);

// Makes each missing folder of the tree through Make_Dir, one level at a
// time, for the working year and month Dl_YY, Dl_MM. Stops at the first
// folder that cannot be made (reported in the status text); the folders made
// before it stay. False on a failure.
bool makeGroupFolders(App& app, const QString& grp);

}  // namespace core
