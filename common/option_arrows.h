// The arrow keys round an array of options: op(0) to op(5) in the array's order, round at its
// ends, as players know an option group.
#pragma once

#include <QList>
#include <QObject>

class QRadioButton;

namespace vantor {

class OptionArrows final : public QObject {
    Q_OBJECT
public:
    // Watches the options that belong to an array ("op(3)"); the options of one parent whose
    // names share an array step among themselves.
    OptionArrows(QObject *parent, const QList<QRadioButton *> &options);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Moves to the next (forward) or previous option of the array that holds option, wrapping
    // at its ends, and selects it.
    void step(QRadioButton *option, bool forward);

    QList<QRadioButton *> m_options;
};

}  // namespace vantor
