// A stat sheet without its window: the eleven box texts, what the sheet remembers behind them,
// and the rules that run when a text changes or a step button is pressed.
#pragma once

#include "stats/class_growth.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace vantor {

// The eleven boxes, in the order of their names: lvl, then Text1 to Text10.
enum class SheetBox {
    Level,         // lvl
    Strength,      // Text1
    Intelligence,  // Text2
    Dexterity,     // Text3
    Attack,        // Text4
    MagicAttack,   // Text5
    Defence,       // Text6
    AttackRate,    // Text7
    DefenceRate,   // Text8
    Hp,            // Text9
    Mp,            // Text10
};
inline constexpr std::size_t kSheetBoxCount = 11;

constexpr std::size_t indexOf(SheetBox b)
{
    return static_cast<std::size_t>(b);
}
constexpr SheetBox boxOf(Attribute a)
{
    return static_cast<SheetBox>(indexOf(SheetBox::Strength) + indexOf(a));
}
constexpr SheetBox boxOf(DerivedStat s)
{
    return static_cast<SheetBox>(indexOf(SheetBox::Attack) + indexOf(s));
}
constexpr bool isAttributeBox(SheetBox b)
{
    return b >= SheetBox::Strength && b <= SheetBox::Dexterity;
}
constexpr bool isDerivedBox(SheetBox b)
{
    return b >= SheetBox::Attack;
}
constexpr Attribute attributeOf(SheetBox b)
{
    return static_cast<Attribute>(indexOf(b) - indexOf(SheetBox::Strength));
}
constexpr DerivedStat derivedStatOf(SheetBox b)
{
    return static_cast<DerivedStat>(indexOf(b) - indexOf(SheetBox::Attack));
}

// The box's control name: "lvl", "Text1" … "Text10".
std::string_view boxName(SheetBox b);

// What each box holds when the class's sheet opens: the character at level 1.
using SheetTexts = std::array<std::string, kSheetBoxCount>;
SheetTexts designTexts(CharacterClass c);

// The message that refuses a value below zero in the box: a negative attribute typed or
// stepped, or a "-" step that would go below zero.
std::string_view belowZeroMessage(SheetBox b);

// A "+" or "-" button of the sheet and the box it steps.
struct StepButton {
    std::string_view name;  // "Command1" … "Command22"
    SheetBox box;
    int direction;  // +1 or −1
};
extern const std::array<StepButton, 22> kStepButtons;

class StatSheet {
public:
    // A box's text has changed (reported before that box's rule runs on it).
    using TextListener = std::function<void(SheetBox box, const std::string &text)>;
    // An error message to show now: the rule waits until it has been closed.
    using MessageSink = std::function<void(std::string_view text)>;

    // The sheet as its window loads: the class's design texts, and every accumulator and
    // recorded value read from them.
    StatSheet(CharacterClass c, MessageSink messages, TextListener listener = {});

    CharacterClass characterClass() const { return m_class; }
    const std::string &text(SheetBox b) const { return m_texts[indexOf(b)]; }
    const SheetTexts &texts() const { return m_texts; }

    // A plain write, the player's typing included: when the text differs from the box's, the
    // box takes it and its rule runs on it before this returns; the same text runs nothing.
    void setText(SheetBox b, std::string_view text);

    // The step buttons, direction +1 for "+" and −1 for "-".
    void stepLevel(int direction);
    void stepDerived(DerivedStat s, int direction);
    void stepAttribute(Attribute a, int direction);
    // The step of whichever kind the box has.
    void step(SheetBox b, int direction);

    double accumulator(DerivedStat s) const { return m_accumulators[indexOf(s)]; }
    double recordedLevel() const { return m_recordedLevel; }
    double recordedValue(Attribute a) const { return m_recordedAttributes[indexOf(a)]; }
    // Only ever true while the sheet writes one of its own boxes.
    bool anySuppressionRaised() const;

private:
    void suppressedWrite(SheetBox b, const std::string &text);
    void runRule(SheetBox b);
    void applyLevelEdit();
    void applyAttributeEdit(Attribute a);
    void applyDerivedEdit(DerivedStat s);
    // Writes a box that holds no text with "0", as a step button does before it reads it.
    void fillEmpty(SheetBox b);
    void message(SheetBox b);

    CharacterClass m_class;
    const ClassGrowth &m_growth;
    MessageSink m_messages;
    TextListener m_listener;
    SheetTexts m_texts;
    std::array<double, kDerivedStatCount> m_accumulators{};
    double m_recordedLevel = 0;
    std::array<double, 3> m_recordedAttributes{};
    std::array<bool, kDerivedStatCount> m_derivedSuppressed{};
    bool m_attributeSuppressed = false;
};

}  // namespace vantor
