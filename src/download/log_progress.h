#pragma once
// A download window that shows a running slave-log transfer: its status panel
// and its progress bar. The transfer reaches a window only while it is open.
#include <QString>

namespace core {
class App;
}

namespace download {

class LogProgressView {
public:
    virtual ~LogProgressView() = default;
    virtual void setLogStatus(const QString& text) = 0;  // panel 2
    virtual int logProgress() const = 0;                 // ProgressBar1
    virtual void setLogProgress(int value) = 0;
};

// What an open window that started a transfer is asked (refresh) when that
// transfer ends: the transfer context (g.Xfer) still names what it asked for.
inline constexpr const char* kLogEnded = "Log_Ended";

// The open window `number`, when it shows transfers; null otherwise.
LogProgressView* logView(core::App& app, int number);

}  // namespace download
