// Window table of the honor rank calculator.
#pragma once

#include "common/window_table.h"

namespace vantor {

extern const WindowTable kHonorTable;

}  // namespace vantor
