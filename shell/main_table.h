// The main menu: its window table, what each menu button closes and opens, and its texts.
#pragma once

#include "common/window_id.h"
#include "common/window_table.h"

#include <span>
#include <string_view>

namespace vantor {

extern const WindowTable kMainTable;

// A tool button first unloads its list, its own target among it, so the tool opens afresh.
struct MenuEntry {
    std::string_view button;
    std::span<const WindowId> unloadFirst;
    WindowId target;
};
extern const std::span<const MenuEntry> kMenuEntries;

// Closing the main window takes these with it, in this order; every other tool stays open.
extern const std::span<const WindowId> kMainUnloadCascade;

// The "^^" button's notice: a feature in preparation, and an invitation to suggest ideas.
inline constexpr std::string_view kNoticeText
    = "준비중인 기능입니다. ㄹ;\r\n좋은 아이디어가 있으시면 제작자 블로그에 댓글 남겨주세요.";

// The link labels print these before their addresses.
inline constexpr std::string_view kMakerBlogPrefix = "제작자 Blog : ";
inline constexpr std::string_view kGuildCafePrefix = "MintyFox Guild Cafe : ";

}  // namespace vantor
