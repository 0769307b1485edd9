#include "features/notes/parlostore.h"

#include "features/notes/noteeditordocument.h"
#include "platform/privatefile.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace tarvio {

using json = nlohmann::json;

namespace {

double clamped(double v, double lo, double hi)
{
    return std::min(std::max(v, lo), hi);
}

double legacySpeed(double v)
{
    return v > 0 && v <= 3 ? v * 42 : v;
}

} // namespace

void to_json(json& j, const ParloPreferences& v)
{
    j = json{{"script", v.script.toStdString()},
             {"speed", v.speed},
             {"fontSize", v.fontSize},
             {"mirrored", v.mirrored},
             {"opacity", v.opacity}};
}

void from_json(const json& j, ParloPreferences& v)
{
    auto number = [&](const char* key) {
        const json& n = j.at(key);
        if (!n.is_number())
            throw json::type_error::create(302, std::string(key) + " is not a number", &j);
        return n.get<double>();
    };
    v.script = QString::fromStdString(j.at("script").get<std::string>());
    v.speed = legacySpeed(number("speed"));
    v.fontSize = number("fontSize");
    v.mirrored = j.at("mirrored").get<bool>();
    v.opacity = j.contains("opacity") ? number("opacity") : 1.0;
}

ParloStore::ParloStore(Defaults& defaults, Clock& clock, QString folder, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_clock(clock), m_folder(std::move(folder))
{
    const StoredFile file = readRegularFile(scriptPath(), maximumScriptFileBytes);
    if (file.state == StoredFile::State::Read) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder(file.bytes);
        if (decoder.hasError())
            m_unreadable = true;
        else
            takeScript(text);
    } else if (file.state == StoredFile::State::Unreadable) {
        m_unreadable = true;
    }
    const double speed = legacySpeed(m_defaults.realValue(speedKey).value_or(30));
    const double fontSize = m_defaults.realValue(fontSizeKey).value_or(30);
    m_mirrored = m_defaults.boolValue(mirroredKey).value_or(false);
    const double opacity = m_defaults.realValue(opacityKey).value_or(1);
    setSpeed(std::isfinite(speed) ? clamped(speed, 5, 120) : 30);
    setFontSize(std::isfinite(fontSize) ? clamped(fontSize, 16, 60) : 30);
    setOpacity(std::isfinite(opacity) ? clamped(opacity, 0.1, 1) : 1);
}

QString ParloStore::scriptPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("parlo.txt"));
}

void ParloStore::takeScript(const QString& script)
{
    m_script = script;
    m_shownLength = -1;
    m_shown.clear();
    if (script.size() <= maximumScriptLength) // a character is at least one unit
        return;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, script);
    qsizetype end = 0;
    for (qsizetype n = 0; n < maximumScriptLength && end >= 0; ++n)
        end = graphemes.toNextBoundary();
    if (end < 0 || end >= script.size())
        return;
    m_shownLength = end;
    m_shown = script.left(end);
}

void ParloStore::setScript(const QString& script)
{
    if (script == m_script)
        return;
    takeScript(script);
    Q_EMIT scriptChanged();
    scheduleSave();
}

void ParloStore::editShown(const QString& text)
{
    if (text == shownScript())
        return;
    setScript(m_shownLength < 0 ? text : text + m_script.mid(m_shownLength));
}

void ParloStore::setSpeed(double v)
{
    const bool changed = v != m_speed;
    m_speed = v;
    m_defaults.setReal(speedKey, v);
    if (changed)
        Q_EMIT speedChanged();
}

void ParloStore::setFontSize(double v)
{
    const bool changed = v != m_fontSize;
    m_fontSize = v;
    m_defaults.setReal(fontSizeKey, v);
    if (changed)
        Q_EMIT fontSizeChanged();
}

void ParloStore::setMirrored(bool v)
{
    if (v == m_mirrored)
        return;
    m_mirrored = v;
    Q_EMIT mirroredChanged();
    m_defaults.setBool(mirroredKey, v);
}

void ParloStore::setOpacity(double v)
{
    const bool changed = v != m_opacity;
    m_opacity = v;
    m_defaults.setReal(opacityKey, v);
    if (changed)
        Q_EMIT opacityChanged();
}

void ParloStore::setSaveError(std::optional<QString> e)
{
    if (e == m_saveError)
        return;
    m_saveError = std::move(e);
    Q_EMIT saveErrorChanged();
}

void ParloStore::scheduleSave()
{
    m_saveTask.start(m_clock, saveDelay, [this] { persistScript(); });
}

void ParloStore::flush()
{
    m_saveTask.cancel();
    persistScript();
}

std::optional<QString> ParloStore::writeScript(const QString& script)
{
    if (const auto e = ensurePrivateFolder(m_folder))
        return e;
    if (m_unreadable) {
        // A file that could not be read is set aside, never overwritten.
        const QString aside = scriptPath() + QStringLiteral(".unreadable-")
            + m_clock.now().toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (QFile::exists(scriptPath()) && !QFile::rename(scriptPath(), aside))
            return QStringLiteral("The script file could not be set aside.");
        m_unreadable = false;
    }
    ++m_writes;
    return writePrivateFile(scriptPath(), script.toUtf8());
}

void ParloStore::persistScript()
{
    setSaveError(writeScript(m_script));
}

bool ParloStore::acceptable(const ParloPreferences& p)
{
    const auto within = [](double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; };
    return !p.script.contains(QChar(0))
           && notedocument::graphemeCount(p.script, maximumScriptLength) <= maximumScriptLength
           && within(p.speed, 5, 120) && within(p.fontSize, 16, 60) && within(p.opacity, 0.1, 1);
}

bool ParloStore::restore(const ParloPreferences& p)
{
    if (!acceptable(p))
        return false;
    if (writeScript(p.script))
        return false;
    m_saveTask.cancel();
    if (p.script != m_script) {
        takeScript(p.script);
        Q_EMIT scriptChanged();
    }
    setSpeed(p.speed);
    setFontSize(p.fontSize);
    setMirrored(p.mirrored);
    setOpacity(p.opacity);
    setSaveError(std::nullopt);
    return true;
}

} // namespace tarvio
