#pragma once
#include <initializer_list>
#include <string_view>
#include <utility>

// The methods a screen asset binds to its buttons by name: calls the one called `method` and
// answers whether there was one.
//
//     bool ReceiveMessage(std::string_view m, const MessageArg& a) override {
//         return CallByName(this, m, {{"OnPlayBtnClick", &LevelTargetPanel::OnPlayBtnClick}}) ||
//                UIPanel::ReceiveMessage(m, a);
//     }
template <class T>
bool CallByName(T* self, std::string_view method, std::initializer_list<std::pair<std::string_view, void (T::*)()>> table) {
    for (const auto& [name, fn] : table) {
        if (name == method) {
            (self->*fn)();
            return true;
        }
    }
    return false;
}
