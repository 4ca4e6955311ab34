/*
 * Keeps open windows by number and takes them through their life: adopt files a new one and runs
 * its Form_Load, unload moves it from loaded_ to unloaded_, and collect destroys what is parked
 * there. Lookups read only loaded_, so a parked window already counts as closed.
 */
#include "core/forms.h"

#include <QTimer>
#include <QWidget>

namespace core {

// guard_ is the context of the delayed collect(): a call still queued is dropped when guard_ is
// destroyed with the registry.
FormRegistry::FormRegistry(App& app) : app_(app), guard_(std::make_unique<QObject>()) {}

FormRegistry::~FormRegistry() {
    // Main window last: the others may still look at it while going.
    loaded_.clear();
    unloaded_.clear();
}

// The window is filed before Form_Load runs, so code called from there can already find it by
// number.
ui::Window* FormRegistry::adopt(std::unique_ptr<ui::Window> w) {
    ui::Window* raw = w.get();
    const int n = raw->number();
    raw->onCloseRequest = [this, n] { unload(n); };
    loaded_[n] = std::move(w);
    raw->Form_Load();
    return raw;
}

ui::Window* FormRegistry::loadByNumber(int number) {
    if (ui::Window* w = byNumber(number)) return w;
    auto it = factories_.find(number);
    // adopt files the window under its own number(), which must match the factory's key, or the
    // next lookup misses it.
    return it == factories_.end() ? nullptr : adopt(it->second(app_));
}

ui::Window* FormRegistry::showByNumber(int number) {
    ui::Window* w = loadByNumber(number);
    if (w) w->Show();
    return w;
}

ui::Window* FormRegistry::showModalByNumber(int number, std::function<void()> then) {
    ui::Window* w = loadByNumber(number);
    if (w) w->showModal(std::move(then));
    return w;
}

ui::Window* FormRegistry::byNumber(int number) const {
    auto it = loaded_.find(number);
    return it == loaded_.end() ? nullptr : it->second.get();
}

// The entry leaves loaded_ first, so a nested unload of the same number returns at once. The modal
// continuation runs last and can open that number afresh.
void FormRegistry::unload(int number) {
    auto it = loaded_.find(number);
    if (it == loaded_.end()) return;
    std::unique_ptr<ui::Window> w = std::move(it->second);
    loaded_.erase(it);
    w->Form_Unload();
    w->widget()->hide();
    auto then = w->takeModalContinuation();
    unloaded_.push_back(std::move(w));
    // The unloading code may be a handler of the window itself: destroy it
    // only after that handler has returned.
    QTimer::singleShot(0, guard_.get(), [this] { collect(); });
    if (then) then();
}

void FormRegistry::refresh(int number, std::string_view what) {
    if (ui::Window* w = byNumber(number)) w->refresh(what);
}

std::vector<int> FormRegistry::loadedNumbers() const {
    std::vector<int> out;
    for (const auto& [n, w] : loaded_) out.push_back(n);
    return out;
}

void FormRegistry::collect() { unloaded_.clear(); }

}  // namespace core
