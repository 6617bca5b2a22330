// Window tables of the damage calculators.
#pragma once

#include "common/form.h"

namespace vantor {

extern const FormSpec kCdamageForm;

}  // namespace vantor
