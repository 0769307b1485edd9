#include "settings/controls/settingsinput.h"

namespace tarvio::settingsinput {

QColor fill() { return QColor::fromRgbF(0.205f, 0.205f, 0.205f, 1.0f); }
QColor border() { return QColor::fromRgbF(1.0f, 1.0f, 1.0f, 0.08f); }

} // namespace tarvio::settingsinput
