// What the pure tests share: a window table's problems in a failure message.
#pragma once

#include "common/form.h"

#include <QString>
#include <QStringList>

namespace vantor::testing {

// Every problem formProblems finds in a table, joined for a failure message; empty when sound.
inline QString tableProblems(const FormSpec &table)
{
    QStringList shown;
    for (const std::string &problem : formProblems(table))
        shown << QString::fromStdString(problem);
    return shown.join(QStringLiteral("; "));
}

}  // namespace vantor::testing
