#pragma once
// Text boxes whose text becomes one field of a name or settings file: one
// record a line, fields split by TAB, Shift_JIS on disk. A line break, a TAB
// or a character the code page cannot hold would break the file's layout or
// come back as "?", so such a box never keeps one.
#include <QString>
#include <functional>

namespace ui {
class TextBox;
}

namespace core {

class App;

struct RecordFieldText {
    QString text;     // what the field may hold
    QString refused;  // the characters taken out and worth telling (TAB, not in Shift_JIS), each once
};

// CR and LF are dropped without a word (a pasted line end); a TAB and every
// character Shift_JIS cannot hold are taken out and named in `refused`.
RecordFieldText cleanRecordField(const QString& typed);

// Every operator edit of `box` is cleaned before `edited` runs; whatever was
// refused is named in a message box.
void guardRecordField(App& app, ui::TextBox& box, std::function<void()> edited);

}  // namespace core
