// Player actions on a stat sheet model, written as short texts so that one table can drive the
// model and the window alike.
#pragma once

#include "common/qt_text.h"
#include "stats/stat_sheet.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

namespace vantor::stats::testing {

inline SheetBox boxNamed(const QString &name)
{
    for (std::size_t i = 0; i < kSheetBoxCount; ++i) {
        const auto box = static_cast<SheetBox>(i);
        if (toQString(boxName(box)) == name)
            return box;
    }
    qFatal("no box %s", qPrintable(name));
}

inline const StepButton &buttonNamed(const QString &name)
{
    const auto found =
        std::ranges::find_if(kStepButtons, [&](const StepButton &b) { return toQString(b.name) == name; });
    if (found == kStepButtons.end())
        qFatal("no button %s", qPrintable(name));
    return *found;
}

// One player action, taken apart:
//   "Text1=34"      the box's whole text replaced at once, as by pasting ("Text1=" empties it);
//   "Text1:34"      typed key by key over the selected old text: "3" replaces it, "4" follows;
//   "Command17*10"  a step button pressed ten times ("Command17" once).
struct Action {
    enum Kind { Replace, Type, Press } kind;
    QString name;
    QString text;  // the text replaced or typed
    int times = 1;
};

inline Action parseAction(const QString &action)
{
    if (action.contains(QLatin1Char('=')))
        return {Action::Replace, action.section(QLatin1Char('='), 0, 0), action.section(QLatin1Char('='), 1)};
    if (action.contains(QLatin1Char(':')))
        return {Action::Type, action.section(QLatin1Char(':'), 0, 0), action.section(QLatin1Char(':'), 1)};
    const int times = action.contains(QLatin1Char('*')) ? action.section(QLatin1Char('*'), 1).toInt() : 1;
    return {Action::Press, action.section(QLatin1Char('*'), 0, 0), {}, times};
}

inline void perform(StatSheet &sheet, const QString &text)
{
    const Action action = parseAction(text);
    switch (action.kind) {
    case Action::Replace:
        sheet.setText(boxNamed(action.name), action.text.toStdString());
        break;
    case Action::Type: {
        // Each key adds to what the box shows by then, which a rule may have rewritten.
        const SheetBox box = boxNamed(action.name);
        for (qsizetype i = 0; i < action.text.size(); ++i) {
            const std::string key = action.text.mid(i, 1).toStdString();
            sheet.setText(box, i == 0 ? key : sheet.text(box) + key);
        }
        break;
    }
    case Action::Press: {
        const StepButton &button = buttonNamed(action.name);
        for (int i = 0; i < action.times; ++i)
            sheet.step(button.box, button.direction);
        break;
    }
    }
}

// The eleven texts in box order, lvl first, joined by blanks.
inline QString shown(const StatSheet &sheet)
{
    QStringList texts;
    for (const std::string &text : sheet.texts())
        texts << QString::fromStdString(text);
    return texts.join(QLatin1Char(' '));
}

}  // namespace vantor::stats::testing
