#pragma once

#include "features/apps/childcommand.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tarvio {

struct BrewPackage {
    QString name;
    QString version;
    QString available;
    bool cask = false;
    QString id() const { return (cask ? QStringLiteral("cask:") : QStringLiteral("formula:")) + name; }
    bool operator==(const BrewPackage&) const = default;
};

// brew's two documents, read leniently: missing or mistyped parts read as
// empty. A parse failure gives the parser's message.
struct BrewDocument {
    std::optional<QList<BrewPackage>> packages;
    std::optional<QSet<QString>> outdated;
    QString error;
};
BrewDocument parseBrewInstalled(const QByteArray& json);
BrewDocument parseBrewOutdated(const QByteArray& json);
// By name, digits by value, without regard to case; stable.
void sortBrewPackages(QList<BrewPackage>& packages);

// The Packages tab's model: the installed formulae and casks, which are
// outdated, and one upgrade or uninstall at a time. Main thread.
class PackageManager final : public QObject {
    Q_OBJECT
public:
    // Runs brew with `arguments` under `timeout`, calling `done` on the main
    // thread with its standard output or the error's text.
    struct Answer {
        std::optional<QByteArray> output;
        QString error;
    };
    using Command = std::function<void(const QStringList& arguments, double timeout, std::function<void(Answer)> done)>;

    static constexpr double listTimeout = 120;
    static constexpr double actionTimeout = 1800;

    PackageManager(Command command, std::function<std::optional<QString>()> executable, QObject* parent = nullptr);

    // The first executable of `candidates`; looked up at every use.
    static std::optional<QString> findExecutable(const QStringList& candidates);
    static QStringList defaultCandidates();
    // brew at the first of `candidates`, on the thread pool.
    static Command toolCommand(std::function<std::optional<QString>()> executable);
    static bool validName(const QString& name);

    const QList<BrewPackage>& installed() const { return m_installed; }
    const QList<BrewPackage>& outdated() const { return m_outdated; }
    bool busy() const { return m_busy; }
    const QString& error() const { return m_error; }
    bool hasExecutable() const { return m_executable && m_executable().has_value(); }

    void refresh(std::function<void()> finished = {});
    // "upgrade" or "uninstall"; anything else, or a refused name, does nothing.
    void perform(const QString& action, const BrewPackage& package, std::function<void()> finished = {});

Q_SIGNALS:
    void changed();

private:
    void refreshKeepingError(std::function<void()> finished);
    void finish(const QString& error, const std::function<void()>& finished);

    Command m_command;
    std::function<std::optional<QString>()> m_executable;
    QList<BrewPackage> m_installed;
    QList<BrewPackage> m_outdated;
    bool m_busy = false;
    QString m_error;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
