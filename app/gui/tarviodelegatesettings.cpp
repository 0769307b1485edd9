#include "app/gui/tarviodelegate.h"

#include "model/appmodel.h"

namespace tarvio {

void TarvioDelegate::showSettings() {}

void TarvioDelegate::arrangeHome() {}

} // namespace tarvio
