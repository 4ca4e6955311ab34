#include "core/group_folders.h"

#include "core/app.h"
#include "core/file_helpers.h"
#include "core/text.h"

namespace core {

QStringList groupFolderTree(const QString& grp, const QString& yy, const QString& mm) {
    const QString grpDir = QStringLiteral("C:\\GRP") + grp;
    const QString year = QStringLiteral("\\Y20") + yy;
    auto months = [](const QString& yearDir) {
        QStringList out;
        for (int m = 1; m <= 12; ++m) out << yearDir + QStringLiteral("\\M") + two(m);
        return out;
    };
    QStringList tree;
    tree << QStringLiteral("C:\\ZRDAT\\ZR1") << QStringLiteral("C:\\ZRDAT\\ZR1\\GRP") + grp << grpDir
         << grpDir + QStringLiteral("\\ZR1") << grpDir + QStringLiteral("\\CHNAME")
         << grpDir + QStringLiteral("\\ZR1") + year << grpDir + QStringLiteral("\\ZR1") + year + QStringLiteral("\\DAY")
         << QStringLiteral("C:\\ZRDMDAY") << QStringLiteral("C:\\ZRDMDAY") + year
         << QStringLiteral("C:\\ZRDMDAY") + year + QStringLiteral("\\M") + mm;
    tree << months(grpDir + QStringLiteral("\\ZR1") + year);
    for (int k = 2; k <= 4; ++k) {
        const QString zr = QStringLiteral("\\ZR") + QString::number(k);
        tree << QStringLiteral("C:\\ZRDAT") + zr << QStringLiteral("C:\\ZRDAT") + zr + QStringLiteral("\\GRP") + grp
             << grpDir + zr << grpDir + zr + QStringLiteral("\\CHNAME") << grpDir + zr + year
             << grpDir + zr + year + QStringLiteral("\\DAY");
        tree << months(grpDir + zr + year);
    }
    return tree;
}

bool makeGroupFolders(App& app, const QString& grp) {
    auto& g = app.g;
    // The year and month come from a file (LOGDAY.TXT) as often as from the
    // clock: only two digits each may go into a folder name.
    if (!isDigits(grp, 2) || !isDigits(g.Dl_YY, 2) || !isDigits(g.Dl_MM, 2)) {
        app.reportFailure(QStringLiteral("フォルダを作成できません: GRP") + grp + QStringLiteral(" Y20") + g.Dl_YY +
                          QStringLiteral(" M") + g.Dl_MM);
        return false;
    }
    for (const QString& dir : groupFolderTree(grp, g.Dl_YY, g.Dl_MM)) {
        g.Dir_Path = dir;
        Make_Dir(app);
        if (!app.files.isDir(dir)) {
            // A plain file of that name is no failure to Make_Dir, but the
            // folder is still missing for what goes into it.
            if (app.files.exists(dir)) app.reportFailure(QStringLiteral("フォルダを作成できません: ") + dir);
            return false;
        }
    }
    return true;
}

}  // namespace core
