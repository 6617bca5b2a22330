// What the pure tests share: a window table's problems in a failure message.
#pragma once

#include "common/form.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::testing {

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A tool's default box texts with some retyped, each change written "Text1=5000"; boxes is a
// table of entries with a name and a defaultText. An unknown name stops the test at once.
template <typename Boxes>
std::vector<std::string> textsWith(const Boxes &boxes, const QStringList &changes)
{
    std::vector<std::string> texts;
    for (const auto &box : boxes)
        texts.emplace_back(box.defaultText);
    for (const QString &change : changes) {
        const std::string name = change.section(QLatin1Char('='), 0, 0).toStdString();
        const auto box = std::ranges::find_if(boxes, [&name](const auto &b) { return b.name == name; });
        if (box == std::ranges::end(boxes))
            qFatal("no box %s", name.c_str());
        texts[static_cast<std::size_t>(box - std::ranges::begin(boxes))] = change.section(QLatin1Char('='), 1).toStdString();
    }
    return texts;
}

// Views of the texts, as a calculation takes its boxes' texts.
inline std::vector<std::string_view> viewsOf(const std::vector<std::string> &texts)
{
    return {texts.begin(), texts.end()};
}

// Every problem formProblems finds in a table, joined for a failure message; empty when sound.
inline QString tableProblems(const FormSpec &table)
{
    QStringList shown;
    for (const std::string &problem : formProblems(table))
        shown << QString::fromStdString(problem);
    return shown.join(QStringLiteral("; "));
}

}  // namespace vantor::testing
