// The messages each window may show, by window name, each with its icon: what the monkey takes
// as a window's own. Each tool folder's tests give its windows'.
#pragma once

#include "common/outcome.h"
#include "common/qt_text.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <map>
#include <string>
#include <string_view>

namespace vantor::testing {

struct WindowMessages {
    QHash<QString, MessageKind> texts;
    // Texts built from numbers, such as the honor ranks' ranges: their shapes, all errors.
    QList<QRegularExpression> shapes;

    template <typename Texts>
    WindowMessages &add(const Texts &shown, MessageKind kind = MessageKind::Error)
    {
        for (const auto &text : shown)
            texts.insert(toQString(std::string_view(text)), kind);
        return *this;
    }
};

using MessagesByWindow = std::map<std::string, WindowMessages, std::less<>>;

}  // namespace vantor::testing
