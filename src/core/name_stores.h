#pragma once
// Loaders of the name stores from their Shift_JIS files, and the group list
// that the windows with a group chooser show.
#include <QString>

namespace ui {
class ComboBox;
}

namespace core {

class App;

inline const QString kGroupNameFile = QStringLiteral("C:\\ZRDAT\\BASE\\ZR1GRP_NAME.TXT");
// Name file of page p (1..9) of the channels of group `grp` (two digits).
QString chNameFile(const QString& grp, int page);
// Name files of block b (1..10) of the loads and the meters (group 01 only).
QString lhNameFile(int block);
QString trNameFile(int block);

// Group_Name_Store from ZR1GRP_NAME.TXT: rows 1..10 blanked, line k into row
// k; a missing file leaves rows 11..90 as they were. Refreshes Form17.
void Load_GRP_NAME(App& app);
// Form19 from the nine channel files of the group in Grp_No.
void Load_CH_Names(App& app);
// Form31 from the ten load files.
void Load_LH_Names(App& app);
// Form40 from the ten meter files.
void Load_TR_Names(App& app);

// A group chooser: text "GRP1: " and the name of group 1, then one item
// "GRP<n>: <name>" per group 1..Max_Grp.
void fillGroupList(App& app, ui::ComboBox& list);

// Makes the register and group selection windows known by number.
void installNames(App& app);

}  // namespace core
