#pragma once
// The 23-character pulse constant record: PULSE.TXT, the "PCTW" data and the
// "PT" reply share it. PT 4, CT 4, pulse constant 5, cycle time 4, maximum
// group 2, line type 2, clock mode 2.
#include <QString>
#include <optional>

namespace core {

inline const QString kPulseFile = QStringLiteral("C:\\ZRDAT\\BASE\\PULSE.TXT");
inline constexpr int kPulseRecordLength = 23;

struct PulseRecord {
    QString pt, ct, pulse, cycle, maxGrp;    // as they stand, possibly short
    std::optional<int> lineType, clockMode;  // nothing when the field is no number
};

// Fields by position; a short text leaves the missing fields short or empty.
PulseRecord parsePulseRecord(const QString& rec);
// True when the five text fields are all there and all digits.
bool textFieldsAreDigits(const QString& rec);

// Captions: line type 0-3 "有線_1" .. "搬送_2", clock mode 0-2 "50_Hz",
// "60_Hz", "外部"; nothing for any other value.
std::optional<QString> lineTypeName(int type);
std::optional<QString> clockModeName(int mode);

}  // namespace core
