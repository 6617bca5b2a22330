// Window tables of the damage calculators.
#pragma once

#include "common/form.h"

#include <memory>

namespace vantor {

extern const FormSpec kCdamageForm;
extern const FormSpec kMPenaltyForm;
extern const FormSpec kAbsorbForm;

// The rotation calculator's table, its twelve skill slots generated from the slot data; the
// window may let it go once it is built.
std::unique_ptr<FormTable> makeCombocalcForm();

}  // namespace vantor
