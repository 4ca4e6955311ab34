#pragma once
// The printer of the reports: font size, text at a horizontal position in
// twips, line breaks and the end of the document. It keeps a readable record
// of every line (texts, positions, font size), as the drawing surface keeps
// its display list, and renders the document onto a QPrinter when it ends:
// the printer and page chosen in the printer set-up (the system's default
// printer until then), or a PDF file when one is given.
#include <QString>
#include <memory>
#include <vector>

class QPrinter;

namespace ui {

class Printer {
public:
    struct Piece {
        int x = 0;  // twips from the left edge of the printable area
        QString text;
        bool operator==(const Piece&) const = default;
    };
    struct Line {
        double fontSize = 0;  // points; a blank line keeps the size it was broken at
        std::vector<Piece> pieces;
        // The texts of the line joined, for reading a record at a glance.
        QString text() const;
    };

    static constexpr int kTabStop = 720;

    // Empty: the system's default printer.
    explicit Printer(const QString& pdfFile = {});
    ~Printer();
    void setPdfOutput(const QString& file) { pdf_ = file; }
    const QString& pdfOutput() const { return pdf_; }

    // The device the printer set-up edits (printer, paper, orientation) and
    // every document is rendered on.
    QPrinter& device();

    double FontSize() const { return fontSize_; }
    void setFontSize(double points) { fontSize_ = points; }
    int CurrentX() const { return x_; }
    void setCurrentX(int twips) { x_ = twips; }

    // Text on the current line at CurrentX; a tab moves to the next 720-twip
    // stop, a CR LF breaks the line. A first Print after EndDoc starts a new
    // document.
    void Print(const QString& text);
    // Ends the current line; the next text starts at the left edge.
    void NewLine();
    // Renders the document onto one page and sends it. False, with Error()
    // saying why, when there is no printer or the printer fails.
    bool EndDoc();

    // The lines of the document being printed, or of the last one ended.
    const std::vector<Line>& lines() const { return lines_; }
    int documentsEnded() const { return ended_; }
    const QString& Error() const { return error_; }
    // Width of a text at a font size, in twips.
    static int textWidth(const QString& text, double points);

private:
    void startIfEnded();
    QString pdf_;
    std::unique_ptr<QPrinter> device_;
    double fontSize_ = 10;
    int x_ = 0;
    std::vector<Line> lines_;
    bool open_ = false;  // the last line is still being written
    bool ended_flag_ = false;
    int ended_ = 0;
    QString error_;
};

}  // namespace ui
