#include "platform/buildfolder.h"

namespace tarvio {

const char* buildFolder()
{
    return TARVIO_BUILD_DIR;
}

} // namespace tarvio
