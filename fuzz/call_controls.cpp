// Texts of another application's window: call-duration labels and the
// labels of its buttons.
#include "features/calls/callclock.h"

#include <QStringList>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto s = NativeCallClock::elapsed(text); s && (*s < 0 || *s > 86'400))
        std::abort();
    // Lines as button labels; the first byte picks toggles.
    const QStringList lines = text.split(QLatin1Char('\n'));
    std::vector<QString> labels(lines.begin(), lines.end());
    std::map<int, bool> toggles;
    if (size > 0)
        for (int i = 0; i < int(labels.size()) && i < 8; ++i)
            if (data[0] & (1u << i))
                toggles[i] = (i % 2) == 0;
    if (const auto sel = ActiveCallControlSelection::identify(labels, toggles)) {
        const int n = int(labels.size());
        if (sel->microphoneIndex < 0 || sel->microphoneIndex >= n || sel->endIndex < 0 || sel->endIndex >= n
            || sel->microphoneIndex == sel->endIndex)
            std::abort();
    }
    return 0;
}
