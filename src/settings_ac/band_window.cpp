/*
 * Runs a window where one channel's band boundaries are picked from two lists and then read or
 * written. A pick changes the selected cells only; Command2_Click turns the cells into data and
 * hands file lines and frame body to runWrite together. What differs between the windows comes
 * from BandSpec and from the readSent and written overrides.
 */
#include "settings_ac/band_window.h"

#include "core/services.h"
#include "core/settings_file_reads.h"

namespace settings_ac {

using core::App;

BandWindow::BandWindow(App& a, const WindowSpec& desc, const ChannelSpec& channels, const BandSpec& bands)
    : ChannelWindow(a, desc, channels),
      List3(channelList()),
      Label1(nameLabel()),
      List1(*this, QStringLiteral("List1")),
      List2(*this, QStringLiteral("List2")),
      Command3(*this, QStringLiteral("Command3"), QStringLiteral("読取")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("書込")),
      Label4(*this, QStringLiteral("Label4")),
      bands_(bands),
      channelCaption_(*this, QStringLiteral("CaptionCH"), bands.channelCaption),
      firstCaption_(*this, QStringLiteral("Caption1"), bands.firstCaption),
      secondCaption_(*this, QStringLiteral("Caption2"), bands.secondCaption) {
    for (const QString& i : bands_.firstItems) List1.AddItem(i);
    for (const QString& i : bands_.secondItems) List2.AddItem(i);
    // The handlers run after the constructor has returned, so they use the member bands_ and not
    // the parameter. Its form is only a pointer and must outlive the window.
    List1.onClick = [this] {
        if (List1.ListIndex() >= 0)
            pickIntoSelection(MSFlexGrid1, BandPart::First, List1.List(List1.ListIndex()), *bands_.form);
    };
    List2.onClick = [this] {
        if (List2.ListIndex() >= 0)
            pickIntoSelection(MSFlexGrid1, BandPart::Second, List2.List(List2.ListIndex()), *bands_.form);
    };
    Command3.onClick = [this] { Command3_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    mirrorInto(Label4);
}

void BandWindow::load() {
    ChannelWindow::load();
    for (int r : bands_.tintedRows)
        for (int c = 0; c < MSFlexGrid1.Cols(); ++c) MSFlexGrid1.setCellBackColorAt(r, c, kBandTint);
}

void BandWindow::placeLists(int top, int left, int channelHeight, int firstHeight, int secondHeight) {
    // Captions are 300 high and start 330 above the lists, which leaves a gap of 30; top must
    // therefore be at least 330.
    const int captionTop = top - 330;
    List3.place(left, top, 1000, channelHeight);
    channelCaption_.place(left, captionTop, 1000, 300);
    List1.place(left + 1150, top, 800, firstHeight);
    firstCaption_.place(left + 1150, captionTop, 800, 300);
    List2.place(left + 2100, top, 800, secondHeight);
    secondCaption_.place(left + 2100, captionTop, 800, 300);
}

void BandWindow::Command3_Click() {
    Read r;
    r.at = shownSelection();
    r.body = bands_.readBody(r.at.grp, r.at.sel);
    r.reply = bands_.reply;
    r.sent = [this] { readSent(); };
    runRead(app, r);
}

void BandWindow::Command2_Click() {
    const Payload p = bands_.data(cells());
    // Checked before the file lines and the body are built, so a cell that cannot be sent stops
    // both.
    if (!sendable(p, bands_.form->accepted)) return;
    const auto at = shownSelection();
    Write w;
    w.file = file();
    w.lines = rowLines();
    w.body = bands_.writeBody(at.grp, at.sel, p.data);
    bool sent = false;
    // Captures a local by reference, so it may run only while runWrite is active. If runWrite
    // succeeds without calling it, written receives false.
    w.sent = [&sent] { sent = true; };
    if (!runWrite(app, w)) return;
    home();
    written(sent);
}

}  // namespace settings_ac
