#pragma once
// Window layouts are given in twips (1440 per logical inch).
namespace ui {
int twipsToPx(int twips);
}
