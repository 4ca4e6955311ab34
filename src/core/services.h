#pragma once
// What the other layers use of the data store: the App, the main window's
// controls, files and text rules, base settings and the file helpers.
#include "core/app.h"
#include "core/base_settings.h"
#include "core/file_helpers.h"
#include "core/form1.h"
#include "core/sjis.h"
#include "core/text.h"
