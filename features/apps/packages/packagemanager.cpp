#include "features/apps/packages/packagemanager.h"

#include <QCollator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>

namespace tarvio {
namespace {

const QString notInstalled = QStringLiteral("Homebrew is not installed.");
const QString commandFailed = QStringLiteral("Homebrew command failed. Check the package in Terminal.");
const QString tooLong = QStringLiteral("Homebrew command did not finish in time.");

// A list made only of objects, else empty.
QList<QJsonObject> objects(const QJsonValue& value)
{
    QList<QJsonObject> out;
    if (!value.isArray())
        return out;
    for (const QJsonValue& v : value.toArray()) {
        if (!v.isObject())
            return {};
        out.append(v.toObject());
    }
    return out;
}

std::optional<QJsonObject> topLevel(const QByteArray& json, QString& error)
{
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError) {
        error = parse.errorString();
        return std::nullopt;
    }
    return doc.isObject() ? doc.object() : QJsonObject();
}

} // namespace

BrewDocument parseBrewInstalled(const QByteArray& json)
{
    BrewDocument d;
    const auto root = topLevel(json, d.error);
    if (!root)
        return d;
    QList<BrewPackage> packages;
    for (const QJsonObject& f : objects(root->value(QLatin1String("formulae")))) {
        const QJsonValue name = f.value(QLatin1String("name"));
        if (!name.isString())
            continue;
        QStringList versions;
        for (const QJsonObject& i : objects(f.value(QLatin1String("installed"))))
            if (const QJsonValue v = i.value(QLatin1String("version")); v.isString())
                versions.append(v.toString());
        BrewPackage p{name.toString(), versions.join(QStringLiteral(", ")), {}, false};
        const QJsonValue stable = f.value(QLatin1String("versions")).toObject().value(QLatin1String("stable"));
        p.available = stable.isString() ? stable.toString() : p.version;
        packages.append(p);
    }
    for (const QJsonObject& c : objects(root->value(QLatin1String("casks")))) {
        const QJsonValue token = c.value(QLatin1String("token"));
        if (!token.isString())
            continue;
        const QJsonValue installed = c.value(QLatin1String("installed"));
        const QJsonValue version = c.value(QLatin1String("version"));
        packages.append({token.toString(), installed.isString() ? installed.toString() : QString(),
                         version.isString() ? version.toString() : QString(), true});
    }
    sortBrewPackages(packages);
    d.packages = std::move(packages);
    return d;
}

BrewDocument parseBrewOutdated(const QByteArray& json)
{
    BrewDocument d;
    const auto root = topLevel(json, d.error);
    if (!root)
        return d;
    QSet<QString> ids;
    for (const auto& [key, prefix] : {std::pair{"formulae", "formula:"}, std::pair{"casks", "cask:"}})
        for (const QJsonObject& o : objects(root->value(QLatin1String(key))))
            if (const QJsonValue name = o.value(QLatin1String("name")); name.isString())
                ids.insert(QLatin1String(prefix) + name.toString());
    d.outdated = std::move(ids);
    return d;
}

void sortBrewPackages(QList<BrewPackage>& packages)
{
    // The C locale has no collation: English orders as a desktop would.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(packages.begin(), packages.end(), [&collator](const BrewPackage& a, const BrewPackage& b) {
        return collator.compare(a.name, b.name) < 0;
    });
}

PackageManager::PackageManager(Command command, std::function<std::optional<QString>()> executable, QObject* parent)
    : QObject(parent), m_command(std::move(command)), m_executable(std::move(executable))
{
}

std::optional<QString> PackageManager::findExecutable(const QStringList& candidates)
{
    for (const QString& path : candidates)
        if (isExecutableFile(path.toStdString()))
            return path;
    return std::nullopt;
}

QStringList PackageManager::defaultCandidates()
{
    return {QStringLiteral("/opt/homebrew/bin/brew"), QStringLiteral("/usr/local/bin/brew"),
            QStringLiteral("/home/linuxbrew/.linuxbrew/bin/brew")};
}

PackageManager::Command PackageManager::toolCommand(std::function<std::optional<QString>()> executable)
{
    return [executable = std::move(executable), start = backgroundChildStarter()](
               const QStringList& arguments, double timeout, std::function<void(Answer)> done) {
        const auto path = executable ? executable() : std::nullopt;
        if (!path) {
            done({std::nullopt, notInstalled});
            return;
        }
        ChildCommand c;
        c.executable = path->toStdString();
        for (const QString& a : arguments)
            c.arguments.push_back(a.toStdString());
        c.environment = {{"HOMEBREW_NO_AUTO_UPDATE", "1"}, {"HOMEBREW_NO_ANALYTICS", "1"},
                         {"HOMEBREW_NO_INSTALL_CLEANUP", "1"}};
        c.timeout = timeout;
        c.captureOutput = true;
        c.captureError = false;
        start(std::move(c), std::make_shared<std::atomic<bool>>(false), [done](ChildOutcome o) {
            using Kind = ChildOutcome::Kind;
            switch (o.kind) {
            case Kind::exited:
                if (o.status == 0)
                    return done({QByteArray::fromStdString(o.output), {}});
                return done({std::nullopt, commandFailed});
            case Kind::unavailable: return done({std::nullopt, notInstalled});
            case Kind::launchFailed: return done({std::nullopt, QString::fromLocal8Bit(std::strerror(o.launchError))});
            case Kind::timeout: return done({std::nullopt, tooLong});
            case Kind::cancelled:
            case Kind::outputLimit: return done({std::nullopt, commandFailed});
            }
        });
    };
}

bool PackageManager::validName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9@+_./-]*$"));
    return pattern.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

void PackageManager::finish(const QString& error, const std::function<void()>& finished)
{
    m_error = error;
    m_busy = false;
    Q_EMIT changed();
    if (finished)
        finished();
}

void PackageManager::refresh(std::function<void()> finished)
{
    if (m_busy)
        return;
    m_error.clear();
    refreshKeepingError(std::move(finished));
}

void PackageManager::refreshKeepingError(std::function<void()> finished)
{
    m_busy = true;
    Q_EMIT changed();
    std::weak_ptr<bool> alive = m_alive;
    m_command({QStringLiteral("info"), QStringLiteral("--json=v2"), QStringLiteral("--installed")}, listTimeout,
              [this, alive, finished](Answer info) {
                  if (alive.expired())
                      return;
                  if (!info.output)
                      return finish(info.error, finished);
                  BrewDocument installed = parseBrewInstalled(*info.output);
                  if (!installed.packages)
                      return finish(installed.error, finished);
                  m_installed = std::move(*installed.packages);
                  Q_EMIT changed();
                  m_command({QStringLiteral("outdated"), QStringLiteral("--json=v2")}, listTimeout,
                            [this, alive, finished](Answer report) {
                                if (alive.expired())
                                    return;
                                if (!report.output)
                                    return finish(report.error, finished);
                                const BrewDocument outdated = parseBrewOutdated(*report.output);
                                if (!outdated.outdated)
                                    return finish(outdated.error, finished);
                                QList<BrewPackage> list;
                                for (const BrewPackage& p : m_installed)
                                    if (outdated.outdated->contains(p.id()))
                                        list.append(p);
                                m_outdated = std::move(list);
                                finish(m_error, finished);
                            });
              });
}

void PackageManager::perform(const QString& action, const BrewPackage& package, std::function<void()> finished)
{
    if (m_busy)
        return;
    if (action != QLatin1String("upgrade") && action != QLatin1String("uninstall"))
        return;
    if (!validName(package.name))
        return;
    m_busy = true;
    m_error.clear();
    Q_EMIT changed();
    std::weak_ptr<bool> alive = m_alive;
    m_command({action, package.cask ? QStringLiteral("--cask") : QStringLiteral("--formula"), package.name},
              actionTimeout, [this, alive, finished](Answer answer) {
                  if (alive.expired())
                      return;
                  m_error = answer.output ? QString() : answer.error;
                  m_busy = false;
                  Q_EMIT changed();
                  refreshKeepingError(finished);
              });
}

} // namespace tarvio
