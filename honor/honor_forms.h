// Window table of the honor rank calculator.
#pragma once

#include "common/form.h"

namespace vantor {

extern const FormSpec kHonorForm;

}  // namespace vantor
