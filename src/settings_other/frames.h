#pragma once
// Bodies of the master-unit settings commands, one builder per command.
#include <QString>

namespace settings_other {

QString MPR_Body();
// The first 26 record characters: the 23 digits and the LAN mode.
QString MPW_Body(const QString& record);
QString E101CHR_Body();
// The ten digits of the five counts.
QString E101CHW_Body(const QString& counts);

QString PCTR_Body();
// The 23 characters of the pulse constant record.
QString PCTW_Body(const QString& record);
// Year, month, day, hour, minute, second (two digits each) and the weekday
// digit, "0" Monday to "6" Sunday.
QString JGOY_Body(const QString& dateTime);
// Power slave SKIP flags of block 1..10 (two digits), ten flags to write.
QString E201SKPR_Body(const QString& block);
QString E201SKPW_Body(const QString& block, const QString& flags);
// Load SKIP flags of block 1..8 (two digits), eight flags to write.
QString E401SKR_Body(const QString& block);
QString E401SKW_Body(const QString& block, const QString& flags);
// The load unit's settings: "E401", the code, the block as two digits, the
// data. Schedule "LAR"/"LPR" and "LAW"/"LPW" (192 codes, half hour by half
// hour), rates "LCR"/"LCW" (64, level by level), alarm order "LGR"/"LGW"
// (48, stage by stage).
QString loadBody(const QString& code, const QString& block, const QString& data = {});

}  // namespace settings_other
