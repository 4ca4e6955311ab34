#include "core/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include "core/files.h"
#include "core/picked_files.h"
#include "ui/printer.h"

namespace core {

namespace {

// The open dialogs list the files of their pattern, yet open any existing
// file whose name the operator types (a log renamed on a stick, a copy saved
// under another name). Qt's dialog only opens what its model holds, so the
// model keeps every file, those outside the pattern greyed, and the list
// hides the greyed ones.
class ListedFiles : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        return sourceModel()->flags(sourceModel()->index(row, 0, parent)).testFlag(Qt::ItemIsEnabled);
    }
};

// Qt's own file dialog, as a desktop's open dialog behaves: any existing
// file typed opens (see ListedFiles), and a wildcard typed and entered lists
// the files it matches, in the folder it names (else the one shown), keeping
// the pattern selected for the next one typed over it.
class PickDialog : public QFileDialog {
public:
    PickDialog(const QString& title, const QString& dir, const QString& filter, bool save)
        : QFileDialog(nullptr, title, dir, filter) {
        // Qt's own dialog on every desktop: the rules here are its rules.
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        model_ = findChild<QFileSystemModel*>();
        edit_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (save || !model_ || !edit_) return;
        model_->setNameFilterDisables(true);
        listed_ = new ListedFiles(this);
        setProxyModel(listed_);
    }

    // Enter in the name box as well as "開く". Several patterns go apart by
    // ";", since a renamed copy's name may hold blanks ("CH05 *.TXT"). A
    // file named with the wildcard itself (a copy saved as "M*.TXT") opens;
    // a folder that is not there is Qt's own "not found" box.
    void accept() override {
        const QString typed = edit_ ? edit_->text().trimmed() : QString();
        const int cut = typed.lastIndexOf(u'/');
        const QString folder =
            cut < 0 ? directory().absolutePath() : QDir(directory()).absoluteFilePath(typed.left(cut + 1));
        QStringList patterns;
        for (const QString& p : typed.mid(cut + 1).split(u';'))
            if (!p.trimmed().isEmpty()) patterns << p.trimmed();
        const bool wildcard = (typed.contains(u'*') || typed.contains(u'?')) &&
                              !QFileInfo::exists(QDir(directory()).absoluteFilePath(typed));
        if (!listed_ || !wildcard || patterns.isEmpty() || !QFileInfo(folder).isDir()) {
            QFileDialog::accept();
            return;
        }
        if (cut >= 0) setDirectory(folder);
        model_->setNameFilters(patterns);
        listed_->invalidate();
        edit_->setText(typed.mid(cut + 1));
        edit_->selectAll();
    }

private:
    QFileSystemModel* model_ = nullptr;
    QLineEdit* edit_ = nullptr;
    ListedFiles* listed_ = nullptr;
};

// Qt's own file dialog opens too small to show the size, type and date
// columns whole: it opens at a readable size, as far as the screen allows.
QString pickFile(bool save, const QString& title, const QString& dir, const QString& filter) {
    PickDialog d(title, dir, filter, save);
    d.setViewMode(QFileDialog::Detail);
    QSize size(900, 560);
    if (const QScreen* s = d.screen()) size = size.boundedTo(s->availableGeometry().size());
    d.resize(size);
    // Size, type and date as wide as they need, the name the rest.
    if (auto* tree = d.findChild<QTreeView*>()) {
        QHeaderView* h = tree->header();
        h->setStretchLastSection(false);
        h->setSectionResizeMode(QHeaderView::ResizeToContents);
        h->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    return d.exec() == QDialog::Accepted ? d.selectedFiles().value(0) : QString();
}

}  // namespace

Answer QtDialogs::msgBox(const Prompt& p) {
    QMessageBox box(p.icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, p.title, p.text);
    QMessageBox::StandardButton first = QMessageBox::Ok, second = QMessageBox::NoButton;
    if (p.buttons == Buttons::OKCancel) {
        second = QMessageBox::Cancel;
    } else if (p.buttons == Buttons::YesNo) {
        first = QMessageBox::Yes;
        second = QMessageBox::No;
    }
    box.addButton(first);
    if (second != QMessageBox::NoButton) {
        box.addButton(second);
        box.setEscapeButton(second);
    }
    box.setDefaultButton(p.defaultSecond && second != QMessageBox::NoButton ? second : first);
    const int r = box.exec();
    switch (r) {
        case QMessageBox::Ok: return Answer::OK;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: break;
    }
    return p.buttons == Buttons::OK ? Answer::OK : (p.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel);
}

namespace {

// The data root as one clean absolute path, whatever its spelling
// (relative, a trailing or doubled slash).
QString cleanRoot(const Files& files) { return QDir::cleanPath(QFileInfo(files.root()).absoluteFilePath()); }

// Where a dialog starts: its own folder when it exists, else the nearest
// existing folder above it inside the data root, else the root; a file name
// it was given stays with it. Anywhere else Qt would fall back to the
// process's working folder. A file picked outside the root (on a stick)
// starts in its own folder while that is there.
QString startPath(const Files& files, const QString& path, bool isFile) {
    const QString root = cleanRoot(files);
    const auto mapped = pickedPath(files, path);
    if (!mapped) return root;
    QString dir = QDir::cleanPath(QFileInfo(*mapped).absoluteFilePath());
    QString name;
    if (isFile && !QFileInfo(dir).isDir()) {
        const int cut = dir.lastIndexOf(u'/');
        name = dir.mid(cut + 1);
        dir = dir.left(cut);
    }
    while (!QFileInfo(dir).isDir() && dir.size() > root.size() && dir.startsWith(root))
        dir = dir.left(dir.lastIndexOf(u'/'));
    if (!QFileInfo(dir).isDir()) dir = root;
    return name.isEmpty() ? dir : dir + u'/' + name;
}

// The console path of a real path inside the data root, or nothing.
std::optional<QString> consolePathOf(const Files& files, const QString& real) {
    const QString rel = QDir(cleanRoot(files)).relativeFilePath(QDir::cleanPath(real));
    if (rel.isEmpty() || rel == QLatin1String(".") || rel == QLatin1String("..") ||
        rel.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(rel))
        return std::nullopt;
    return QStringLiteral("C:\\") + QString(rel).replace(u'/', u'\\');
}

}  // namespace

std::optional<QString> QtDialogs::fileDialog(const FilePrompt& p) {
    if (!files) return std::nullopt;
    QString start = p.initialFile.isEmpty() ? p.initialDir : p.initialFile;
    QString pattern = QStringLiteral("*.TXT *.txt");
    const int cut = start.lastIndexOf(u'\\');
    const bool wildcard = start.contains(u'*') && cut > 0;
    if (wildcard) {
        pattern = start.mid(cut + 1);
        start = start.left(cut);
    }
    const QString dir = startPath(*files, start, p.save && !p.initialFile.isEmpty() && !wildcard);
    const QString filter = p.filter + QStringLiteral(" (") + pattern + u')';
    const QString chosen = pickFile(p.save, p.title, dir, filter);
    if (chosen.isEmpty()) return std::nullopt;
    if (const auto inside = consolePathOf(*files, chosen)) return inside;
    // Outside the data root (a home folder, a stick) the pick is the real
    // path: a copy goes there, and a copy saved there opens again.
    return QDir::cleanPath(chosen);
}

bool QtDialogs::printerSetup() {
    if (!printer) return false;
    QPageSetupDialog dlg(&printer->device());
    return dlg.exec() == QDialog::Accepted;
}

}  // namespace core
