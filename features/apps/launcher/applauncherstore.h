#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

class Defaults;
class FileChooser;
class IslandContext;

// One pinned application: a desktop entry file as it was when pinned.
struct PinnedApplication {
    QUuid id;
    QString path;                            // absolute, links resolved; never updated
    std::optional<QString> bundleIdentifier; // the desktop id
    std::optional<QByteArray> bookmark;      // "<desktop id>\n<device>:<inode>[:<birth ns>]"
    bool operator==(const PinnedApplication&) const = default;
};

// The launcher's ordered list of pinned applications, kept in the defaults
// under "tarvio.launcher.applications". Every list it publishes or writes
// has passed valid(). Main thread.
class AppLauncherStore final : public QObject {
    Q_OBJECT

public:
    // Starts a desktop entry file; `done` hears whether that worked.
    using Launch = std::function<void(const QString& desktopFile, std::function<void(bool)> done)>;
    struct Host {
        IslandContext& island;
        Launch launch;
        // The XDG data folders in lookup order (the user's first).
        QStringList dataFolders;
        QString searchPath; // PATH, for TryExec and Exec programs
        QStringList locales = {};
        FileChooser* chooser = nullptr; // null: adding through the chooser does nothing
    };

    AppLauncherStore(Defaults& defaults, Host host, QObject* parent = nullptr);
    ~AppLauncherStore() override;

    static constexpr auto storageKey = "tarvio.launcher.applications";
    // Where stored data that could not be read is kept before a change
    // replaces it.
    static constexpr auto unreadableKey = "tarvio.launcher.applications.unreadable";
    static constexpr int maximumEntries = 100;
    static constexpr int maximumPathLength = 4096;
    static constexpr qsizetype maximumBookmarkBytes = 1000000;
    static constexpr int maximumIdentifierLength = 300;

    const QList<PinnedApplication>& applications() const { return m_applications; }
    const QString& error() const { return m_error; }
    const std::optional<QUuid>& openingID() const { return m_openingID; }

    static bool valid(const QList<PinnedApplication>& list);
    static QByteArray encode(const QList<PinnedApplication>& list);
    static std::optional<QList<PinnedApplication>> decode(const QByteArray& bytes);

    // A launchable desktop entry: a ".desktop" file of Type=Application, not
    // Hidden, whose TryExec (else Exec program) is executable.
    bool isApplication(const QString& path) const;
    // The entry on disk: its bookmark, then its path, then its desktop id.
    std::optional<QString> resolvedPath(const PinnedApplication& app) const;
    // The localized Name, else the file name without ".desktop".
    QString name(const PinnedApplication& app) const;
    // The entry's Icon, read where it resolves; empty when it does not.
    QString iconName(const PinnedApplication& app) const;

    bool add(const QStringList& paths);
    bool restore(const QList<PinnedApplication>& list);
    void remove(const QUuid& id);
    void move(const QUuid& id, const QUuid& target);
    // The file chooser; the island stays open while it is up.
    void chooseApplications();
    void open(const PinnedApplication& app);

    // The desktop id of a file: its path below an "applications" folder
    // with "/" as "-", else its file name, without ".desktop".
    QString desktopId(const QString& path) const;
    std::optional<QByteArray> bookmarkFor(const QString& path) const;

Q_SIGNALS:
    void changed();

private:
    std::optional<QString> resolveBookmark(const QByteArray& bookmark) const;
    std::optional<QString> pathForDesktopId(const QString& id) const;
    void setError(const QString& message);

    Defaults& m_defaults;
    Host m_host;
    QList<PinnedApplication> m_applications;
    QString m_error;
    std::optional<QUuid> m_openingID;
    // Stored bytes that did not load; kept aside before the first write.
    std::optional<QByteArray> m_unreadable;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
