#pragma once

// The Now Playing service over the media adapter program: one stream process
// whose JSON lines become snapshots, and one short process per command.
#include "features/media/mediaremoteservice.h"
#include "features/media/mediastream.h"

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>



namespace tarvio {

// How the adapter is run: the program and the arguments that come before
// the adapter's own (tests run a script here).
struct AdapterCommand {
    QString program;
    QStringList leadingArguments;
};

class NowPlayingService final : public QObject, public MediaRemoteService {
    Q_OBJECT
public:
    static constexpr auto adapterName = "tarvio-media-adapter";
    struct Options {
        int killDelayMs = 1000;     // after the terminate request
        int commandLimitMs = 5000;  // a command still running then is killed
    };

    // `locate` is asked at every start and command; nothing means no adapter.
    NowPlayingService(std::function<std::optional<AdapterCommand>()> locate, qint64 parentPid, Options options,
                      QObject* parent = nullptr);
    ~NowPlayingService() override;

    // The installed adapter, found as the GUI library is: beside the
    // executable (the build tree) or in <prefix>/lib/tarvio.
    static std::optional<AdapterCommand> installedAdapter(const QString& executableFolder);

    void setCallbacks(std::function<void(const MediaSnapshot&)> onSnapshot, std::function<void()> onFailure) override;
    void start() override;
    void stop() override;
    void seek(double seconds) override;
    void perform(const QStringList& arguments) override;

    bool streaming() const { return m_stream != nullptr; }

private:
    void streamEnded(std::uint64_t generation);
    void runNextCommand();

    std::function<std::optional<AdapterCommand>()> m_locate;
    qint64 m_parentPid;
    Options m_options;
    std::function<void(const MediaSnapshot&)> m_onSnapshot;
    std::function<void()> m_onFailure;
    QPointer<QProcess> m_stream;
    MediaLineDecoder m_decoder;
    std::uint64_t m_generation = 0;
    std::deque<QStringList> m_commands;
    QPointer<QProcess> m_command;
};

// The adapter's seek argument: whole microseconds within 0…365 days, or
// nothing for a value that is not finite.
std::optional<qint64> seekMicros(double seconds);

} // namespace tarvio
