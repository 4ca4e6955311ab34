#pragma once
// Copy a block or page of names from a name store into the window that
// asked, found by Form_No (the caller sets it to its own number first).
// Any other window number changes nothing.
namespace core {

class App;

// Loads of block LH_Block (or loads 1..64 into a list).
void Show_LH_Names(App& app);
// Meters of block TR_Block, page TR_Page, or 1..99 into a list.
void Show_TR_Names(App& app);
// Channels of page CH_Block (10 a page), or 1..Max_Ch_Aircon into a list.
void Show_CH_Names(App& app);
// Channels of block CH_Block (8 a block).
void Show_CH_Names8(App& app);

// The same copies into window `form`, of block or page `block`: for windows
// that keep their own selection (another window may have moved the globals).
void Show_LH_Names(App& app, int form, int block);
void Show_TR_Names(App& app, int form, int block);
void Show_CH_Names(App& app, int form, int block);
void Show_CH_Names8(App& app, int form, int block);

}  // namespace core
