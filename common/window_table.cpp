// Consistency checks for the window tables, so a typo in a twip value fails a test, not a player.
#include "common/window_table.h"

#include <algorithm>

namespace vantor {

namespace {

// Gives the first row of that name, or null where there is none. The pointer leads into the
// table's own rows, so it lasts no longer than they do.
const ControlRow *findControl(const WindowTable &table, std::string_view name)
{
    const auto found = std::ranges::find(table.controls, name, &ControlRow::name);
    return found == table.controls.end() ? nullptr : &*found;
}

// The rectangle is relative to its parent's corner, and touching the far edge is allowed: left 10
// and width 90 fit a width of 100, width 91 does not. An empty rectangle never fits.
bool fits(const TwipRect &rect, int width, int height)
{
    return rect.left >= 0 && rect.top >= 0 && rect.width > 0 && rect.height > 0 && rect.left + rect.width <= width
        && rect.top + rect.height <= height;
}

// The link runs from the label to the control it names, so the control's own row cannot tell and
// the labels have to be searched.
bool namedByALabel(const WindowTable &table, std::string_view name)
{
    return std::ranges::any_of(table.controls, [name](const ControlRow &control) {
        return control.kind == ControlKind::Label && control.buddy == name;
    });
}

// Every control a screen reader reaches must have a name: its caption, the label that names it,
// or an accessible name of its own.
template <typename Report>
void reportUnnamed(const WindowTable &table, const ControlRow &control, Report &report)
{
    const bool ownName = !control.accessibleName.empty();
    // True when exactly one of the two holds, which catches both a picture on another kind of
    // control and a picture button without one.
    if ((control.picture != Picture::None) != (control.kind == ControlKind::PictureButton))
        report(control, "a picture belongs to a picture button, and a picture button needs one");
    // The kinds differ in what may stand in for an accessible name: a caption for buttons, nothing
    // for a picture button, a label for input controls, whose own text does not count.
    switch (control.kind) {
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        if (control.text.empty() && !ownName)
            report(control, "has no name for screen readers");
        break;
    case ControlKind::PictureButton:
        if (!ownName)
            report(control, "has no name for screen readers");
        break;
    case ControlKind::TextBox:
    case ControlKind::MultiLineTextBox:
    case ControlKind::ComboBox:
        if (!ownName && !namedByALabel(table, control.name))
            report(control, "has no name for screen readers");
        break;
    case ControlKind::Label:
    case ControlKind::Frame:
        break;
    }
}

}  // namespace

GeneratedTable::GeneratedTable(std::string name, std::string caption, int clientWidth, int clientHeight, bool sizable)
    : m_clientWidth(clientWidth), m_clientHeight(clientHeight), m_sizable(sizable)
{
    m_name = keep(std::move(name));
    m_caption = keep(std::move(caption));
}

// The returned view points at the stored string, and a short string keeps its characters inside
// the string object, so m_texts must not move its elements as it grows.
std::string_view GeneratedTable::keep(std::string text)
{
    return m_texts.emplace_back(std::move(text));
}

// The result borrows the texts and rows held here, so it must not outlive this object.
WindowTable GeneratedTable::table() const
{
    return WindowTable{.name = m_name,
                       .caption = m_caption,
                       .clientWidth = m_clientWidth,
                       .clientHeight = m_clientHeight,
                       .sizable = m_sizable,
                       .controls = m_controls};
}

// Gathers every problem instead of stopping at the first; an empty result means the table passed.
std::vector<std::string> tableProblems(const WindowTable &table)
{
    std::vector<std::string> problems;
    auto report = [&](const ControlRow &control, std::string_view what) {
        problems.push_back(std::string(table.name) + "." + std::string(control.name) + ": " + std::string(what));
    };
    for (std::size_t i = 0; i < table.controls.size(); ++i) {
        const ControlRow &control = table.controls[i];
        // Looking only at earlier rows reports a repeat at its later places: three rows of one
        // name give two problems.
        const auto earlier = table.controls.first(i);
        if (std::ranges::find(earlier, control.name, &ControlRow::name) != earlier.end())
            report(control, "duplicate name");

        int width = table.clientWidth;
        int height = table.clientHeight;
        if (!control.parent.empty()) {
            // Searching the earlier rows alone also rules out a control that is its own parent,
            // and parents that form a circle.
            const auto parent = std::ranges::find(earlier, control.parent, &ControlRow::name);
            if (parent == earlier.end() || parent->kind != ControlKind::Frame) {
                report(control, "parent is not an earlier frame");
                // Without a valid parent there is no size to measure against; the row's name and
                // buddy checks are skipped too.
                continue;
            }
            width = parent->rect.width;
            height = parent->rect.height;
        }
        if (!fits(control.rect, width, height))
            report(control, "does not lie inside its parent");

        reportUnnamed(table, control, report);

        if (!control.buddy.empty()) {
            // The whole table is searched, since a label may come before the control it names.
            const ControlRow *buddy = findControl(table, control.buddy);
            if (control.kind != ControlKind::Label)
                report(control, "only labels have buddies");
            else if (buddy == nullptr || buddy->kind == ControlKind::Label || buddy->kind == ControlKind::Frame)
                report(control, "buddy is not an input control");
        }
    }
    return problems;
}

}  // namespace vantor
