// Turns a window table into Qt widgets and finds them again by name.
#pragma once

#include "common/window_table.h"

#include <QList>
#include <QWidget>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantor {

class Form {
public:
    // Creates every control of the table inside window, in table order, and sizes the window.
    // The form keeps its own copy of every name: a table made when the window is built need
    // not outlive the call.
    Form(const WindowTable &table, QWidget *window);

    // The control of that name and type; a wrong name or type is a programming error and
    // stops the program at once with both names in the message.
    template <typename T>
    T *get(std::string_view name) const
    {
        T *control = qobject_cast<T *>(find(name));
        if (control == nullptr)
            failBinding(name, T::staticMetaObject.className());
        return control;
    }

    // All controls of a type, in table order.
    template <typename T>
    QList<T *> all() const
    {
        QList<T *> found;
        for (const auto &entry : m_controls) {
            if (T *control = qobject_cast<T *>(entry.second))
                found.append(control);
        }
        return found;
    }

private:
    QWidget *find(std::string_view name) const;
    [[noreturn]] void failBinding(std::string_view name, const char *type) const;

    std::string m_windowName;  // for the message of a broken binding
    std::vector<std::pair<std::string, QWidget *>> m_controls;
};

}  // namespace vantor
