// A defaults domain file, read at start and written back with a marker.
#include "fuzz/fuzzsupport.h"
#include "platform/linux/jsonfiledefaults.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Each damaged or unreadable input would log a warning.
    static const bool quiet = qputenv("QT_LOGGING_RULES", "*.warning=false");
    static QCoreApplication app(argc, argv);
    (void)quiet;
    static const auto folder = fuzz::scratch() / "defaults";

    std::filesystem::remove_all(folder);
    const auto path = folder / "com.orbiquellanta.tarvio.json";
    fuzz::writeFile(path, fuzz::bytesOf(data, size));
    const QString file = QString::fromStdString(path.string());

    std::map<QString, DefaultsValue> before;
    {
        JsonFileDefaults d(file);
        for (const QString& key : d.keys())
            before.insert_or_assign(key, *d.value(key));
        d.setBool(QStringLiteral("fuzz.marker"), true);
    }
    // Every value read survives the rewrite unchanged.
    const JsonFileDefaults again(file);
    for (const auto& [key, value] : before)
        if (key != QLatin1String("fuzz.marker") && !(again.value(key) == value))
            std::abort();
    return 0;
}
