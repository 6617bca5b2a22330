// What every one of the twenty-one windows must do, each built by the suite's own factory: its
// caption and fixed or sizable border, its controls exactly as its sound table gives them, the
// close box and the close button, and captions that fit and name every control.
#include "common/class_chooser_table.h"
#include "common/form_controls.h"
#include "common/form_window.h"
#include "common/tests/core_test_support.h"
#include "common/tests/ui_test_support.h"
#include "common/twips.h"
#include "common/window_table.h"
#include "damage/damage_tables.h"
#include "honor/honor_table.h"
#include "shell/main_table.h"
#include "shell/tests/suite_test_support.h"
#include "skillcost/skill_sheet_table.h"
#include "stats/stat_sheet_table.h"
#include "textcolor/txtsm_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(vantor::WindowId)

using namespace vantor;

namespace {

// A window's table as its window makes it; a table made when the window is built comes with
// the text it keeps.
struct Table {
    std::unique_ptr<GeneratedTable> made;
    WindowTable table;
};

Table generated(std::unique_ptr<GeneratedTable> made)
{
    const WindowTable table = made->table();
    return {std::move(made), table};
}

Table tableOf(WindowId id)
{
    switch (id) {
    case WindowId::Main:
        return {nullptr, kMainTable};
    case WindowId::Cdamage:
        return {nullptr, kCdamageTable};
    case WindowId::MPenalty:
        return {nullptr, kMPenaltyTable};
    case WindowId::Absorb:
        return {nullptr, kAbsorbTable};
    case WindowId::Combocalc:
        return generated(combocalcTable());
    case WindowId::Cselect:
    case WindowId::Cselect2:
        return {nullptr, classChooserTable(id)};
    case WindowId::Skillcalc1:
    case WindowId::Skillcalc2:
    case WindowId::Skillcalc3:
    case WindowId::Skillcalc4:
    case WindowId::Skillcalc5:
    case WindowId::Skillcalc6:
        for (CharacterClass c : kAllClasses) {
            if (skillSheetWindow(c) == id)
                return generated(skillSheetTable(c));
        }
        break;
    case WindowId::Statcalc1:
    case WindowId::Statcalc2:
    case WindowId::Statcalc3:
    case WindowId::Statcalc4:
    case WindowId::Statcalc5:
    case WindowId::Statcalc6:
        for (CharacterClass c : kAllClasses) {
            if (statSheetWindow(c) == id)
                return generated(statSheetTable(c));
        }
        break;
    case WindowId::Honor:
        return {nullptr, kHonorTable};
    case WindowId::Txtsm:
        return {nullptr, kTxtsmTable};
    }
    qFatal("no table for %s", windowName(id).data());
}

// The Qt class the builder makes for a kind of control.
const char *classOf(const ControlRow &control)
{
    switch (control.kind) {
    case ControlKind::Label:
        return control.clickable ? "vantor::ClickableLabel" : "QLabel";
    case ControlKind::TextBox:
        return "vantor::FormTextBox";
    case ControlKind::MultiLineTextBox:
        return "QPlainTextEdit";
    case ControlKind::Button:
    case ControlKind::PictureButton:
        return "vantor::CommandButton";
    case ControlKind::Frame:
        return "QGroupBox";
    case ControlKind::CheckBox:
        return "QCheckBox";
    case ControlKind::OptionButton:
        return "QRadioButton";
    case ControlKind::ComboBox:
        return "QComboBox";
    }
    return "";
}

QRect pixels(const TwipRect &twips)
{
    const PixelRect px = toPixels(twips);
    return {px.x, px.y, px.width, px.height};
}

}  // namespace

class EveryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void captionAndBorder_data();
    void captionAndBorder();
    void tableIsSoundAndTheWindowIsIt_data() { everyWindow(); }
    void tableIsSoundAndTheWindowIsIt();
    void resizingMovesNoControl_data() { everyWindow(); }
    void resizingMovesNoControl();
    void closeBoxUnloads_data() { everyWindow(); }
    void closeBoxUnloads();
    void closeButtonHidesAndUnloads_data() { everyWindow(); }
    void closeButtonHidesAndUnloads();
    void captionsFitAndEveryControlHasAName_data() { everyWindow(); }
    void captionsFitAndEveryControlHasAName();

private:
    static void everyWindow();
    // Built by its factory and loaded as the menu loads it, then shown as it is (the window
    // manager's placement on small screens is screen_fit_test's).
    FormWindow *open(WindowId id);

    std::unique_ptr<testing::SuiteFixture> m_suite;
    testing::ModalWatchdog m_watchdog;
};

void EveryWindowTest::init()
{
    m_suite = std::make_unique<testing::SuiteFixture>();
}

void EveryWindowTest::cleanup()
{
    m_suite.reset();
    QVERIFY(m_watchdog.takeSeen().isEmpty());
}

void EveryWindowTest::everyWindow()
{
    QTest::addColumn<WindowId>("id");
    for (WindowId id : kAllWindows)
        QTest::newRow(windowName(id).data()) << id;
}

FormWindow *EveryWindowTest::open(WindowId id)
{
    m_suite->windows().load(id);
    FormWindow *window = m_suite->window(id);
    if (window == nullptr)
        return nullptr;
    window->show();
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void EveryWindowTest::captionAndBorder_data()
{
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("twips");  // the client area; where an outer size is given, that
    QTest::addColumn<bool>("sizable");

    const auto row = [](WindowId id, const char *caption, QSize twips, bool sizable = false) {
        QTest::newRow(windowName(id).data()) << id << QString::fromUtf8(caption) << twips << sizable;
    };
    row(WindowId::Main, "도르벤 종합 계산기 Ver. 0.5 by Quolmet (단솔@베가)", {6255, 3075});
    row(WindowId::Cdamage, "데미지 계산", {6765, 4470});
    row(WindowId::MPenalty, "패널티 계산", {6870, 3975});
    row(WindowId::Absorb, "피흡량 계산", {5895, 3015});
    row(WindowId::Combocalc, "누적 데미지 계산", {12825, 5640});
    row(WindowId::Cselect, "스킬비 계산", {4455, 2295});
    row(WindowId::Skillcalc1, "워리어 스킬 비용 계산", {15900, 12540});
    row(WindowId::Skillcalc2, "블레이더 스킬 비용 계산", {15900, 12585});
    row(WindowId::Skillcalc3, "위저드 스킬 비용 계산", {15945, 12540});
    row(WindowId::Skillcalc4, "포스 아처 스킬 비용 계산", {15900, 12540});
    row(WindowId::Skillcalc5, "포스 실더 스킬 비용 계산", {16080, 12570});
    row(WindowId::Skillcalc6, "포스 블레이더 스킬 비용 계산", {16020, 12540});
    row(WindowId::Cselect2, "스텟 계산", {4470, 2310}, true);
    row(WindowId::Statcalc1, "워리어 스텟 계산", {4815, 4215});
    row(WindowId::Statcalc2, "블레이더 스텟 계산", {4815, 4260});
    row(WindowId::Statcalc3, "위저드 스텟 계산", {4815, 4260}, true);
    row(WindowId::Statcalc4, "포스 아쳐 스텟 계산", {4815, 4215});
    row(WindowId::Statcalc5, "포스 실더 스텟 계산", {4830, 4230});
    row(WindowId::Statcalc6, "포스 블레이더 스텟 계산", {4845, 4215});
    row(WindowId::Honor, "명예등급 계산", {6975, 2430});
    row(WindowId::Txtsm, "글자색 확인", {9255, 2700});
}

void EveryWindowTest::captionAndBorder()
{
    QFETCH(WindowId, id);
    QFETCH(QString, caption);
    QFETCH(QSize, twips);
    QFETCH(bool, sizable);

    m_suite->windows().load(id);
    const FormWindow *window = m_suite->window(id);
    QVERIFY(window != nullptr);
    QCOMPARE(window->objectName(), toQString(windowName(id)));
    QCOMPARE(window->windowTitle(), caption);
    const QSize client(twipsToPixels(twips.width()), twipsToPixels(twips.height()));
    QCOMPARE(window->size(), client);
    QCOMPARE(window->formSize(), client);
    // A top-level window of its own, not a dialog of another; a single border without minimise
    // and maximise buttons that the player cannot resize, or a sizable one with both.
    QCOMPARE(window->windowType(), Qt::Window);
    QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), sizable);
    QCOMPARE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), sizable);
    QCOMPARE(window->minimumSize() == window->maximumSize(), !sizable);
    if (!sizable)
        QCOMPARE(window->maximumSize(), client);
}

void EveryWindowTest::tableIsSoundAndTheWindowIsIt()
{
    QFETCH(WindowId, id);
    const Table shown = tableOf(id);
    const QString problems = testing::tableProblemsText(shown.table);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
    QCOMPARE(toQString(shown.table.name), toQString(windowName(id)));

    m_suite->windows().load(id);
    const FormWindow *window = m_suite->window(id);
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), toQString(shown.table.caption));
    QCOMPARE(window->formSize(),
             QSize(twipsToPixels(shown.table.clientWidth), twipsToPixels(shown.table.clientHeight)));
    // Every control of the table, of its kind, in its frame and place, with its caption, its
    // tick and, for a label, the box it names; and no control the table does not have.
    QStringList named;
    for (const ControlRow &control : shown.table.controls) {
        const QString name = toQString(control.name);
        named << name;
        const QWidget *built = window->findChild<QWidget *>(name);
        QVERIFY2(built != nullptr, qPrintable(name));
        QVERIFY2(built->inherits(classOf(control)),
                 qPrintable(name + QLatin1Char(' ') + built->metaObject()->className()));
        const QString parent = control.parent.empty() ? toQString(windowName(id)) : toQString(control.parent);
        QCOMPARE(built->parentWidget()->objectName(), parent);
        QCOMPARE(built->geometry(), pixels(control.rect));
        if (control.kind == ControlKind::Frame || control.kind == ControlKind::Button
            || control.kind == ControlKind::CheckBox || control.kind == ControlKind::OptionButton)
            QCOMPARE(testing::shownText(built), toQString(control.text));
        if (auto *button = qobject_cast<const QAbstractButton *>(built); button && button->isCheckable())
            QVERIFY2(button->isChecked() == control.checked, qPrintable(name));
        if (auto *label = qobject_cast<const QLabel *>(built); label && !control.buddy.empty()) {
            QVERIFY2(label->buddy() != nullptr, qPrintable(name));
            QCOMPARE(label->buddy()->objectName(), toQString(control.buddy));
        }
    }
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_")))
            QVERIFY2(named.contains(control->objectName()), qPrintable(control->objectName()));
    }
}

void EveryWindowTest::resizingMovesNoControl()
{
    QFETCH(WindowId, id);
    FormWindow *window = open(id);
    QVERIFY(window != nullptr);
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    QList<QRect> before;
    for (const QWidget *control : controls)
        before << control->geometry();
    const QSize loaded = window->size();
    const bool sizable = window->minimumSize() != window->maximumSize();

    // Larger and smaller: a sizable window takes either size, a fixed one keeps its own, and
    // the controls stay where the table put them.
    for (const QSize size : {loaded + QSize(200, 150), loaded - QSize(100, 100)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), sizable ? size : loaded);
        for (qsizetype i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->geometry(), before[i]);
    }
}

void EveryWindowTest::closeBoxUnloads()
{
    QFETCH(WindowId, id);
    QPointer<FormWindow> window = open(id);
    QVERIFY(window != nullptr);

    QVERIFY(window->close());

    QVERIFY(!m_suite->windows().isLoaded(id));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

void EveryWindowTest::closeButtonHidesAndUnloads()
{
    QFETCH(WindowId, id);
    const Table shown = tableOf(id);
    const auto close = std::ranges::find(shown.table.controls, std::string_view("닫기"), &ControlRow::text);
    if (close == shown.table.controls.end())
        QSKIP("no close button");
    QPointer<FormWindow> window = open(id);
    QVERIFY(window != nullptr);

    QTest::mouseClick(window->findChild<QPushButton *>(toQString(close->name)), Qt::LeftButton);

    QVERIFY(window.isNull() || window->isHidden());
    QVERIFY(!m_suite->windows().isLoaded(id));
    QVERIFY(m_suite->messenger.messages.empty());
}

void EveryWindowTest::captionsFitAndEveryControlHasAName()
{
    QFETCH(WindowId, id);
    FormWindow *window = open(id);
    QVERIFY(window != nullptr);

    const QStringList clipped = testing::clippedCaptions(window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    const QStringList unnamed = testing::unnamedControls(window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char(' '))));
    testing::saveSnapshot(window);
}

VANTOR_WINDOW_TEST_MAIN(EveryWindowTest)
#include "every_window_test.moc"
