#include "settings/shortcutrecording.h"

namespace tarvio {

ShortcutRecordingNotice& ShortcutRecordingNotice::instance()
{
    static ShortcutRecordingNotice notice;
    return notice;
}

} // namespace tarvio
