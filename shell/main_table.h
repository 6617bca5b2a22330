// The main menu: its window table, what each tool button closes and opens, and its texts.
#pragma once

#include "common/window_table.h"

#include <span>
#include <string_view>

namespace vantor {

extern const WindowTable kMainTable;

// A tool button first unloads its list of windows, its own target among it, so the tool opens
// afresh. The windows are named as the catalogue names them.
struct MenuEntry {
    std::string_view button;
    std::span<const std::string_view> unloadFirst;
    std::string_view target;
};
extern const std::span<const MenuEntry> kMenuEntries;

// The "^^" button's notice: a feature in preparation, and an invitation to suggest ideas.
inline constexpr std::string_view kNoticeText
    = "준비중인 기능입니다. ㄹ;\r\n좋은 아이디어가 있으시면 제작자 블로그에 댓글 남겨주세요.";

// The link labels print these before their addresses.
inline constexpr std::string_view kMakerBlogPrefix = "제작자 Blog : ";
inline constexpr std::string_view kGuildCafePrefix = "MintyFox Guild Cafe : ";

}  // namespace vantor
