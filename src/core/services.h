#pragma once
// What the other layers use of the data store: the App, the main window's
// controls, files and text rules, base settings and the file helpers.
#include "core/app.h"
#include "core/base_settings.h"
#include "core/busy_refusal.h"
#include "core/file_helpers.h"
#include "core/form1.h"
#include "core/group_folders.h"
#include "core/group_name_window.h"
#include "core/group_select_window.h"
#include "core/log_day.h"
#include "core/name_copiers.h"
#include "core/name_stores.h"
#include "core/name_target.h"
#include "core/pulse_record.h"
#include "core/record_field.h"
#include "core/sjis.h"
#include "core/text.h"
