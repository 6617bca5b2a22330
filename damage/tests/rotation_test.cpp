// Checks the rotation calculator: its clock, its result text and line breaks, its order of checks.
#include "common/qt_text.h"
#include "common/tests/core_test_support.h"
#include "damage/damage_tables.h"
#include "damage/rotation.h"
#include "damage/tests/rotation_cases.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <string>

using namespace vantor;

namespace {

// Runs the rotation calculator on boxes retyped by name and compares its whole text, line breaks
// included. A table row carries a list of changes and the expected text; Rotation applies the
// changes to the default inputs, run hands them to simulateRotation, and the outcome is checked as
// a result or as an error. The rows build on one another's rules: slots are cast in turn, the
// window ends the rotation, and checks come in a fixed order. Slots count from 0 in the changes
// but carry their key label in the result, so sk(0) appears as "1번 스킬" and sk(9) as "0번 스킬".
QString lines(const QStringList &shown)
{
    return shown.join(QStringLiteral("\r\n"));
}

// The calculator's inputs as the window first shows them, all slots unticked, with changes
// written by control name: "sk(3)" ticks slot 3, "sk(*)" ticks all twelve, "cool(2)=abc" and
// "Text37=10" retype a box.
class Rotation {
public:
    // Starts from the default slot texts and applies the changes from first to last, so a later
    // one overrides an earlier one: "cool(*)=abc" followed by "cool(0)=2.0" leaves slot 0 good and
    // the others bad. A name that fits no box ends the program through qFatal, as a misspelt
    // change would otherwise test the defaults unnoticed.
    explicit Rotation(const QStringList &changes)
    {
        for (std::size_t i = 0; i < kSkillSlotCount; ++i)
            m_slotTexts[i] = {std::string(kSkillSlots[i].castTime), std::string(kSkillSlots[i].amplification),
                              std::string(kSkillSlots[i].bonusAttack)};
        // The anchors make the whole name match. Group 1 is the control array, group 2 a slot
        // index or the asterisk for all slots.
        static const QRegularExpression slotBox(QStringLiteral("^(sk|cool|enhance|adddam)\\((\\d+|\\*)\\)$"));
        for (const QString &change : changes) {
            const QString name = change.section(QLatin1Char('='), 0, 0);
            // Everything after the first equals sign is the text. "sk(3)" has none and yields an
            // empty text, which ticking ignores; "adddam(*)=" empties the box on purpose.
            const std::string text = change.section(QLatin1Char('='), 1).toStdString();
            if (name == QLatin1String("Text44"))
                m_attack = text;
            else if (name == QLatin1String("Text43"))
                m_itemAmp = text;
            else if (name == QLatin1String("Text37"))
                m_window = text;
            else if (const auto match = slotBox.match(name); match.hasMatch())
                change1(match.captured(1), match.captured(2), text);
            else
                qFatal("no box %s", qPrintable(name));
        }
    }

    // Passes every slot, ticked or not, with its texts as typed, so that leaving out the unticked
    // ones is up to the calculator. The texts come from members and stay alive for the whole call.
    Outcome run() const
    {
        RotationTexts texts{.attack = m_attack, .itemAmp = m_itemAmp, .timeWindow = m_window};
        for (std::size_t i = 0; i < kSkillSlotCount; ++i)
            texts.skillSlots[i] = {m_ticked[i], m_slotTexts[i][0], m_slotTexts[i][1], m_slotTexts[i][2]};
        return simulateRotation(texts);
    }

private:
    // Applies one change to a single slot or, for the asterisk, to all of them. The index has to
    // be below kSkillSlotCount: a higher one matches no slot and changes nothing.
    void change1(const QString &array, const QString &index, const std::string &text)
    {
        for (std::size_t i = 0; i < kSkillSlotCount; ++i) {
            if (index != QLatin1String("*") && index.toUInt() != i)
                continue;
            // A tick can be set but not taken back. For the boxes, the last choice, 2, stands for
            // adddam, which is safe to assume because the pattern in the constructor admits just
            // four array names.
            if (array == QLatin1String("sk"))
                m_ticked[i] = true;
            else
                m_slotTexts[i][array == QLatin1String("cool") ? 0 : array == QLatin1String("enhance") ? 1 : 2] = text;
        }
    }

    std::array<bool, kSkillSlotCount> m_ticked{};
    // The inner order is cast time, amplification, bonus attack; the constructor, run and change1
    // all rely on these positions.
    std::array<std::array<std::string, 3>, kSkillSlotCount> m_slotTexts;
    // With these defaults slot 0 does 900 * (1.85 + 0.55) + 119.20 = 2279.2, shown as 2,279: the
    // item amplification is a percentage added to the skill's own factor.
    std::string m_attack = "900";
    std::string m_itemAmp = "55";
    std::string m_window = "30";
};

// What one cast of each slot does with the default inputs. The comma and space after the last
// entry are part of the result text.
const QString kAllDamages = QStringLiteral(
    "1번 스킬 : 2,279, 2번 스킬 : 2,246, 3번 스킬 : 2,185, 4번 스킬 : 2,172, 5번 스킬 : 2,112, 6번 스킬 : 1,883, "
    "7번 스킬 : 2,156, 8번 스킬 : 2,185, 9번 스킬 : 2,378, 0번 스킬 : 2,315, -번 스킬 : 2,307, =번 스킬 : 1,883, ");
// The same first five entries on their own, for rows where the list breaks after the fifth or has
// just five slots.
const QString kFirstFiveDamages
    = QStringLiteral("1번 스킬 : 2,279, 2번 스킬 : 2,246, 3번 스킬 : 2,185, 4번 스킬 : 2,172, 5번 스킬 : 2,112, ");

}  // namespace

// The _data slots fill the tables and QTest calls result and refused once for each row. Every row
// builds a fresh Rotation, so no ticks or retyped boxes carry over to the next one.
class RotationTest : public QObject {
    Q_OBJECT

private slots:
    void result_data();
    void result();
    void refused_data();
    void refused();
};

void RotationTest::result_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("expected");

    // Thirteen casts: the elapsed time is 28.200000000000003, so a fourteenth, slot 1 with 1.8 s,
    // would end a few units in the last place after 30 s and is not made.
    // clang-format off
    QTest::newRow("defaults, all ticked") << QStringList{"sk(*)"}
        << lines({"- 총 데미지 : 28,379 (초당 : 1,006), 총 소요시간 : 28.2초", "",
                  "- 스킬 사용 횟수 : 총 13회",
                  "1번 스킬 : 2회, 2번 스킬 : 1회, 3번 스킬 : 1회, 4번 스킬 : 1회, 5번 스킬 : 1회, 6번 스킬 : 1회, "
                  "7번 스킬 : 1회, 8번 스킬 : 1회, 9번 스킬 : 1회, 0번 스킬 : 1회, -번 스킬 : 1회, =번 스킬 : 1회, ",
                  "", "- 스킬 별 데미지 : ", kAllDamages});
    // 2 + 2 + 2 + 2 = 8, equal to the window: a cast is left out only if it would end after it. A
    // whole number of seconds keeps its decimal point, "8.초".
    QTest::newRow("a cast ending exactly on the window is made") << QStringList{"sk(0)", "sk(7)", "Text37=8"}
        << lines({"- 총 데미지 : 8,928 (초당 : 1,116), 총 소요시간 : 8.초", "", "- 스킬 사용 횟수 : 총 4회",
                  "1번 스킬 : 2회, 8번 스킬 : 2회, ", "", "- 스킬 별 데미지 : ", "1번 스킬 : 2,279, 8번 스킬 : 2,185, "});
    // After 3 + 1 = 4 s slot 0 is next and would end at 7 s. The rotation stops there, although
    // slot 1 with its 1 s would still end on the window of 5 s.
    QTest::newRow("the first skill that no longer fits ends it")
        << QStringList{"sk(0)", "sk(1)", "cool(0)=3", "cool(1)=1", "Text37=5"}
        << lines({"- 총 데미지 : 4,525 (초당 : 1,131), 총 소요시간 : 4.초", "", "- 스킬 사용 횟수 : 총 2회",
                  "1번 스킬 : 1회, 2번 스킬 : 1회, ", "", "- 스킬 별 데미지 : ", "1번 스킬 : 2,279, 2번 스킬 : 2,246, "});
    // Fewer than ten casts: both lists break after their fifth entry; a slot never cast shows 0
    // casts and a damage of nothing.
    QTest::newRow("five casts, six slots") << QStringList{"sk(0)", "sk(1)", "sk(2)", "sk(3)", "sk(4)", "sk(5)", "Text37=10"}
        << lines({"- 총 데미지 : 10,994 (초당 : 1,195), 총 소요시간 : 9.2초", "", "- 스킬 사용 횟수 : 총 5회",
                  "1번 스킬 : 1회, 2번 스킬 : 1회, 3번 스킬 : 1회, 4번 스킬 : 1회, 5번 스킬 : 1회, ", "6번 스킬 : 0회, ",
                  "", "- 스킬 별 데미지 : ", kFirstFiveDamages, "6번 스킬 : , "});
    // The fifth entry is also the last, so its break leaves an additional empty line after each
    // list. A tenth cast would end at 18.4 s, just past the window of 18.3 s.
    QTest::newRow("nine casts, five slots: each list ends in a break")
        << QStringList{"sk(0)", "sk(1)", "sk(2)", "sk(3)", "sk(4)", "Text37=18.3"}
        << lines({"- 총 데미지 : 19,875 (초당 : 1,197), 총 소요시간 : 16.6초", "", "- 스킬 사용 횟수 : 총 9회",
                  "1번 스킬 : 2회, 2번 스킬 : 2회, 3번 스킬 : 2회, 4번 스킬 : 2회, 5번 스킬 : 1회, ", "", "",
                  "- 스킬 별 데미지 : ", kFirstFiveDamages, ""});
    // The same slots as in the row before, with a window long enough for the tenth cast; from ten
    // casts on the lists are not broken.
    QTest::newRow("ten casts, five slots: no break")
        << QStringList{"sk(0)", "sk(1)", "sk(2)", "sk(3)", "sk(4)", "Text37=20"}
        << lines({"- 총 데미지 : 21,987 (초당 : 1,195), 총 소요시간 : 18.4초", "", "- 스킬 사용 횟수 : 총 10회",
                  "1번 스킬 : 2회, 2번 스킬 : 2회, 3번 스킬 : 2회, 4번 스킬 : 2회, 5번 스킬 : 2회, ", "",
                  "- 스킬 별 데미지 : ", kFirstFiveDamages});
    // Breaks depend on the number of casts, here eight, but are placed by entries: after the fifth
    // and after the tenth slot.
    QTest::newRow("eight casts, ten slots: two breaks in each list")
        << QStringList{"sk(0)", "sk(1)", "sk(2)", "sk(3)", "sk(4)", "sk(5)", "sk(6)", "sk(7)", "sk(8)", "sk(9)", "Text37=17"}
        << lines({"- 총 데미지 : 17,217 (초당 : 1,037), 총 소요시간 : 16.6초", "", "- 스킬 사용 횟수 : 총 8회",
                  "1번 스킬 : 1회, 2번 스킬 : 1회, 3번 스킬 : 1회, 4번 스킬 : 1회, 5번 스킬 : 1회, ",
                  "6번 스킬 : 1회, 7번 스킬 : 1회, 8번 스킬 : 1회, 9번 스킬 : 0회, 0번 스킬 : 0회, ", "", "",
                  "- 스킬 별 데미지 : ", kFirstFiveDamages,
                  "6번 스킬 : 1,883, 7번 스킬 : 2,156, 8번 스킬 : 2,185, 9번 스킬 : , 0번 스킬 : , ", ""});
    // Relies on changes applying in order: all slots are spoilt first, then 0 and 7 get good
    // values again. Slot 3 has a cast time of zero but no tick, so that is not reported either.
    QTest::newRow("unticked slots are never looked at")
        << QStringList{"cool(*)=abc", "enhance(*)=-1", "adddam(*)=", "cool(0)=2.0", "enhance(0)=1.85", "adddam(0)=119.20",
                       "cool(7)=2.0", "enhance(7)=1.75", "adddam(7)=114.70", "cool(3)=0", "sk(0)", "sk(7)", "Text37=8"}
        << lines({"- 총 데미지 : 8,928 (초당 : 1,116), 총 소요시간 : 8.초", "", "- 스킬 사용 횟수 : 총 4회",
                  "1번 스킬 : 2회, 8번 스킬 : 2회, ", "", "- 스킬 별 데미지 : ", "1번 스킬 : 2,279, 8번 스킬 : 2,185, "});
    // Slot 0 fills the window of 2 s. Slot 1's damage of over 1e10 would be too large for a cast,
    // but as it is never cast the calculation goes through.
    QTest::newRow("a skill never cast is never rounded") << QStringList{"sk(0)", "sk(1)", "adddam(1)=1e10", "Text37=2"}
        << lines({"- 총 데미지 : 2,279 (초당 : 1,140), 총 소요시간 : 2.초", "", "- 스킬 사용 횟수 : 총 1회",
                  "1번 스킬 : 1회, 2번 스킬 : 0회, ", "", "- 스킬 별 데미지 : ", "1번 스킬 : 2,279, 2번 스킬 : , "});

    // The longest window admitted, with counts and damages beyond 16 bits.
    QTest::newRow("1,000,000 s with the default skills") << QStringList{"sk(*)", "Text37=1000000"}
        << lines({"- 총 데미지 : 996,175,283 (초당 : 996), 총 소요시간 : 999,998.초", "",
                  "- 스킬 사용 횟수 : 총 458015회",
                  "1번 스킬 : 38168회, 2번 스킬 : 38168회, 3번 스킬 : 38168회, 4번 스킬 : 38168회, 5번 스킬 : 38168회, "
                  "6번 스킬 : 38168회, 7번 스킬 : 38168회, 8번 스킬 : 38168회, 9번 스킬 : 38168회, 0번 스킬 : 38168회, "
                  "-번 스킬 : 38168회, =번 스킬 : 38167회, ",
                  "", "- 스킬 별 데미지 : ", kAllDamages});
    // The total adds up unrounded damages: 500,000 * (48,119.2 + 48,085.9) = 48,102,550,000.
    // Summing the rounded 48,119 and 48,086 would give 48,102,500,000.
    QTest::newRow("damages beyond 16 bits") << QStringList{"sk(0)", "sk(1)", "cool(0)=1", "cool(1)=1", "Text44=20000", "Text37=1,000,000"}
        << lines({"- 총 데미지 : 48,102,550,000 (초당 : 48,103), 총 소요시간 : 1,000,000.초", "",
                  "- 스킬 사용 횟수 : 총 1000000회", "1번 스킬 : 500000회, 2번 스킬 : 500000회, ", "",
                  "- 스킬 별 데미지 : ", "1번 스킬 : 48,119, 2번 스킬 : 48,086, "});
    // Sixteenths add up exactly: ten million casts, the most a rotation may take.
    QTest::newRow("exactly the most casts") << QStringList{"sk(0)", "sk(1)", "cool(*)=0.0625", "enhance(*)=0", "adddam(*)=1",
                                                       "Text44=0", "Text37=625000"}
        << lines({"- 총 데미지 : 10,000,000 (초당 : 16), 총 소요시간 : 625,000.초", "",
                  "- 스킬 사용 횟수 : 총 10000000회", "1번 스킬 : 5000000회, 2번 스킬 : 5000000회, ", "",
                  "- 스킬 별 데미지 : ", "1번 스킬 : 1, 2번 스킬 : 1, "});
    // clang-format on
}

void RotationTest::result()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, expected);

    testing::verifyResult(Rotation(changes).run(), expected);
}

// Most rows break two or more rules at once and expect the message of the earlier check, which
// pins down the order: window limit, ticked slots, base inputs, negative values, zero cast times,
// number of slots, then the rotation itself.
void RotationTest::refused_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("message");

    const QString overdoing = toQString(rotation_cases::kOverdoing);
    const QString castTime = toQString(rotation_cases::kCastTime);
    const QString amplification = toQString(rotation_cases::kAmplification);
    const QString bonusAttack = toQString(rotation_cases::kBonusAttack);
    const QString attack = toQString(rotation_cases::kAttack);
    const QString itemAmp = toQString(rotation_cases::kItemAmp);
    const QString window = toQString(rotation_cases::kWindow);
    const QString negativeWindow = toQString(rotation_cases::kNegativeWindow);
    const QString negativeItemAmp = toQString(rotation_cases::kNegativeItemAmp);
    const QString negativeAttack = toQString(rotation_cases::kNegativeAttack);
    const QString zeroCast = toQString(rotation_cases::kZeroCast);
    const QString noSkill = toQString(rotation_cases::kNoSkill);
    const QString oneSkill = toQString(rotation_cases::kOneSkill);
    const QString nothingFits = toQString(rotation_cases::kNothingFits);
    const QString tooManyCasts = toQString(rotation_cases::kTooManyCasts);
    const QString tooLarge = toQString(rotation_cases::kTooLarge);

    // The window's limit comes before everything else.
    QTest::newRow("window above the limit, other fields bad")
        << QStringList{"sk(*)", "Text37=1000000.5", "cool(0)=abc", "Text44=abc", "Text43=-1"} << overdoing;
    // Too large for a double, yet the answer is the window's own limit and not the general message
    // for large values.
    QTest::newRow("window beyond a double") << QStringList{"Text37=1e400"} << overdoing;

    // Each ticked slot's fields in slot order, cast time, amplification, bonus attack; a negative
    // value gives the message of a text that is no number.
    for (const char *bad : {"abc", "-1", "", "-1e400"}) {
        // clang-format off
        QTest::addRow("cast time \"%s\"", bad) << QStringList{"sk(0)", "sk(1)", QStringLiteral("cool(1)=") + bad} << castTime;
        // The bad box is in slot 1, behind a good slot 0, so the row also shows that checking goes
        // on past the first slot.
        QTest::addRow("amplification \"%s\"", bad)
            << QStringList{"sk(0)", "sk(1)", QStringLiteral("enhance(1)=") + bad} << amplification;
        QTest::addRow("bonus attack \"%s\"", bad)
            << QStringList{"sk(0)", "sk(1)", QStringLiteral("adddam(1)=") + bad} << bonusAttack;
        // clang-format on
    }
    // clang-format off
    QTest::newRow("cast time before amplification") << QStringList{"sk(0)", "sk(1)", "enhance(0)=x", "cool(0)=x"} << castTime;
    // Slot 0's amplification comes before slot 3's cast time: one slot is checked completely
    // before the next.
    QTest::newRow("earlier slot first") << QStringList{"sk(0)", "sk(3)", "cool(3)=x", "enhance(0)=x"} << amplification;
    QTest::newRow("a slot's bonus before the next slot's cast time")
        << QStringList{"sk(0)", "sk(1)", "cool(1)=x", "adddam(0)=x"} << bonusAttack;
    QTest::newRow("slot fields before the base inputs") << QStringList{"sk(0)", "sk(11)", "adddam(11)=x", "Text44=x"} << bonusAttack;

    QTest::newRow("attack") << QStringList{"sk(0)", "sk(1)", "Text44=abc"} << attack;
    QTest::newRow("item amplification") << QStringList{"sk(0)", "sk(1)", "Text43=5%"} << itemAmp;
    QTest::newRow("window") << QStringList{"sk(0)", "sk(1)", "Text37=30s"} << window;
    QTest::newRow("negative window") << QStringList{"sk(0)", "sk(1)", "Text37=-1"} << negativeWindow;
    QTest::newRow("negative item amplification") << QStringList{"sk(0)", "sk(1)", "Text43=-1"} << negativeItemAmp;
    QTest::newRow("negative attack") << QStringList{"sk(0)", "sk(1)", "Text44=-0.5"} << negativeAttack;
    // No slot is ticked here, and still the attack is reported: the base inputs are checked before
    // the ticks are counted.
    QTest::newRow("attack before item amplification") << QStringList{"Text43=x", "Text44=x"} << attack;
    // All three base inputs must be numbers before any is tested for its sign, so the later window
    // wins over the negative attack.
    QTest::newRow("no number before a negative one") << QStringList{"Text44=-1", "Text37=x"} << window;
    QTest::newRow("negative window before negative item amplification")
        << QStringList{"Text43=-1", "Text37=-1", "Text44=-1"} << negativeWindow;
    QTest::newRow("negative item amplification before negative attack")
        << QStringList{"Text44=-1", "Text43=-1"} << negativeItemAmp;

    // A zero cast time is reported only once every field has passed.
    QTest::newRow("zero cast time") << QStringList{"sk(0)", "sk(1)", "cool(1)=0"} << zeroCast;
    QTest::newRow("zero cast time after negative attack") << QStringList{"sk(0)", "sk(1)", "cool(0)=0", "Text44=-1"}
                                                          << negativeAttack;
    QTest::newRow("zero cast time after a later slot's field")
        << QStringList{"sk(0)", "sk(5)", "cool(0)=0", "enhance(5)=x"} << amplification;
    // Commas are dropped, so "0,0" reads as zero. The message shows that zero cast times are
    // looked for before the number of slots.
    QTest::newRow("zero cast time of the only ticked slot") << QStringList{"sk(4)", "cool(4)=0,0"} << zeroCast;
    QTest::newRow("every cast time zero") << QStringList{"sk(*)", "cool(*)=0"} << zeroCast;

    QTest::newRow("no slot ticked") << QStringList{} << noSkill;
    QTest::newRow("no slot ticked, unticked fields bad") << QStringList{"cool(*)=x"} << noSkill;
    QTest::newRow("no slot ticked, attack bad") << QStringList{"Text44=x"} << attack;
    // A single slot is refused even though its inputs are all good; a rotation takes at least two.
    QTest::newRow("one slot ticked") << QStringList{"sk(0)"} << oneSkill;

    // The rotation never skips ahead to a shorter skill that would still fit.
    QTest::newRow("first skill longer than the window") << QStringList{"sk(0)", "sk(1)", "Text37=1.9"} << nothingFits;
    // Zero is not negative, so the window passes its checks and fails only because no cast fits
    // into it.
    QTest::newRow("a window of 0") << QStringList{"sk(0)", "sk(1)", "Text37=0"} << nothingFits;

    // 625000.0625 / 0.0625 = 10,000,001. Sixteenths are exact in a double, so this lies precisely
    // one cast above the limit that the result table accepts.
    QTest::newRow("one cast more than the most")
        << QStringList{"sk(0)", "sk(1)", "cool(*)=0.0625", "Text37=625000.0625"} << tooManyCasts;
    // 1,000,000 s at 1e-9 s a cast would take about 1e15 casts.
    QTest::newRow("far too many casts") << QStringList{"sk(*)", "cool(*)=1e-9", "Text37=1000000"} << tooManyCasts;

    QTest::newRow("attack beyond a double") << QStringList{"sk(0)", "sk(1)", "Text44=1e400"} << tooLarge;
    QTest::newRow("cast time beyond a double") << QStringList{"sk(0)", "sk(1)", "cool(1)=1e400"} << tooLarge;
    // 1e9 * 2.4 is about 2.4e9, above 2,147,483,647, the largest signed 32-bit value.
    QTest::newRow("one cast's damage beyond 32 bits") << QStringList{"sk(0)", "sk(1)", "Text44=1e9"} << tooLarge;
    // One cast does about 1.2e9, which still fits 32 bits. Two casts in 2e-300 s make 2.4e9 /
    // 2e-300 = 1.2e309 per second, beyond a double.
    QTest::newRow("damage per second beyond a double")
        << QStringList{"sk(0)", "sk(1)", "cool(*)=1e-300", "Text44=5e8", "Text37=2e-300"} << tooLarge;
    // clang-format on
}

void RotationTest::refused()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, message);

    testing::verifyError(Rotation(changes).run(), message);
}

// Supplies a main that creates no application object, which these tests do not need. The moc
// output is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_APPLESS_MAIN(RotationTest)
#include "rotation_test.moc"
