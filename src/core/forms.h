#pragma once
// The window registry: windows exist because the operator opened them (and
// Form1). Readers, replies and timers only reach windows that are open.
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/window.h"

class QObject;

namespace core {

class App;

class FormRegistry {
public:
    explicit FormRegistry(App& app);
    ~FormRegistry();

    using Factory = std::function<std::unique_ptr<ui::Window>(App&)>;
    // Windows of higher layers made known by number (menus, Form_No dispatch).
    void registerFactory(int number, Factory f) { factories_[number] = std::move(f); }
    bool hasFactory(int number) const { return factories_.count(number) != 0; }

    // Creates the window (running Form_Load) when it does not exist, and shows it.
    template <class T>
    T& show() {
        T* w = find<T>();
        if (!w) w = static_cast<T*>(adopt(std::make_unique<T>(app_)));
        w->Show();
        return *w;
    }
    // Creates and shows it modally without a nested loop; `then` runs when it closes.
    template <class T>
    T& showModal(std::function<void()> then) {
        T* w = find<T>();
        if (!w) w = static_cast<T*>(adopt(std::make_unique<T>(app_)));
        w->showModal(std::move(then));
        return *w;
    }
    ui::Window* showByNumber(int number);
    // The same, modally without a nested loop; nullptr when no window has that number.
    ui::Window* showModalByNumber(int number, std::function<void()> then = {});

    template <class T>
    T* find() const {
        auto it = loaded_.find(T::Number);
        return it == loaded_.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    template <class T>
    bool loaded() const {
        return find<T>() != nullptr;
    }
    template <class T, class Fn>
    void ifLoaded(Fn&& fn) const {
        if (T* w = find<T>()) fn(*w);
    }
    template <class T>
    void unload() {
        unload(T::Number);
    }

    ui::Window* byNumber(int number) const;
    bool loaded(int number) const { return byNumber(number) != nullptr; }
    // Runs the window's Form_Unload, then destroys it (once the running
    // handler has returned).
    void unload(int number);
    // Asks an open window to show what was just stored; a closed one is skipped.
    void refresh(int number, std::string_view what);
    std::vector<int> loadedNumbers() const;
    // Destroys windows unloaded earlier; called when no handler of theirs runs.
    void collect();

private:
    ui::Window* adopt(std::unique_ptr<ui::Window> w);
    ui::Window* loadByNumber(int number);
    App& app_;
    std::map<int, std::unique_ptr<ui::Window>> loaded_;
    std::map<int, Factory> factories_;
    std::vector<std::unique_ptr<ui::Window>> unloaded_;
    std::unique_ptr<QObject> guard_;
};

}  // namespace core
