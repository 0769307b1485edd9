#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>
#include <sys/types.h>

namespace tarvio {

// How a starting instance reaches the running one: the session bus side,
// behind this so the decision can be tested without a bus.
class InstanceChannel {
public:
    virtual ~InstanceChannel() = default;
    virtual bool connected() const = 0;
    // Serves `receiver` under the well-known name; the name may come only
    // once an earlier owner has let it go.
    virtual void serve(std::function<void(const QStringList&)> receiver) = 0;
    // Hands the arguments to the owner of the name; false when no owner
    // answered within the deadline.
    virtual bool handOver(const QStringList& arguments) = 0;
};

// One island per display: the first instance holds a lock in the runtime
// folder and serves the channel; a later one hands its arguments over and
// ends.
class SingleInstance {
public:
    enum class Start { primary, handedOver, refused };

    // `channel` may be null (no session bus).
    SingleInstance(InstanceChannel* channel, QString lockPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // `previous`: the instance this one replaces; its lock is waited for.
    Start start(const QStringList& arguments, std::optional<pid_t> previous = std::nullopt);
    // Why start() refused, for the user.
    QString refusal() const { return m_refusal; }
    // Arguments handed over by later launches; those that came before a
    // receiver was set are delivered to it at once.
    void setReceiver(std::function<void(const QStringList&)> receiver);

    // The lock's path for a display in the runtime folder.
    static QString lockPath(const QString& runtimeFolder, const QString& display);
    // The options a running instance acts on, in their order.
    static QStringList handedOptions(const QStringList& arguments);

private:
    bool tryLock();
    void received(const QStringList& arguments);

    InstanceChannel* m_channel;
    QString m_lockPath;
    int m_lockFd = -1;
    QString m_refusal;
    std::function<void(const QStringList&)> m_receiver;
    std::vector<QStringList> m_pending;
};

// For the GUI entry: nothing to go on as the one instance, else the exit
// code (a refusal is explained on stderr).
std::optional<int> startAsSingleInstance(SingleInstance& instance, const QStringList& arguments,
                                         std::optional<pid_t> previous);

// The channel over the session bus: name "com.orbiquellanta.tarvio".
class DBusInstanceChannel final : public QObject, public InstanceChannel {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.orbiquellanta.tarvio.Instance")
public:
    static constexpr auto serviceName = "com.orbiquellanta.tarvio";
    static constexpr auto objectPath = "/com/orbiquellanta/tarvio";

    DBusInstanceChannel();
    bool connected() const override;
    void serve(std::function<void(const QStringList&)> receiver) override;
    bool handOver(const QStringList& arguments) override;

public Q_SLOTS:
    Q_SCRIPTABLE void Open(const QStringList& arguments);

private:
    std::function<void(const QStringList&)> m_receiver;
};

} // namespace tarvio
