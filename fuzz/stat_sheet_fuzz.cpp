// Fuzz target: a stat sheet played by a sequence of box texts and step buttons, one action a
// line, checked after every write and press.
//
//   3              (first line, optional) the class, 1 to 6; 워리어 otherwise
//   Text1=34       the box's whole text replaced at once, as by pasting ("Text1=" empties it)
//   Text1:34       typed key by key (32 keys at most): the first replaces the text, the others
//                  follow it
//   Command17*10   a step button pressed ten times ("Command17" once)
#include "fuzz/fuzz_support.h"
#include "stats/stat_sheet.h"

#include "common/number_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

using namespace vantor;
using vantor::fuzz::check;

namespace {

constexpr std::size_t kMaxActions = 64;
constexpr int kMaxPresses = 16;
constexpr std::size_t kMaxKeys = 32;

// Everything a step may change, to tell whether it changed anything.
struct State {
    SheetTexts texts;
    std::array<double, kDerivedStatCount> accumulators{};
    double level = 0;
    std::array<double, 3> attributes{};
    friend bool operator==(const State &, const State &) = default;
};

class Player {
public:
    explicit Player(CharacterClass c)
        : m_sheet(
            c, [this](std::string_view text) { heard(text); },
            [this](SheetBox box, const std::string &) {
                m_playerText[indexOf(box)] = false;
                m_changed[indexOf(box)] = true;
            })
    {
        m_changed.fill(true);
        checkSettled("loaded");
    }

    void replace(SheetBox box, std::string_view text)
    {
        m_messages = 0;
        m_sheet.setText(box, text);
        // The box shows the player's text unless a rule wrote over it.
        if (m_sheet.text(box) == text)
            m_playerText[indexOf(box)] = true;
        checkSettled("write");
    }

    void type(SheetBox box, std::string_view keys)
    {
        for (std::size_t i = 0, typed = 0; i < keys.size() && typed < kMaxKeys; ++typed) {
            std::size_t length = 1;
            while (i + length < keys.size() && (static_cast<unsigned char>(keys[i + length]) & 0xC0) == 0x80)
                ++length;
            const std::string key(keys.substr(i, length));
            replace(box, i == 0 ? key : m_sheet.text(box) + key);
            i += length;
        }
    }

    void press(const StepButton &button)
    {
        // Every button but level "+" first writes "0" into an empty box, a write whose rule may
        // move anything, as typing 0 would; the step proper comes after it.
        const bool readsBox = !(button.box == SheetBox::Level && button.direction > 0);
        if (readsBox && m_sheet.text(button.box).empty())
            replace(button.box, "0");

        if (button.direction > 0) {
            m_messages = 0;
            m_sheet.step(button.box, button.direction);
            checkSettled(button.name);
            return;
        }
        const State before = state();
        m_messages = 0;
        m_sheet.step(button.box, button.direction);
        checkSettled(button.name);

        const State after = state();
        if (m_messages > 0)
            check(after == before, "a refused \"-\" changes nothing", button.name);
        if (after == before)
            return;
        // It stepped: by one, and nothing it stepped went below zero.
        check(readBox(button.box) >= 0, "\"-\" leaves its box at zero or above", button.name);
        if (button.box == SheetBox::Level) {
            check(after.level == before.level - 1, "level \"-\" takes one level", button.name);
            check(after.level >= 0, "level \"-\" keeps the level at zero or above", button.name);
            for (DerivedStat s : {DerivedStat::Hp, DerivedStat::Mp}) {
                check(after.accumulators[indexOf(s)] >= 0, "level \"-\" keeps HP and MP at zero or above", button.name);
                check(readBox(boxOf(s)) >= 0, "level \"-\" leaves HP and MP boxes at zero or above", button.name);
            }
        } else if (isAttributeBox(button.box)) {
            const std::size_t a = indexOf(attributeOf(button.box));
            check(after.attributes[a] == before.attributes[a] - 1, "attribute \"-\" takes one point", button.name);
            check(after.attributes[a] >= 0, "attribute \"-\" keeps the attribute at zero or above", button.name);
        } else {
            check(after.accumulators[indexOf(derivedStatOf(button.box))] >= 0, "\"-\" keeps its stat at zero or above",
                  button.name);
        }
    }

private:
    void heard(std::string_view text)
    {
        ++m_messages;
        bool own = false;
        for (std::size_t i = 0; i < kSheetBoxCount; ++i)
            own = own || text == belowZeroMessage(static_cast<SheetBox>(i));
        check(own, "only the sheet's own messages", text);
    }

    double readBox(SheetBox box) const
    {
        const Checked<double> value = toNumber(m_sheet.text(box));
        check(value.ok(), "a stepped box reads", m_sheet.text(box));
        return *value;
    }

    State state() const
    {
        State s{m_sheet.texts(), {}, m_sheet.recordedLevel(), {}};
        for (std::size_t i = 0; i < kDerivedStatCount; ++i)
            s.accumulators[i] = m_sheet.accumulator(static_cast<DerivedStat>(i));
        for (Attribute a : kAllAttributes)
            s.attributes[indexOf(a)] = m_sheet.recordedValue(a);
        return s;
    }

    // Between two events: no suppression raised, at most one message, every value finite, and
    // every text the sheet wrote itself (of the boxes changed since the last check) a number it
    // reads back.
    void checkSettled(std::string_view after)
    {
        check(!m_sheet.anySuppressionRaised(), "no suppression left raised", after);
        check(m_messages <= 1, "at most one message an event", after);
        check(std::isfinite(m_sheet.recordedLevel()), "finite level", after);
        for (std::size_t i = 0; i < kDerivedStatCount; ++i)
            check(std::isfinite(m_sheet.accumulator(static_cast<DerivedStat>(i))), "finite stats", after);
        for (Attribute a : kAllAttributes)
            check(std::isfinite(m_sheet.recordedValue(a)), "finite attributes", after);
        for (std::size_t i = 0; i < kSheetBoxCount; ++i) {
            if (!std::exchange(m_changed[i], false) || m_playerText[i])
                continue;
            const std::string &text = m_sheet.texts()[i];
            check(!fuzz::showsNonFinite(text), "no box shows inf or nan", text);
            check(toNumber(text).ok(), "the sheet's own texts read back", text);
        }
    }

    StatSheet m_sheet;
    std::array<bool, kSheetBoxCount> m_playerText{};
    std::array<bool, kSheetBoxCount> m_changed{};
    int m_messages = 0;
};

const SheetBox *boxNamed(std::string_view name)
{
    static const auto boxes = [] {
        std::array<SheetBox, kSheetBoxCount> all{};
        for (std::size_t i = 0; i < kSheetBoxCount; ++i)
            all[i] = static_cast<SheetBox>(i);
        return all;
    }();
    const auto found = std::ranges::find_if(boxes, [&](SheetBox b) { return boxName(b) == name; });
    return found == boxes.end() ? nullptr : &*found;
}

const StepButton *buttonNamed(std::string_view name)
{
    const auto found = std::ranges::find_if(kStepButtons, [&](const StepButton &b) { return b.name == name; });
    return found == kStepButtons.end() ? nullptr : &*found;
}

void perform(Player &player, std::string_view action)
{
    const std::size_t mark = action.find_first_of("=:");
    if (mark != std::string_view::npos) {
        if (const SheetBox *box = boxNamed(action.substr(0, mark))) {
            if (action[mark] == '=')
                player.replace(*box, action.substr(mark + 1));
            else
                player.type(*box, action.substr(mark + 1));
        }
        return;
    }
    const std::size_t star = action.find('*');
    const StepButton *button = buttonNamed(action.substr(0, star));
    if (!button)
        return;
    int times = 1;
    if (star != std::string_view::npos) {
        times = 0;
        for (char c : action.substr(star + 1)) {
            if (c < '0' || c > '9' || times >= kMaxPresses)
                break;
            times = times * 10 + (c - '0');
        }
        times = std::min(times, kMaxPresses);
    }
    for (int i = 0; i < times; ++i)
        player.press(*button);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string_view> actions = fuzz::lines(fuzz::asText(data, size), kMaxActions);
    CharacterClass c = CharacterClass::Warrior;
    if (!actions.empty() && actions.front().size() == 1 && actions.front()[0] >= '1' && actions.front()[0] <= '6') {
        c = static_cast<CharacterClass>(actions.front()[0] - '0');
        actions.erase(actions.begin());
    }
    Player player(c);
    for (std::string_view action : actions)
        perform(player, action);
    return 0;
}
