// A whole D-Bus message as the media adapter's stream connection receives
// it (a player's PropertiesChanged, Seeked or GetAll answer): its
// arguments as plain values, folded into a player's report and written
// as a line.
#include "features/media/adapter/busvalues.h"
#include "features/media/adapter/mprisreport.h"
#include "fuzz/fuzzsupport.h"

#include <QJsonDocument>

#include <dbus/dbus.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    if (size > (1 << 20))
        return 0;
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* message = dbus_message_demarshal(reinterpret_cast<const char*>(data), int(size), &error);
    dbus_error_free(&error);
    if (!message)
        return 0;
    const QVariantList args = mpris::messageArguments(message);
    dbus_message_unref(message);
    mpris::PlayerReport report;
    report.busName = QStringLiteral("org.mpris.MediaPlayer2.fuzz");
    for (const QVariant& a : args)
        mpris::applyPlayerProperties(report, a.toMap());
    const QByteArray line = mpris::dataLine(mpris::snapshotPayload(report, 1'700'000'000'000'000, std::nullopt));
    if (!line.endsWith('\n') || line.count('\n') != 1 || QJsonDocument::fromJson(line).isNull())
        std::abort();
    return 0;
}
