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

}  // namespace settings_other
