/*
 * Defines the shared services state's constructor and destructor out of line.
 */
#include "template/services/ServicesState.h"

namespace Tovrik {

ServicesState::ServicesState() = default;
ServicesState::~ServicesState() = default;

}  // namespace Tovrik
