#pragma once
// What a window offers the name copiers: the copier looks the window up by
// Form_No and fills the control it names here, in the way the window's number
// asks (a block of names, whole records, or a channel list).
namespace ui {
class Grid;
class ComboBox;
class StatusBar;
}  // namespace ui

namespace core {

class NameTarget {
public:
    virtual ~NameTarget() = default;
    // The grid that takes a block or page of names (or whole records).
    virtual ui::Grid* nameGrid() { return nullptr; }
    // The drop-down list that takes one item a channel.
    virtual ui::ComboBox* nameList() { return nullptr; }
};

// A window that shows the current group in its status bar (the slave-log
// download window); the group selection writes it there on confirmation.
class GroupPanelTarget {
public:
    virtual ~GroupPanelTarget() = default;
    virtual ui::StatusBar* groupStatusBar() = 0;
};

}  // namespace core
