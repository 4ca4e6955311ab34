#pragma once
// What the other layers use of the serial link.
#include "link/acknowledged.h"
#include "link/comport.h"
#include "link/frame.h"
#include "link/lamps.h"
#include "link/memory_port.h"
#include "link/polling.h"
#include "link/polling_pause.h"
#include "link/receiver.h"
#include "link/serial_port.h"
