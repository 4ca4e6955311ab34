#pragma once
// What the other layers use of the serial link.
#include "link/frame.h"
