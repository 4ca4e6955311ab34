#pragma once
// Bodies of the air-conditioner settings commands, one builder per command.
// Unit kind 1 addresses "E1" and the group; the block or channel goes as two
// digits.
#include <QString>

namespace settings_ac {

// "E1" + group + code + selection + data.
QString unitBody(const QString& grp, const QString& code, const QString& sel, const QString& data = {});

QString AGR_Body(const QString& grp, const QString& block);
// The 48 flags: stage 1 channels 1..8, then stage 2, up to stage 6.
QString AGW_Body(const QString& grp, const QString& block, const QString& flags);

QString TCNR_Body(const QString& grp, const QString& page);
// The ten control numbers of the page (two digits each), then its ten SKIP flags.
QString TCNW_Body(const QString& grp, const QString& page, const QString& data);

// The slave parameters: one item ("XA1".."XAE", not "XA7") of slave n with
// its value, and the read of every item. `unit` is "E1" + group or "E401".
QString XA_Body(const QString& unit, const QString& command, int n, const QString& value);
QString XA7_Body(const QString& unit, int n);

// Control rates: `codes` are the two-digit rate codes in the command's order.
QString CNR_Body(const QString& grp, const QString& channel);
QString CNW_Body(const QString& grp, const QString& channel, const QString& codes);
QString ACR_Body(const QString& grp, const QString& block);
QString ACW_Body(const QString& grp, const QString& block, const QString& codes);
QString HCR_Body(const QString& grp, const QString& block);
QString HCW_Body(const QString& grp, const QString& block, const QString& codes);

// ON/OFF, weekday, band and temperature bodies: "E1", the group, the code,
// the block or channel as two digits, the data.
QString ONR_Body(const QString& grp, const QString& block);
QString ONW_Body(const QString& grp, const QString& block, const QString& flags);
QString AFR_Body(const QString& grp, const QString& block);
QString AFW_Body(const QString& grp, const QString& block, const QString& flags);
QString HSR_Body(const QString& grp, const QString& ch);
QString HSW_Body(const QString& grp, const QString& ch, const QString& flags);
QString SNR_Body(const QString& grp, const QString& ch);
QString SNW_Body(const QString& grp, const QString& ch, const QString& digits);
QString ZNR_Body(const QString& grp, const QString& ch);
QString ZNW_Body(const QString& grp, const QString& ch, const QString& digits);
QString TMR_Body(const QString& grp, const QString& ch);
QString TMW_Body(const QString& grp, const QString& ch, const QString& temperatures);

}  // namespace settings_ac
