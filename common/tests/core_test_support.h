// What the pure tests share: a tool's box texts with some retyped, the checks of a
// calculation's result or error, and a window table's problems in a failure message.
#pragma once

#include "common/form.h"
#include "common/outcome.h"
#include "common/qt_text.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::testing {

// One input box of a calculator as players see it, for a table of cases in the order the
// calculator checks its boxes.
struct InputBox {
    std::string_view name;
    std::string_view defaultText;
    std::string_view message;  // shown when the box holds no number (or one out of its range)
};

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

// The outcome is that result text, byte for byte.
inline void verifyResult(const Outcome &outcome, const QString &expected)
{
    QVERIFY2(outcome.hasResult(), outcome.hasResult() ? "" : outcome.shownMessage().text.c_str());
    QCOMPARE(toQString(outcome.resultText()), expected);
}

// The outcome is that message, with the error icon.
inline void verifyError(const Outcome &outcome, const QString &message)
{
    QVERIFY2(!outcome.hasResult(), outcome.hasResult() ? outcome.resultText().c_str() : "");
    QCOMPARE(toQString(outcome.shownMessage().text), message);
    QVERIFY(outcome.shownMessage().kind == MessageKind::Error);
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
