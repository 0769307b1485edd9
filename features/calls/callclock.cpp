#include "features/calls/callclock.h"

#include <QRegularExpression>
#include <QSet>

namespace tarvio {

std::optional<double> NativeCallClock::elapsed(const QString& input)
{
    static const QString prefixes[] = {QStringLiteral("продолжительность звонка:"), QStringLiteral("call duration:")};
    struct Unit {
        QRegularExpression pattern;
        double factor;
    };
    static const Unit units[] = {
        {QRegularExpression(QStringLiteral("(\\d+)\\s*(?:час(?:а|ов)?|hours?)")), 3600},
        {QRegularExpression(QStringLiteral("(\\d+)\\s*(?:минут(?:а|ы)?|minutes?)")), 60},
        {QRegularExpression(QStringLiteral("(\\d+)\\s*(?:секунд(?:а|ы)?|seconds?)")), 1},
    };
    static const QRegularExpression digits(QStringLiteral("\\d+"));

    const QString text = input.toLower();
    QString rest;
    bool found = false;
    for (const QString& prefix : prefixes) {
        const qsizetype at = text.indexOf(prefix);
        if (at >= 0) {
            rest = text.mid(at + prefix.size());
            found = true;
            break;
        }
    }
    if (!found || rest.size() > 119)
        return std::nullopt;
    double total = 0;
    bool any = false;
    for (const Unit& unit : units) {
        const QRegularExpressionMatch m = unit.pattern.match(rest);
        if (!m.hasMatch())
            continue;
        const QRegularExpressionMatch d = digits.match(m.captured(0));
        bool ok = false;
        const qlonglong n = d.hasMatch() ? d.captured(0).toLongLong(&ok) : 0;
        if (!ok)
            continue;
        total += unit.factor * double(n);
        any = true;
    }
    if (!any || total < 0 || total > 86'400)
        return std::nullopt;
    return total;
}

std::optional<ActiveCallControlSelection> ActiveCallControlSelection::identify(const std::vector<QString>& labels,
                                                                               const std::map<int, bool>& toggles)
{
    static const QSet<QString> mute{
        QStringLiteral("mute"), QStringLiteral("mute microphone"), QStringLiteral("отключить микрофон"),
        QStringLiteral("выключить микрофон"), QStringLiteral("заглушить микрофон"), QStringLiteral("заглушить"),
        QStringLiteral("вимкнути мікрофон"), QStringLiteral("mikrofon stummschalten"), QStringLiteral("couper le micro"),
        QStringLiteral("silenciar micrófono")};
    static const QSet<QString> unmute{
        QStringLiteral("unmute"), QStringLiteral("unmute microphone"), QStringLiteral("включить микрофон"),
        QStringLiteral("увімкнути мікрофон"), QStringLiteral("mikrofon einschalten"), QStringLiteral("activer le micro"),
        QStringLiteral("activar micrófono")};
    static const QSet<QString> end{
        QStringLiteral("disconnect"), QStringLiteral("leave call"), QStringLiteral("end call"),
        QStringLiteral("hang up"), QStringLiteral("leave meeting"), QStringLiteral("отключиться"),
        QStringLiteral("завершить звонок"), QStringLiteral("завершить вызов"), QStringLiteral("покинуть звонок"),
        QStringLiteral("покинуть встречу"), QStringLiteral("завершити дзвінок"), QStringLiteral("auflegen"),
        QStringLiteral("raccrocher"), QStringLiteral("finalizar llamada")};

    std::vector<int> microphones, ends;
    std::vector<QString> normal;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        normal.push_back(labels[i].trimmed().toLower());
        if (mute.contains(normal.back()) || unmute.contains(normal.back()))
            microphones.push_back(int(i));
        if (end.contains(normal.back()))
            ends.push_back(int(i));
    }
    if (microphones.size() != 1 || ends.size() != 1)
        return std::nullopt;
    const int mic = microphones.front();
    const auto toggle = toggles.find(mic);
    const bool muted = toggle != toggles.end() ? toggle->second : unmute.contains(normal[std::size_t(mic)]);
    return ActiveCallControlSelection{mic, ends.front(), muted};
}

} // namespace tarvio
