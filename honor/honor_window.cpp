// Reads the two ranks and the points, hands them to the calculation, writes its three lines.
#include "honor/honor_window.h"

#include "common/form_controls.h"
#include "common/messenger.h"
#include "common/qt_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

namespace vantor {

namespace {

QStringList ranks(int first, int last)
{
    QStringList items;
    for (int rank = first; rank <= last; ++rank)
        items << QString::number(rank);
    return items;
}

}  // namespace

HonorWindow::HonorWindow(const WindowTable &table, Messenger &messenger) : FormWindow(table), m_messenger(messenger)
{
    m_currentRank = form().get<QComboBox>("Combo1");
    m_currentPoints = form().get<QLineEdit>("Text1");
    m_targetRank = form().get<QComboBox>("Combo2");
    m_result = form().get<QPlainTextEdit>("Text2");
    auto *calculateButton = form().get<QPushButton>("Command1");
    connect(calculateButton, &QPushButton::clicked, this, &HonorWindow::calculate);
    connect(form().get<QPushButton>("Command2"), &QPushButton::clicked, this, &HonorWindow::closeByButton);
    pressOnEnter(calculateButton);
    // The rank lists are input boxes too.
    for (QComboBox *list : {m_currentRank, m_targetRank})
        connect(list->lineEdit(), &QLineEdit::returnPressed, calculateButton, &QPushButton::click);
}

void HonorWindow::loadHandler()
{
    // A current rank of 20 has nothing above it, and rank 1 is no target.
    addItemsKeepingText(m_currentRank, ranks(1, 19));
    addItemsKeepingText(m_targetRank, ranks(2, 20));
    m_tables = kHonorTables;
}

void HonorWindow::calculate()
{
    const std::string current = toUtf8(m_currentRank->currentText());
    const std::string points = toUtf8(m_currentPoints->text());
    const std::string target = toUtf8(m_targetRank->currentText());
    present(computeHonorTarget({.currentRank = current, .currentPoints = points, .targetRank = target}, m_tables),
            m_result, m_messenger);
}

}  // namespace vantor
