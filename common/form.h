// Windows described as data: each control's kind, name, place in twips and design-time text.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

enum class ControlKind { Label, TextBox, MultiLineTextBox, Button, Frame };

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// Left, top (relative to the enclosing frame's outer corner or the window), width and height.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ControlSpec {
    ControlKind kind = ControlKind::Label;
    std::string_view name;    // objectName, as the window's players' guides call it: "Text1", "op(0)"
    std::string_view parent;  // the frame it stands in; empty for the window itself
    TwipRect rect;
    std::string_view text;    // caption, or a text box's default text
    std::string_view buddy;   // for a label: the box it names, announced with it by screen readers
    std::optional<Rgb> textColour;
    bool clickable = false;   // a label that reacts to clicks (a link)
};

struct FormSpec {
    std::string_view name;     // the window's name: "main", "cdamage"
    std::string_view caption;  // its title bar
    int clientWidth = 0;       // twips
    int clientHeight = 0;
    bool sizable = false;
    std::span<const ControlSpec> controls;  // creation order, which is also the tab order
};

// A window table made when the window is built, for control arrays that come from data (a
// skill sheet's rows, a row of twelve slots): it keeps the text its entries point into.
class FormTable {
public:
    FormTable(std::string name, std::string caption, int clientWidth, int clientHeight, bool sizable = false);
    FormTable(const FormTable &) = delete;
    FormTable &operator=(const FormTable &) = delete;

    // Keeps a copy of the text for as long as the table lives and returns a view of it.
    std::string_view keep(std::string text);
    // Appends a control; its views must point into static text or into text kept here.
    void add(const ControlSpec &control) { m_controls.push_back(control); }

    FormSpec spec() const;
    std::span<const ControlSpec> controls() const { return m_controls; }

private:
    std::deque<std::string> m_texts;  // a deque never moves what it already holds
    std::string_view m_name;
    std::string_view m_caption;
    int m_clientWidth;
    int m_clientHeight;
    bool m_sizable;
    std::vector<ControlSpec> m_controls;
};

// Every way the table breaks the builder's assumptions: duplicate names, a parent that is not an
// earlier frame, a buddy that names no box, a control that sticks out of its parent. Empty when
// the form is sound.
std::vector<std::string> formProblems(const FormSpec &form);

}  // namespace vantor
