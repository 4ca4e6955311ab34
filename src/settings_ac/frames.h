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

}  // namespace settings_ac
