// Qt's own texts in Korean: the right-click menus of the text boxes, the result boxes and the
// scroll bars, with the translation the program installs at start, from where it looks for it.
#include "shell/qt_texts.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The menu's entries as the player reads them, separators and the platform's shortcuts (after
// the tab: Ctrl+Y or Ctrl+Shift+Z) left out.
QStringList entries(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);
    }
    return texts;
}

}  // namespace

class QtTextsTest : public QObject {
    Q_OBJECT
private slots:
    void missingTranslationChangesNothing();
    void standardMenusInKorean_data();
    void standardMenusInKorean();
};

void QtTextsTest::missingTranslationChangesNothing()
{
    const QTemporaryDir empty;
    QVERIFY(!vantor::installQtKoreanTexts(*qApp, empty.path()));
    QLineEdit box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QVERIFY2(entries(*menu).contains(QStringLiteral("&Copy")), qPrintable(entries(*menu).join(u'|')));
}

void QtTextsTest::standardMenusInKorean_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QStringList>("expected");
    const QStringList editing{"실행 취소(&U)", "다시 실행(&R)", "잘라내기(&T)", "복사(&C)",
                              "붙여넣기(&P)",  "삭제",          "모두 선택"};
    QTest::newRow("text box") << "QLineEdit" << editing;
    QTest::newRow("result box") << "QPlainTextEdit" << editing;
    QTest::newRow("scroll bar") << "QScrollBar"
                                << QStringList{"여기로 스크롤", "맨 위",       "맨 아래",      "한 쪽 위",
                                               "한 쪽 아래",    "위로 스크롤", "아래로 스크롤"};
}

void QtTextsTest::standardMenusInKorean()
{
    QFETCH(QString, widget);
    QFETCH(QStringList, expected);
    // From where the program takes it: Qt's translations folder, or translations\ beside the
    // program on Windows.
    static const bool installed = vantor::installQtKoreanTexts(*qApp);
    QVERIFY2(installed, qPrintable(vantor::qtTranslationsFolder() + QStringLiteral(" has no qtbase_ko.qm")));

    QStringList shown;
    if (widget == QLatin1String("QLineEdit")) {
        QLineEdit box(QStringLiteral("1,234"));
        const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        shown = entries(*menu);
    } else if (widget == QLatin1String("QPlainTextEdit")) {
        QPlainTextEdit box(QStringLiteral("1\n2"));
        const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        shown = entries(*menu);
    } else {
        // A scroll bar makes its menu when it is right-clicked, shows it at once and deletes it
        // once it closes: read while it is open.
        QScrollBar bar(Qt::Vertical);
        bar.resize(20, 200);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QTimer::singleShot(0, [&shown] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                shown = entries(*menu);
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 100), bar.mapToGlobal(QPoint(5, 100)));
        QApplication::sendEvent(&bar, &event);
    }
    QCOMPARE(shown, expected);
}

QTEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
