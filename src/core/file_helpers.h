#pragma once
namespace core {
class App;
// Creates the folder in g.Dir_Path when nothing of that name exists (one level).
void Make_Dir(App& app);
// Deletes the file in g.Kill_Path when it exists.
void Kill_File(App& app);
// Unloads the settings and table windows before a command opens another.
void Close_Sub_Forms(App& app);
// Reads C:\GRP01\Dorvi.ini through to its end and keeps nothing.
void Read_Grp_Ini(App& app);
}  // namespace core
