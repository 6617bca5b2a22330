// Window table of the chat text colour preview.
#pragma once

#include "common/window_table.h"

namespace vantor {

extern const WindowTable kTxtsmTable;

}  // namespace vantor
