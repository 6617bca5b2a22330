// The builder and the window base on a small fixture table, and the program's message box.
#include "common/app_look.h"
#include "common/clickable_label.h"
#include "common/form_window.h"
#include "common/messenger.h"
#include "common/tests/ui_test_support.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <memory>

Q_DECLARE_METATYPE(vantor::MessageKind)

using namespace vantor;

namespace {

constexpr std::array kFixtureControls = {
    ControlSpec{.kind = ControlKind::Frame, .name = "Frame1", .rect = {120, 120, 3000, 1500}, .text = "입력"},
    ControlSpec{.kind = ControlKind::Label, .name = "Label1", .parent = "Frame1", .rect = {120, 285, 1500, 255},
                .text = "레벨 :", .buddy = "Text1"},
    ControlSpec{.kind = ControlKind::TextBox, .name = "Text1", .parent = "Frame1", .rect = {2040, 240, 855, 270}, .text = "1"},
    ControlSpec{.kind = ControlKind::TextBox, .name = "Text2", .parent = "Frame1", .rect = {2040, 600, 855, 270}, .text = "2"},
    ControlSpec{.kind = ControlKind::MultiLineTextBox, .name = "Text3", .rect = {3240, 120, 1500, 1500}},
    ControlSpec{.kind = ControlKind::Button, .name = "op(0)", .rect = {120, 1740, 1500, 375}, .text = "계산하기"},
    ControlSpec{.kind = ControlKind::Label, .name = "Label2", .rect = {1740, 1740, 1500, 255}, .text = "link",
                .textColour = Rgb{0, 0, 255}, .clickable = true},
};

constexpr FormSpec kFixture{.name = "fixture", .caption = "시험 창", .clientWidth = 4860, .clientHeight = 2250,
                            .controls = kFixtureControls};

class FixtureWindow : public FormWindow {
public:
    FixtureWindow() : FormWindow(kFixture)
    {
        auto *button = form().get<QPushButton>("op(0)");
        connect(button, &QPushButton::clicked, this, [this] { ++presses; });
        pressOnEnter(button);
    }
    using FormWindow::closeByButton;
    int presses = 0;
};

}  // namespace

class FormBuilderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyApplicationLook(*static_cast<QApplication *>(QCoreApplication::instance())); }
    void controlsCarryTheirTableNamesPlacesAndTexts();
    void labelsNameTheirBoxesAndTabFollowsTheTable();
    void enterInABoxPressesTheButton();
    void closingAsksToBeUnloaded();
    void aTableMadeInALoopNeedNotOutliveItsForm();
    void messageBoxHasTitleIconAndOneButton_data();
    void messageBoxHasTitleIconAndOneButton();
    void ctrlCCopiesTheMessageBox();
};

void FormBuilderTest::controlsCarryTheirTableNamesPlacesAndTexts()
{
    FixtureWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("fixture"));
    QCOMPARE(window.windowTitle(), QStringLiteral("시험 창"));
    QCOMPARE(window.size(), QSize(324, 150));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));

    auto *frame = window.findChild<QGroupBox *>("Frame1");
    QVERIFY(frame);
    QCOMPARE(frame->geometry(), QRect(8, 8, 200, 100));
    // Inside a frame, places count from the frame's outer corner.
    auto *box = window.findChild<QLineEdit *>("Text1");
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), frame);
    QCOMPARE(box->geometry(), QRect(136, 16, 57, 18));
    QCOMPARE(box->text(), QStringLiteral("1"));
    QVERIFY(window.findChild<QPlainTextEdit *>("Text3"));
    auto *button = window.findChild<QPushButton *>("op(0)");
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("계산하기"));
    auto *link = window.findChild<ClickableLabel *>("Label2");
    QVERIFY(link);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QSignalSpy clicks(link, &ClickableLabel::clicked);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
}

void FormBuilderTest::labelsNameTheirBoxesAndTabFollowsTheTable()
{
    FixtureWindow window;
    QCOMPARE(window.findChild<QLabel *>("Label1")->buddy(), window.findChild<QLineEdit *>("Text1"));
    auto *first = window.findChild<QLineEdit *>("Text1");
    QCOMPARE(first->nextInFocusChain(), window.findChild<QLineEdit *>("Text2"));
    QCOMPARE(window.findChild<QLineEdit *>("Text2")->nextInFocusChain(), window.findChild<QPlainTextEdit *>("Text3"));
}

void FormBuilderTest::enterInABoxPressesTheButton()
{
    FixtureWindow window;
    QTest::keyClick(window.findChild<QLineEdit *>("Text2"), Qt::Key_Return);
    QTest::keyClick(window.findChild<QLineEdit *>("Text1"), Qt::Key_Enter);
    QCOMPARE(window.presses, 2);
}

void FormBuilderTest::closingAsksToBeUnloaded()
{
    FixtureWindow window;
    window.show();
    QSignalSpy unloads(&window, &FormWindow::unloadRequested);
    window.closeByButton();
    QVERIFY(window.isHidden());
    QCOMPARE(unloads.count(), 1);
    window.show();
    window.close();
    QCOMPARE(unloads.count(), 2);
}

void FormBuilderTest::aTableMadeInALoopNeedNotOutliveItsForm()
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    std::unique_ptr<Form> form;
    {
        std::vector<std::string> names;
        std::vector<ControlSpec> controls;
        names.reserve(12);
        for (int i = 0; i < 12; ++i)
            names.push_back("cool(" + std::to_string(i) + ")");
        for (int i = 0; i < 12; ++i)
            controls.push_back({.kind = ControlKind::TextBox, .name = names[i], .rect = {120, 120 + 300 * i, 600, 270}});
        std::string windowName = "combocalc";
        form = std::make_unique<Form>(FormSpec{.name = windowName, .caption = "c", .clientWidth = 1000,
                                               .clientHeight = 4000, .controls = controls},
                                      window.get());
        // Reuse the text the table pointed into before it goes.
        for (std::string &name : names)
            name.assign(name.size(), '#');
        windowName.assign(windowName.size(), '#');
    }
    for (int i = 0; i < 12; ++i) {
        const std::string name = "cool(" + std::to_string(i) + ")";
        QLineEdit *box = form->get<QLineEdit>(name);
        QCOMPARE(box->objectName(), QString::fromStdString(name));
        QCOMPARE(box->y(), 8 + 20 * i);
    }
    QCOMPARE(window->objectName(), QStringLiteral("combocalc"));

    // The same through a FormTable, which keeps its own text while it lives.
    auto table = std::make_unique<FormTable>("generated", "만든 창", 1000, 1000);
    for (int i = 0; i < 3; ++i)
        table->add({.kind = ControlKind::Button, .name = table->keep("sk(" + std::to_string(i) + ")"),
                    .rect = {120, 120 + 300 * i, 600, 255}, .text = table->keep(std::to_string(i) + "번 스킬")});
    QVERIFY(formProblems(table->spec()).empty());
    QWidget other;
    Form generated(table->spec(), &other);
    table.reset();
    QCOMPARE(generated.get<QPushButton>("sk(2)")->text(), QStringLiteral("2번 스킬"));
}

void FormBuilderTest::messageBoxHasTitleIconAndOneButton_data()
{
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("error") << MessageKind::Error << QMessageBox::Critical;
    QTest::newRow("information") << MessageKind::Information << QMessageBox::Information;
}

void FormBuilderTest::messageBoxHasTitleIconAndOneButton()
{
    QFETCH(MessageKind, kind);
    QFETCH(QMessageBox::Icon, icon);
    const std::unique_ptr<QMessageBox> box(createMessageBox(QStringLiteral("첫 줄\r\n둘째 줄"), kind));
    QCOMPARE(box->windowTitle(), QStringLiteral("Vantor"));
    QCOMPARE(box->icon(), icon);
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->buttons().front()->text(), QStringLiteral("확인"));
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
}

void FormBuilderTest::ctrlCCopiesTheMessageBox()
{
    const std::unique_ptr<QMessageBox> box(createMessageBox(QStringLiteral("값이 틀렸습니다."), MessageKind::Error));
    box->setWindowModality(Qt::NonModal);  // shown without a modal loop for the test
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box->buttons().front(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("---------------------------\r\nVantor\r\n---------------------------\r\n"
                            "값이 틀렸습니다.\r\n---------------------------\r\n확인   \r\n"
                            "---------------------------\r\n"));
}

QTEST_MAIN(FormBuilderTest)
#include "form_builder_test.moc"
