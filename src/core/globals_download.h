#pragma once
#include <QString>

namespace core {

// Downloads and the archive: the transfer under way, the daily job.
struct DownloadGlobals {};

}  // namespace core
