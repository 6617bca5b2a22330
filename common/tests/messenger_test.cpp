// Where the program's message box opens, that it goes safely with its window, and what Ctrl+C copies.
#include "common/messenger.h"
#include "common/tests/ui_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Opens real message boxes over plain windows and checks their place, parent, lifetime and
// clipboard text. Showing a message blocks until its box closes, so those tests first queue a
// callback that runs while the box is open, copies what it sees into locals and lets the box be
// closed; the checks follow once the call returns. The other tests build the box directly and need
// no callback. MessageKind is registered as a metatype so that it can be a column of test data.
Q_DECLARE_METATYPE(vantor::MessageKind)

using namespace vantor;

namespace {

// Runs inspect on the message box once it is open, then closes it, so no test waits on a box.
void whenTheBoxOpens(std::function<void(QMessageBox *)> inspect)
{
    // The zero timer fires on the next pass of an event loop, which has to be the box's own. Queue
    // it directly before showing the message: anything between that runs events would use it up
    // with no box open.
    QTimer::singleShot(0, qApp, [inspect = std::move(inspect)] {
        // A guarded pointer, because inspect may destroy the box; the second check then skips
        // done(). If no box is found, inspect never runs and the caller's locals keep their
        // starting values.
        QPointer<QMessageBox> box;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<QMessageBox *>(window); found != nullptr && found->isVisible())
                box = found;
        }
        if (box)
            inspect(box);
        if (box)
            box->done(QMessageBox::Ok);
    });
}

// The caller owns the window. It is shown but perhaps not yet active, so wait for activation
// before relying on it as the active window.
std::unique_ptr<QWidget> shownWindow(QPoint place)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("창"));
    window->setFixedSize(400, 200);
    window->move(place);
    window->show();
    window->activateWindow();
    return window;
}

}  // namespace

class MessengerTest : public QObject {
    Q_OBJECT
private slots:
    void messageBoxHasTitleIconAndOneButton_data();
    void messageBoxHasTitleIconAndOneButton();
    void theBoxOpensCentredOverTheActiveWindow_data();
    void theBoxOpensCentredOverTheActiveWindow();
    void aLaterMessageOpensOverItsOwnWindow();
    void aWindowDestroyedUnderItsBoxTakesTheBoxAlong();
    void ctrlCInTheTextCopiesTheBoxOrWhatIsSelected_data();
    void ctrlCInTheTextCopiesTheBoxOrWhatIsSelected();
};

void MessengerTest::messageBoxHasTitleIconAndOneButton_data()
{
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("error") << MessageKind::Error << QMessageBox::Critical;
    QTest::newRow("information") << MessageKind::Information << QMessageBox::Information;
}

void MessengerTest::messageBoxHasTitleIconAndOneButton()
{
    QFETCH(MessageKind, kind);
    QFETCH(QMessageBox::Icon, icon);
    // The box is built but never shown, so nothing blocks here and the unique_ptr deletes it at
    // the end.
    const std::unique_ptr<QMessageBox> box(createMessageBox(QStringLiteral("첫 줄\r\n둘째 줄"), kind));
    QCOMPARE(box->windowTitle(), QStringLiteral("Vantor"));
    QCOMPARE(box->icon(), icon);
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->buttons().front()->text(), QStringLiteral("확인"));
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
}

void MessengerTest::theBoxOpensCentredOverTheActiveWindow_data()
{
    // The offscreen screen is 800 × 600: neither place has its centre at the screen's.
    QTest::addColumn<QPoint>("place");
    // Frames aside, a 400 × 200 window at (20, 30) has its centre near (220, 130), and one at
    // (380, 370) near (580, 470), while the screen's is near (400, 300). Both windows fit on the
    // screen whole.
    QTest::newRow("top left") << QPoint(20, 30);
    QTest::newRow("bottom right") << QPoint(380, 370);
}

void MessengerTest::theBoxOpensCentredOverTheActiveWindow()
{
    QFETCH(QPoint, place);
    const std::unique_ptr<QWidget> window = shownWindow(place);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QPoint boxCentre;
    bool applicationModal = false;
    // Geometry and modality are read while the box is open, since it is closed by the time
    // showMessage returns. Capturing by reference is sound because the locals outlive that
    // blocking call.
    whenTheBoxOpens([&](QMessageBox *box) {
        boxCentre = box->frameGeometry().center();
        applicationModal = box->windowModality() == Qt::ApplicationModal && QApplication::activeModalWidget() == box;
    });
    MessageBoxMessenger().showMessage("값을 확인해 주세요.", MessageKind::Information);

    QVERIFY(applicationModal);
    const QPoint offset = boxCentre - window->frameGeometry().center();
    // Centres are whole pixels, so odd and even sizes can put them one pixel apart on each axis; a
    // sum of two allows for that.
    QVERIFY2(
        offset.manhattanLength() <= 2,
        qPrintable(QStringLiteral("box centre is %1, %2 off the window's centre").arg(offset.x()).arg(offset.y())));
}

void MessengerTest::aLaterMessageOpensOverItsOwnWindow()
{
    // The menu's link gave up while the player works in a tool: the message is the menu's.
    const std::unique_ptr<QWidget> menu = shownWindow({20, 30});
    // Shown last and waited for, so the tool is the active window. Its centre lies 360 pixels
    // across and 340 down from the menu's, so a box placed over the wrong window cannot pass.
    const std::unique_ptr<QWidget> tool = shownWindow({380, 370});
    QVERIFY(QTest::qWaitForWindowActive(tool.get()));

    QWidget *parent = nullptr;
    QPoint boxCentre;
    whenTheBoxOpens([&](QMessageBox *box) {
        parent = box->parentWidget();
        boxCentre = box->frameGeometry().center();
    });
    MessageBoxMessenger().showMessageFor(*menu, "주소", MessageKind::Information);

    QCOMPARE(parent, menu.get());
    QVERIFY((boxCentre - menu->frameGeometry().center()).manhattanLength() <= 2);
}

void MessengerTest::aWindowDestroyedUnderItsBoxTakesTheBoxAlong()
{
    // The window manager destroys windows with deleteLater; here that happens while the box is
    // open, and the box must go once, with its window, ending the message.
    QPointer<QWidget> window = shownWindow({100, 100}).release();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QPointer<QMessageBox> shownBox;
    whenTheBoxOpens([&](QMessageBox *box) {
        shownBox = box;
        window->deleteLater();
        // Carries out the deferred deletion at once, while the box's event loop is still running,
        // instead of leaving it for a later pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    MessageBoxMessenger().showMessage("창이 닫힙니다.", MessageKind::Error);
    QVERIFY(window.isNull());
    QVERIFY(shownBox.isNull());
    delete window.data();
}

void MessengerTest::ctrlCInTheTextCopiesTheBoxOrWhatIsSelected_data()
{
    QTest::addColumn<int>("selectedLength");  // -1: the focus stays on the OK button
    QTest::addColumn<QString>("copied");
    const QString wholeBox
        = QStringLiteral("---------------------------\r\nVantor\r\n---------------------------\r\n"
                         "주소: https://a.example.com/x\r\n---------------------------\r\n확인   \r\n"
                         "---------------------------\r\n");
    QTest::newRow("on the OK button: the whole box") << -1 << wholeBox;
    QTest::newRow("nothing selected: the whole box") << 0 << wholeBox;
    // "주소: " takes up four characters, so the address starts at index 4, and its 8 + 13 + 2
    // characters make 23.
    QTest::newRow("the address selected: the address alone") << 23 << "https://a.example.com/x";
}

void MessengerTest::ctrlCInTheTextCopiesTheBoxOrWhatIsSelected()
{
    QFETCH(int, selectedLength);
    QFETCH(QString, copied);
    const std::unique_ptr<QMessageBox> box(
        createMessageBox(QStringLiteral("주소: https://a.example.com/x"), MessageKind::Information));
    box->setWindowModality(Qt::NonModal);  // shown without a modal loop for the test
    box->show();
    QVERIFY(QTest::qWaitForWindowActive(box.get()));
    QWidget *focused = box->buttons().front();
    if (selectedLength >= 0) {
        // The player clicks into the text, which takes the focus from the button.
        auto *text = box->findChild<QLabel *>("qt_msgbox_label");
        // qt_msgbox_label is the object name Qt itself gives the text label; under another name
        // the test stops here instead of using a null pointer.
        QVERIFY(text);
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(2, 2));
        // A label takes the focus on a click only if its text can be selected with the mouse or it
        // has a click focus policy.
        QCOMPARE(QApplication::focusWidget(), text);
        // Set after the click, which would otherwise clear the selection. A length of 0 leaves
        // nothing selected.
        text->setSelection(4, selectedLength);
        focused = text;
    }
    // The first two rows expect the same text, so without clearing, the second could pass on what
    // the first had copied.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

VANTOR_WINDOW_TEST_MAIN(MessengerTest)
#include "messenger_test.moc"
