#pragma once
// A settings window's caption and place in one line.
#include "settings_ac/settings_frame.h"

namespace settings_ac {

// Left, top, width and height in twips.
inline WindowSpec windowAt(int number, const QString& caption, int left, int top, int width, int height) {
    WindowSpec s;
    s.number = number;
    s.caption = caption;
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = height;
    return s;
}

}  // namespace settings_ac
