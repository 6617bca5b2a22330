// The one crossing between the cores' UTF-8 text and Qt's strings.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace vantor {

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toUtf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

}  // namespace vantor
