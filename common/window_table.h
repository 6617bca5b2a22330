// Windows described as data: each control's kind, name, place in twips and design-time text.
#pragma once

#include "common/geometry.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

enum class ControlKind {
    Label,
    TextBox,           // one line
    MultiLineTextBox,  // a result box: lines the player may also edit
    Button,            // a command button with a caption
    PictureButton,     // a command button showing only a small drawn picture
    Frame,             // a frame with a caption (or none) that holds other controls
    CheckBox,
    OptionButton,  // one of a group: the option buttons of one frame (or window) exclude each other
    ComboBox,      // an editable drop-down list, filled by code; typed text is never added to it
};

// The small pictures of picture buttons, drawn by the program.
enum class Picture {
    None,
    TickedBox,  // a ticked check box, 18 × 18 pixels
    EmptyBox,   // an empty check box, 19 × 19 pixels
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

struct ControlRow {
    ControlKind kind = ControlKind::Label;
    std::string_view name;    // objectName, as the window's players' guides call it: "Text1", "op(0)"
    std::string_view parent;  // the frame it stands in; empty for the window itself
    TwipRect rect;
    std::string_view text;   // caption, or a text box's default text
    std::string_view buddy;  // for a label: the box it names, announced with it by screen readers
    std::optional<Rgb> textColour;
    std::optional<Rgb> backColour;    // a text box's background
    bool clickable = false;           // a label that reacts to clicks (a link)
    bool bold = false;                // a bold font from the start
    int maxLength = 0;                // a text box's longest text in characters; 0 for no limit
    bool verticalScrollBar = false;   // a multi-line box with a vertical scroll bar
    bool wordWrap = false;            // a check box whose caption wraps inside its taller box
    bool checked = false;             // a check box ticked, or the option button selected, at start
    Picture picture = Picture::None;  // for a picture button
    // What a screen reader announces for a control without a caption or a label that names it:
    // a result box, a picture button. Others take their caption or their label's text.
    std::string_view accessibleName;
};

struct WindowTable {
    std::string_view name;     // the window's name: "main", "cdamage"
    std::string_view caption;  // its title bar
    int clientWidth = 0;       // twips
    int clientHeight = 0;
    bool sizable = false;
    std::span<const ControlRow> controls;  // creation order, which is also the tab order
};

// A window table made when the window is built, for control arrays that come from data (a
// skill sheet's rows, a row of twelve slots): it keeps the text its entries point into.
class GeneratedTable {
public:
    GeneratedTable(std::string name, std::string caption, int clientWidth, int clientHeight, bool sizable = false);
    GeneratedTable(const GeneratedTable &) = delete;
    GeneratedTable &operator=(const GeneratedTable &) = delete;

    // Keeps a copy of the text for as long as the table lives and returns a view of it.
    std::string_view keep(std::string text);
    // Appends a control; its views must point into static text or into text kept here.
    void add(const ControlRow &control) { m_controls.push_back(control); }

    WindowTable table() const;

private:
    std::deque<std::string> m_texts;  // a deque never moves what it already holds
    std::string_view m_name;
    std::string_view m_caption;
    int m_clientWidth;
    int m_clientHeight;
    bool m_sizable;
    std::vector<ControlRow> m_controls;
};

// A window's table for as long as this lives: a constant one, or one generated as the window is
// built, with the text it keeps.
class HeldTable {
public:
    // Implicit, so that either kind is simply returned as a held table.
    HeldTable(const WindowTable &constant) : m_table(constant) {}
    HeldTable(std::unique_ptr<GeneratedTable> generated)
        : m_generated(std::move(generated)), m_table(m_generated->table())
    {
    }

    const WindowTable &table() const { return m_table; }

private:
    std::unique_ptr<GeneratedTable> m_generated;
    WindowTable m_table;
};

// Every way the table breaks the builder's assumptions: duplicate names, a parent that is not an
// earlier frame, a buddy that names no box, a control that sticks out of its parent. Empty when
// the table is sound.
std::vector<std::string> tableProblems(const WindowTable &table);

}  // namespace vantor
