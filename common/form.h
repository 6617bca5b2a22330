// Windows described as data: each control's kind, name, place in twips and design-time text.
#pragma once

#include <cstdint>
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

// Every way the table breaks the builder's assumptions: duplicate names, a parent that is not an
// earlier frame, a buddy that names no box, a control that sticks out of its parent. Empty when
// the form is sound.
std::vector<std::string> formProblems(const FormSpec &form);

}  // namespace vantor
