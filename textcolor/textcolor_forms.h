// Window table of the chat text colour preview.
#pragma once

#include "common/form.h"

namespace vantor {

extern const FormSpec kTxtsmForm;

}  // namespace vantor
