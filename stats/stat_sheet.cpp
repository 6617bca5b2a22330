// The stat sheet's rules. They nest: a rule writes other boxes, whose rules run inside that
// write, and each rule ends by rewriting its own box, which runs nothing when the text stays.
#include "stats/stat_sheet.h"

#include "common/number_rules.h"

#include <cassert>
#include <cmath>

namespace vantor {

namespace {

constexpr std::array<std::string_view, kSheetBoxCount> kBoxNames = {
    "lvl", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10",
};

// lvl, 힘, 지능, 민첩, 공격력, 마법공격력, 방어력, 공격률, 방어율, HP, MP at level 1.
constexpr std::array<std::array<std::string_view, kSheetBoxCount>, 6> kDesignTexts = {{
    {"1", "24", "3", "8", "11", "5", "4", "24", "13", "50", "20"},   // 워리어
    {"1", "16", "3", "16", "11", "5", "4", "65", "38", "50", "20"},  // 블레이더
    {"1", "3", "26", "6", "4", "10", "4", "22", "16", "40", "30"},   // 위저드
    {"1", "6", "17", "12", "4", "8", "3", "32", "15", "40", "30"},   // 포스 아처
    {"1", "15", "11", "9", "10", "7", "8", "27", "14", "45", "25"},  // 포스 실더
    {"1", "12", "12", "11", "9", "7", "5", "28", "14", "45", "25"},  // 포스 블레이더
}};

// clang-format off
constexpr std::array<std::string_view, kSheetBoxCount> kBelowZeroMessages = {
    "레벨이 음수로 설정될수 없습니다.",
    "힘은 음수로 설정될수 없습니다.",
    "지능은 음수로 설정될수 없습니다.",
    "민첩은 음수로 설정될수 없습니다.",
    "공격력이 음수로 설정될수 없습니다.",
    "마법공격력이 음수로 설정될수 없습니다.",
    "방어력이 음수로 설정될수 없습니다.",
    "공격률이 음수로 설정될수 없습니다.",
    "방어율이 음수로 설정될수 없습니다.",
    "HP가 음수로 설정될수 없습니다.",
    "MP가 음수로 설정될수 없습니다.",
};
// clang-format on

// The value a rule or a button works with. Empty text, text that is no number (a lone "-", a
// half-typed "1e", letters: typing in progress) and a number beyond the range of a double give
// none, and whatever reads them then leaves the sheet as it is.
std::optional<double> readValue(const std::string &text)
{
    const Checked<double> value = toNumber(text);
    return value ? std::optional<double>(*value) : std::nullopt;
}

// What the sheet writes for a value: its whole part toward minus infinity.
std::string boxText(double value)
{
    assert(std::isfinite(value));
    return *numberToText(floorNumber(value));
}

// Whether a whole number's box text reads back as that very number. Every level and attribute
// a player reaches by play does; from 10^15 on most do not, as the box shows 15 significant
// digits, and a rule that read such a text back would move the stats by several steps at once.
// The sheet takes no such level or attribute, as it takes no number beyond the range of a double.
bool boxShowsExactly(double value)
{
    const Checked<double> back = toNumber(boxText(value));
    return back && *back == value;
}

// A level or attribute box above the value the sheet recorded holds a number its rule ignored;
// every other text leaves the box at or below the record (an attribute typed below zero stays
// in its box, refused). A "-" guard reads the box but the step moves the record, so from such
// a box "-" does nothing, as on a text that is no number, rather than step a record the guard
// never looked at below zero.
bool holdsIgnoredValue(double boxValue, double recorded)
{
    return boxValue > recorded;
}

}  // namespace

std::string_view boxName(SheetBox b)
{
    return kBoxNames[indexOf(b)];
}

SheetTexts designTexts(CharacterClass c)
{
    SheetTexts texts;
    for (std::size_t i = 0; i < kSheetBoxCount; ++i)
        texts[i] = kDesignTexts[indexOf(c)][i];
    return texts;
}

std::string_view belowZeroMessage(SheetBox b)
{
    return kBelowZeroMessages[indexOf(b)];
}

const std::array<StepButton, 22> kStepButtons = {{
    {"Command1", SheetBox::Level, +1},         {"Command2", SheetBox::Level, -1},
    {"Command3", SheetBox::Attack, +1},        {"Command4", SheetBox::Attack, -1},
    {"Command5", SheetBox::MagicAttack, +1},   {"Command6", SheetBox::MagicAttack, -1},
    {"Command7", SheetBox::Defence, +1},       {"Command8", SheetBox::Defence, -1},
    {"Command9", SheetBox::AttackRate, +1},    {"Command10", SheetBox::AttackRate, -1},
    {"Command11", SheetBox::DefenceRate, +1},  {"Command12", SheetBox::DefenceRate, -1},
    {"Command13", SheetBox::Hp, +1},           {"Command14", SheetBox::Hp, -1},
    {"Command15", SheetBox::Mp, +1},           {"Command16", SheetBox::Mp, -1},
    {"Command17", SheetBox::Strength, +1},     {"Command18", SheetBox::Strength, -1},
    {"Command19", SheetBox::Intelligence, +1}, {"Command20", SheetBox::Intelligence, -1},
    {"Command21", SheetBox::Dexterity, +1},    {"Command22", SheetBox::Dexterity, -1},
}};

StatSheet::StatSheet(CharacterClass c, MessageSink messages, TextListener listener)
    : m_class(c), m_growth(growthFor(c)), m_messages(std::move(messages)), m_listener(std::move(listener)),
      m_texts(designTexts(c))
{
    m_recordedLevel = *toNumber(text(SheetBox::Level));
    for (std::size_t i = 0; i < kDerivedStatCount; ++i)
        m_accumulators[i] = *toNumber(text(boxOf(static_cast<DerivedStat>(i))));
    for (Attribute a : kAllAttributes)
        m_recordedAttributes[indexOf(a)] = *toNumber(text(boxOf(a)));
}

bool StatSheet::anySuppressionRaised() const
{
    for (bool raised : m_derivedSuppressed) {
        if (raised)
            return true;
    }
    return m_attributeSuppressed;
}

void StatSheet::setText(SheetBox b, std::string_view text)
{
    std::string &held = m_texts[indexOf(b)];
    if (held == text)
        return;
    held = text;
    if (m_listener)
        m_listener(b, held);
    runRule(b);
}

void StatSheet::suppressedWrite(SheetBox b, const std::string &text)
{
    // The flag comes down as soon as the write returns, so a write that changed nothing (and
    // ran no rule) leaves nothing behind to swallow the player's next edit of that box.
    bool &flag = isAttributeBox(b) ? m_attributeSuppressed : m_derivedSuppressed[indexOf(derivedStatOf(b))];
    assert(isAttributeBox(b) || isDerivedBox(b));
    flag = true;
    setText(b, text);
    flag = false;
}

void StatSheet::runRule(SheetBox b)
{
    if (b == SheetBox::Level)
        applyLevelEdit();
    else if (isAttributeBox(b))
        applyAttributeEdit(attributeOf(b));
    else
        applyDerivedEdit(derivedStatOf(b));
}

void StatSheet::applyLevelEdit()
{
    const std::optional<double> typed = readValue(text(SheetBox::Level));
    if (!typed)
        return;
    const double v = floorNumber(*typed);
    if (!boxShowsExactly(v))
        return;
    const double d = m_recordedLevel - v;
    double &hp = m_accumulators[indexOf(DerivedStat::Hp)];
    double &mp = m_accumulators[indexOf(DerivedStat::Mp)];
    if (d != 0) {
        const double k = std::abs(d);
        const double hpStep = m_growth.hpPerLevel * k;
        const double mpStep = m_growth.mpPerLevel * k;
        // A level rise adds each level's HP and MP, a fall takes them away.
        const double newHp = d < 0 ? hp + hpStep : hp - hpStep;
        const double newMp = d < 0 ? mp + mpStep : mp - mpStep;
        // A level so far off that HP or MP would leave the range of a double is ignored like
        // a number beyond that range.
        if (!std::isfinite(newHp) || !std::isfinite(newMp))
            return;
        m_recordedLevel = v;
        hp = newHp;
        mp = newMp;
    }
    // A typed fraction becomes its whole part here; the rule runs again on that text inside
    // this write, finds no difference and changes nothing.
    setText(SheetBox::Level, boxText(m_recordedLevel));
    suppressedWrite(SheetBox::Hp, boxText(hp));
    suppressedWrite(SheetBox::Mp, boxText(mp));
}

void StatSheet::applyAttributeEdit(Attribute a)
{
    const SheetBox box = boxOf(a);
    const std::optional<double> typed = readValue(text(box));
    if (!typed)
        return;
    // Checked before the suppression: a negative text is refused even when the sheet wrote it.
    if (*typed < 0) {
        message(box);
        return;
    }
    if (m_attributeSuppressed)
        return;

    const double v = floorNumber(*typed);
    if (!boxShowsExactly(v))
        return;
    double &recorded = m_recordedAttributes[indexOf(a)];
    const double d = recorded - v;
    const double k = std::abs(d);
    // Every step first, then the accumulators.
    std::array<double, kCombatStatCount> moved{};
    for (DerivedStat s : kCombatStats) {
        if (const std::optional<double> c = m_growth.coefficientOf(a, s)) {
            const double step = *c * k;
            const double now = m_accumulators[indexOf(s)];
            moved[indexOf(s)] = d < 0 ? now + step : now - step;
            if (d != 0 && !std::isfinite(moved[indexOf(s)]))
                return;  // beyond the range of a double: ignored, as a number that large is
        }
    }
    if (d != 0) {
        recorded = v;
        for (DerivedStat s : kCombatStats) {
            if (m_growth.coefficientOf(a, s))
                m_accumulators[indexOf(s)] = moved[indexOf(s)];
        }
    }
    // A present pair's box is rewritten even when nothing moved it; an absent one is left alone.
    for (DerivedStat s : kCombatStats) {
        if (m_growth.coefficientOf(a, s))
            suppressedWrite(boxOf(s), boxText(m_accumulators[indexOf(s)]));
    }
    setText(box, boxText(recorded));
}

void StatSheet::applyDerivedEdit(DerivedStat s)
{
    const std::optional<double> typed = readValue(text(boxOf(s)));
    if (!typed)
        return;
    if (m_derivedSuppressed[indexOf(s)])
        return;
    // Taken as typed, fraction and sign included: the box shows the whole part only once a
    // rule rewrites it.
    m_accumulators[indexOf(s)] = *typed;
}

void StatSheet::fillEmpty(SheetBox b)
{
    if (text(b).empty())
        setText(b, "0");
}

void StatSheet::message(SheetBox b)
{
    if (m_messages)
        m_messages(belowZeroMessage(b));
}

void StatSheet::stepDerived(DerivedStat s, int direction)
{
    const SheetBox box = boxOf(s);
    fillEmpty(box);
    const std::optional<double> x = readValue(text(box));
    if (!x)
        return;
    if (direction < 0 && *x < 1) {
        message(box);
        return;
    }
    // From the box's text, not the accumulator: 11.8 shown as 11 becomes 12. The write's rule
    // sets the accumulator to that whole number.
    setText(box, *numberToText(floorNumber(*x) + direction));
}

void StatSheet::stepLevel(int direction)
{
    // Only "-" reads the boxes; "+" goes on from the recorded level whatever lvl shows.
    if (direction < 0) {
        fillEmpty(SheetBox::Level);
        const std::optional<double> level = readValue(text(SheetBox::Level));
        if (!level || holdsIgnoredValue(floorNumber(*level), m_recordedLevel))
            return;
        if (floorNumber(*level) - 1 < 0) {
            message(SheetBox::Level);
            return;
        }
        // HP and MP must be able to lose a level's worth; a box without a number cannot.
        for (auto [box, perLevel] :
             {std::pair{SheetBox::Hp, m_growth.hpPerLevel}, std::pair{SheetBox::Mp, m_growth.mpPerLevel}}) {
            const std::optional<double> value = readValue(text(box));
            if (!value || floorNumber(*value) - perLevel < 0) {
                message(box);
                return;
            }
        }
    }
    if (!boxShowsExactly(m_recordedLevel + direction))
        return;
    double &hp = m_accumulators[indexOf(DerivedStat::Hp)];
    double &mp = m_accumulators[indexOf(DerivedStat::Mp)];
    hp += direction * m_growth.hpPerLevel;
    mp += direction * m_growth.mpPerLevel;
    m_recordedLevel += direction;
    // The level rule that this write runs finds no difference and only rewrites HP and MP.
    setText(SheetBox::Level, boxText(m_recordedLevel));
    suppressedWrite(SheetBox::Hp, boxText(hp));
    suppressedWrite(SheetBox::Mp, boxText(mp));
}

void StatSheet::stepAttribute(Attribute a, int direction)
{
    const SheetBox box = boxOf(a);
    fillEmpty(box);
    const std::optional<double> x = readValue(text(box));
    if (!x)
        return;
    const double v = floorNumber(*x);
    if (direction < 0 && holdsIgnoredValue(v, m_recordedAttributes[indexOf(a)]))
        return;
    if (direction < 0 && v - 1 < 0) {
        message(box);
        return;
    }
    if (!boxShowsExactly(v + direction))
        return;
    // One point's worth, the amount the attribute rule moves for a difference of one.
    for (DerivedStat s : kCombatStats) {
        if (const std::optional<double> c = m_growth.coefficientOf(a, s))
            m_accumulators[indexOf(s)] += direction * *c;
    }
    m_recordedAttributes[indexOf(a)] += direction;
    // Its rule makes its empty and negativity checks and stops at the suppression.
    suppressedWrite(box, *numberToText(v + direction));
    for (DerivedStat s : kCombatStats) {
        if (m_growth.coefficientOf(a, s))
            suppressedWrite(boxOf(s), boxText(m_accumulators[indexOf(s)]));
    }
}

void StatSheet::step(SheetBox b, int direction)
{
    if (b == SheetBox::Level)
        stepLevel(direction);
    else if (isAttributeBox(b))
        stepAttribute(attributeOf(b), direction);
    else
        stepDerived(derivedStatOf(b), direction);
}

}  // namespace vantor
