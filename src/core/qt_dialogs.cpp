#include "core/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QTreeView>

#include "core/files.h"

namespace core {

namespace {

// Qt's own file dialog opens too small to show the size, type and date
// columns whole: it opens at a readable size, as far as the screen allows.
QString pickFile(bool save, const QString& title, const QString& dir, const QString& filter) {
    QFileDialog d(nullptr, title, dir, filter);
    d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setViewMode(QFileDialog::Detail);
    QSize size(900, 560);
    if (const QScreen* s = d.screen()) size = size.boundedTo(s->availableGeometry().size());
    d.resize(size);
    // Qt's own dialog (not a desktop's): size, type and date as wide as they
    // need, the name the rest.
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

std::optional<QString> QtDialogs::fileDialog(const FilePrompt& p) {
    if (!files) return std::nullopt;
    QString start = p.initialFile.isEmpty() ? p.initialDir : p.initialFile;
    QString pattern = QStringLiteral("*.TXT *.txt");
    const int cut = start.lastIndexOf(u'\\');
    if (start.contains(u'*') && cut > 0) {
        pattern = start.mid(cut + 1);
        start = start.left(cut);
    }
    const QString dir = files->map(start).value_or(files->root());
    const QString filter = p.filter + QStringLiteral(" (") + pattern + u')';
    const QString chosen = pickFile(p.save, p.title, dir, filter);
    if (chosen.isEmpty()) return std::nullopt;
    // Back to the console's own path form.
    const QString root = files->root();
    if (!chosen.startsWith(root + u'/')) return std::nullopt;
    QString rel = chosen.mid(root.size() + 1);
    rel.replace(u'/', u'\\');
    return QStringLiteral("C:\\") + rel;
}

bool QtDialogs::printerSetup() { return true; }

}  // namespace core
