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

// The load unit's settings: "E401", the code, the block as two digits, the
// data. Schedule "LAR"/"LPR" and "LAW"/"LPW" (192 codes, half hour by half
// hour), rates "LCR"/"LCW" (64, level by level), alarm order "LGR"/"LGW"
// (48, stage by stage).
QString loadBody(const QString& code, const QString& block, const QString& data = {});

}  // namespace settings_other
