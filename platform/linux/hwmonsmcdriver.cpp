#include "platform/linux/hwmonsmcdriver.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstring>
#include <vector>

namespace tarvio {

namespace {

QByteArray readHwmonFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    return f.read(256);
}

QString textOf(const QString& path) { return QString::fromUtf8(readHwmonFile(path)).trimmed(); }

// "temp3_input" -> 3; the files of one kind in index order.
std::vector<std::pair<int, QString>> indexed(const QDir& dir, const QString& kind)
{
    const QRegularExpression pattern(QStringLiteral("^%1([0-9]+)_input$").arg(kind));
    std::vector<std::pair<int, QString>> out;
    for (const QString& name : dir.entryList(QDir::Files | QDir::System)) {
        const auto m = pattern.match(name);
        if (m.hasMatch())
            out.emplace_back(m.captured(1).toInt(), dir.filePath(name));
    }
    std::sort(out.begin(), out.end());
    return out;
}

constexpr std::uint32_t code(const char (&s)[5])
{
    return (std::uint32_t(std::uint8_t(s[0])) << 24) | (std::uint32_t(std::uint8_t(s[1])) << 16) |
           (std::uint32_t(std::uint8_t(s[2])) << 8) | std::uint32_t(std::uint8_t(s[3]));
}

const char* const coreKeys[] = {"Tp01", "Tp05", "Tp09", "Tp0D", "Tp0H", "Tp0L",
                                "Tp0P", "Tp0T", "Tc0a", "Tc0b", "Tc0c", "Tc0d"};

} // namespace

std::optional<qint64> hwmonValue(const QByteArray& text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? std::optional(v) : std::nullopt;
}

HwmonSMCDriver::HwmonSMCDriver(const QString& hwmonFolder)
{
    QDir root(hwmonFolder);
    QStringList chips = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    std::sort(chips.begin(), chips.end(), [](const QString& a, const QString& b) {
        return a.mid(5).toInt() < b.mid(5).toInt();
    });
    QString package, packageRank;
    std::vector<QString> cores;
    for (const QString& chip : chips) {
        const QDir dir(root.filePath(chip));
        const QString name = textOf(dir.filePath(QStringLiteral("name")));
        const bool cpuChip = name == QLatin1String("coretemp") || name == QLatin1String("k10temp") ||
                             name == QLatin1String("zenpower") || name == QLatin1String("cpu_thermal");
        for (const auto& [index, file] : indexed(dir, QStringLiteral("temp"))) {
            if (!cpuChip)
                continue;
            const QString label = textOf(file.left(file.size() - int(strlen("input"))) + "label");
            // The package's own sensor first: Intel's package, AMD's die, else the
            // chip's first sensor.
            QString rank = label.startsWith(QLatin1String("Package id")) ? "0"
                           : label == QLatin1String("Tdie")              ? "1"
                           : label == QLatin1String("Tctl")              ? "2"
                           : label.isEmpty() && index == 1               ? "3"
                                                                         : QString();
            if (!rank.isEmpty() && (package.isEmpty() || rank < packageRank)) {
                package = file;
                packageRank = rank;
            }
            if (label.startsWith(QLatin1String("Core ")) || label.startsWith(QLatin1String("Tccd")))
                cores.push_back(file);
        }
        for (const auto& [index, file] : indexed(dir, QStringLiteral("fan"))) {
            m_files.emplace(QStringLiteral("F%1Ac").arg(m_fans), file);
            ++m_fans;
        }
    }
    if (!package.isEmpty())
        m_files.emplace(QStringLiteral("TC0P"), package);
    for (std::size_t i = 0; i < cores.size() && i < std::size(coreKeys); ++i)
        m_files.emplace(QString::fromLatin1(coreKeys[i]), cores[i]);
}

int HwmonSMCDriver::callStructMethod(std::uint32_t selector, const QByteArray& input, QByteArray& output)
{
    constexpr int badArgument = -2;
    const auto in = SMCKeyData::decode(input);
    if (selector != readSelector || !in || output.size() != SMCKeyData::size)
        return badArgument;
    SMCKeyData out;
    out.key = in->key;
    const QString key = smcCodeText(in->key);
    const bool count = key == QLatin1String("FNum");
    const auto file = m_files.find(key);
    if (!count && file == m_files.end()) {
        out.result = keyNotFound;
        output = out.encode();
        return 0;
    }
    const bool fan = key.startsWith(QLatin1Char('F'));
    // Counts as one byte, fans in quarters of rpm, temperatures as floats.
    out.keyInfo = count ? SMCKeyData::KeyInfo{1, code("ui8 "), 0}
                  : fan ? SMCKeyData::KeyInfo{2, code("fpe2"), 0}
                        : SMCKeyData::KeyInfo{4, code("flt "), 0};
    if (in->data8 == SMCKeyData::readKeyInfo) {
        output = out.encode();
        return 0;
    }
    if (in->data8 != SMCKeyData::readBytes || in->keyInfo.dataType != out.keyInfo.dataType) {
        out.result = readFailed;
        output = out.encode();
        return 0;
    }
    if (count) {
        out.bytes[0] = std::uint8_t(std::min(m_fans, 255));
    } else if (const auto v = hwmonValue(readHwmonFile(file->second)); !v) {
        out.result = readFailed;
    } else if (fan) {
        const std::uint32_t quarters = std::uint32_t(std::clamp<qint64>(*v, 0, 16383) * 4);
        out.bytes[0] = std::uint8_t(quarters >> 8);
        out.bytes[1] = std::uint8_t(quarters & 0xFF);
    } else {
        const float degrees = float(double(*v) / 1000.0);
        std::uint32_t bits = 0;
        std::memcpy(&bits, &degrees, 4);
        for (int i = 0; i < 4; ++i)
            out.bytes[std::size_t(i)] = std::uint8_t((bits >> (8 * i)) & 0xFF);
    }
    output = out.encode();
    return 0;
}

} // namespace tarvio
