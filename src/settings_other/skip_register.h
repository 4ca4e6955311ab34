#pragma once
// The registers of the power slaves (Form39) and the loads (Form47): the
// name register with a SKIP column that the master unit also keeps, one
// name file a block under C:\GRP01, and the block's flags read and written
// through the unit. A descriptor holds what differs between the two.
#include <map>

#include "core/settings_file_reads.h"
#include "settings_ac/services.h"

namespace settings_other {

struct SkipColumnDesc {
    int skipCol = 0;                                      // grid column of the SKIP flags
    std::map<int, QString> preset;                        // cells put into every row before the copy
    QString (*file)(int block) = nullptr;                 // the block's name file
    QString (*readBody)(const QString& block) = nullptr;  // frame builders
    QString (*writeBody)(const QString& block, const QString& flags) = nullptr;
    void (*loadStore)(core::App&) = nullptr;                       // Load_TR_Names, Load_LH_Names
    void (*showStore)(core::App&, int form, int block) = nullptr;  // Show_TR_Names, Show_LH_Names
};

class SkipRegister : public settings_ac::NameRegister {
public:
    core::SettingsSelection shownSelection() const override;

protected:
    SkipRegister(core::App& app, const settings_ac::WindowSpec& desc, const settings_ac::BlockSpec& blocks,
                 const settings_ac::RegisterSpec& reg, const SkipColumnDesc& skips);

    void reloadBlock() override;
    std::optional<QString> nameFile() const override;
    QString readBody() const override;
    std::optional<QString> writeBody() override;
    void reloadStore() override;

private:
    SkipColumnDesc skips_;
};

}  // namespace settings_other
