/*
 * Collects printed text as positioned pieces in a list of lines, and draws that list in one go
 * when the document ends. Print and NewLine touch only the record and the running position; EndDoc
 * closes the last line, picks the PDF file or a printer, and paints. Positions are kept in twips
 * and turned into device pixels only while painting. The record outlives EndDoc and is cleared by
 * the next printing call.
 */
#include "ui/printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace ui {

namespace {

// Line pitch of a printed line, relative to its font size.
constexpr double kLinePitch = 1.2;

QFont printFont() {
    QFont f(QStringLiteral("Noto Serif CJK JP"));
    f.setStyleHint(QFont::Serif);
    return f;
}

// Points to twips.
int twipsOf(double points) { return static_cast<int>(std::lround(points * 20.0)); }

}  // namespace

Printer::Printer(const QString& pdfFile) : pdf_(pdfFile) {}
Printer::~Printer() = default;

QPrinter& Printer::device() {
    // Created on first use and then kept, so choices made in the printer set-up still hold for
    // later documents.
    if (!device_) device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *device_;
}

QString Printer::Line::text() const {
    QString s;
    for (const Piece& p : pieces) s += p.text;
    return s;
}

int Printer::textWidth(const QString& text, double points) {
    // Measured with one pixel per twip, so the width does not depend on any
    // screen's resolution.
    QFont f = printFont();
    // 10 points become 200 pixels, that is 200 twips; the minimum of 1 is there because Qt needs a
    // positive pixel size.
    f.setPixelSize(std::max(1, twipsOf(points)));
    return static_cast<int>(std::ceil(QFontMetricsF(f).horizontalAdvance(text)));
}

// Clearing waits until here so that lines and error stay readable after EndDoc. The font size and
// position are kept, so a setCurrentX made before the first Print still counts.
void Printer::startIfEnded() {
    if (!ended_flag_) return;
    ended_flag_ = false;
    lines_.clear();
    error_.clear();
}

void Printer::Print(const QString& text) {
    startIfEnded();
    QString run;
    auto flush = [&] {
        if (run.isEmpty()) return;
        if (!open_) {
            lines_.push_back({fontSize_, {}});
            open_ = true;
        }
        lines_.back().fontSize = fontSize_;
        lines_.back().pieces.push_back({x_, run});
        x_ += textWidth(run, fontSize_);
        run.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\t') {
            flush();
            // Always moves on: from 700 to 720, but from exactly 720 to 1440.
            x_ = (x_ / kTabStop + 1) * kTabStop;
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            flush();
            NewLine();
            ++i;
        } else if (c == u'\n') {
            flush();
            NewLine();
        } else {
            run += c;
        }
    }
    flush();
}

void Printer::NewLine() {
    startIfEnded();
    // A break with no open line records a line without pieces, which still takes up height on the
    // page.
    if (!open_) lines_.push_back({fontSize_, {}});
    open_ = false;
    x_ = 0;
}

bool Printer::EndDoc() {
    startIfEnded();
    if (open_) NewLine();
    // Set before rendering, so a document that fails is counted too and its record lasts until the
    // next printing call.
    ended_flag_ = true;
    ++ended_;

    QPrinter& printer = device();
    if (!pdf_.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf_);
    } else {
        // The printer the device names while it is still installed, else the default one.
        const QString picked = printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
        QPrinterInfo info = picked.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(picked);
        if (info.isNull()) info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            error_ = QStringLiteral("プリンタがありません");
            return false;
        }
        // Drops the file name an earlier PDF document may have left on the shared device.
        printer.setOutputFileName({});
        printer.setOutputFormat(QPrinter::NativeFormat);
        if (printer.printerName() != info.printerName()) printer.setPrinterName(info.printerName());
    }
    QPainter p;
    if (!p.begin(&printer)) {
        error_ = QStringLiteral("印刷できません");
        return false;
    }
    // Twips to device pixels; a document taller than the page is scaled
    // down to keep it on one sheet.
    const double perTwip = printer.resolution() / 1440.0;
    double height = 0;
    for (const Line& l : lines_) height += twipsOf(l.fontSize) * kLinePitch;
    const double pageTwips = p.viewport().height() / perTwip;
    if (height > pageTwips && height > 0) p.scale(pageTwips / height, pageTwips / height);

    double top = 0;
    for (const Line& l : lines_) {
        QFont f = printFont();
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(twipsOf(l.fontSize) * perTwip))));
        p.setFont(f);
        // drawText takes the baseline, so the ascent is added to hang the text below the line's
        // top.
        const double ascent = QFontMetricsF(f, &printer).ascent();
        for (const Piece& piece : l.pieces) p.drawText(QPointF(piece.x * perTwip, top * perTwip + ascent), piece.text);
        top += twipsOf(l.fontSize) * kLinePitch;
    }
    if (!p.end()) {
        error_ = QStringLiteral("印刷できません");
        return false;
    }
    return true;
}

}  // namespace ui
