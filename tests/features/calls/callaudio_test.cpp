// The meeting program's microphone stream on a private sound server, as
// the calls service sees it: recording, it names the meeting program;
// corked, it names nothing.
#include "features/calls/communicationapps.h"
#include "platform/linux/pulseaudioclients.h"
#include "platform/linux/qtclock.h"

#include "tests/support/pulseserver.h"
#include "tests/support/wait.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <string>
#include <pulse/pulseaudio.h>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

// One record stream from this process, carrying the properties the
// meeting program's client sends, started corked.
class CorkedRecorder {
public:
    CorkedRecorder(const char* binary, const char* source)
    {
        m_loop = pa_threaded_mainloop_new();
        pa_threaded_mainloop_start(m_loop);
        // A loaded test run once saw the first connection fail: a few
        // tries, and the server's reason kept for the failure.
        for (int attempt = 0; attempt < 3 && !m_ready; ++attempt) {
            if (attempt > 0)
                QThread::msleep(200);
            pa_threaded_mainloop_lock(m_loop);
            connect(binary, source);
            if (!m_ready) {
                m_error = pa_strerror(pa_context_errno(m_context));
                release();
            }
            pa_threaded_mainloop_unlock(m_loop);
        }
    }
    ~CorkedRecorder()
    {
        pa_threaded_mainloop_lock(m_loop);
        release();
        pa_threaded_mainloop_unlock(m_loop);
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
    }
    bool ready() const { return m_ready; }
    const std::string& error() const { return m_error; }
    void cork(bool corked)
    {
        pa_threaded_mainloop_lock(m_loop);
        if (pa_operation* o = pa_stream_cork(m_stream, corked, nullptr, nullptr))
            pa_operation_unref(o);
        pa_threaded_mainloop_unlock(m_loop);
    }

private:
    // Under the loop's lock.
    void connect(const char* binary, const char* source)
    {
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "call test");
        pa_context_set_state_callback(m_context, [](pa_context*, void* l) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(l), 0); }, m_loop);
        pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
        while (PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)) && pa_context_get_state(m_context) != PA_CONTEXT_READY)
            pa_threaded_mainloop_wait(m_loop);
        if (pa_context_get_state(m_context) != PA_CONTEXT_READY)
            return;
        const pa_sample_spec format{PA_SAMPLE_S16LE, 8000, 1};
        pa_proplist* props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_PROCESS_BINARY, binary);
        m_stream = pa_stream_new_with_proplist(m_context, "meeting microphone", &format, nullptr, props);
        pa_proplist_free(props);
        pa_stream_set_state_callback(m_stream, [](pa_stream*, void* l) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(l), 0); }, m_loop);
        pa_stream_connect_record(m_stream, source, nullptr, PA_STREAM_START_CORKED);
        while (PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream)) && pa_stream_get_state(m_stream) != PA_STREAM_READY)
            pa_threaded_mainloop_wait(m_loop);
        m_ready = pa_stream_get_state(m_stream) == PA_STREAM_READY;
    }
    // Under the loop's lock.
    void release()
    {
        if (m_stream) {
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
            m_stream = nullptr;
        }
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
            m_context = nullptr;
        }
    }
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    bool m_ready = false;
    std::string m_error;
};

TEST(CallAudio, TheMeetingProgramsMicrophoneNamesItOnlyWhileNotCorked)
{
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("native"));
    QProcess server;
    if (const QString skip = test::startPulseServer(server, dir.path(), socket); !skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    QtClock clock;
    PulseAudioClients clients(clock);
    // The keys of the calling applications recording now, from a listing
    // the server gave; nothing when the listing missed its deadline, as it
    // may on a busy machine, so a check waits for one that came.
    auto recording = [&]() -> std::optional<QSet<QString>> {
        auto answer = std::make_shared<std::optional<std::optional<std::vector<RecordingClient>>>>();
        clients.recordingClients([answer](std::optional<std::vector<RecordingClient>> l) { *answer = std::move(l); });
        if (!QTest::qWaitFor([&] { return answer->has_value(); }, 30000) || !**answer)
            return std::nullopt;
        return CommunicationAudio::activeInputApps(***answer);
    };
    const std::optional<QSet<QString>> none = QSet<QString>{}, zoomOnly = QSet<QString>{QStringLiteral("us.zoom.xos")};
    {
        CorkedRecorder zoom("/opt/zoom/zoom", "mic");
        ASSERT_TRUE(zoom.ready()) << zoom.error();
        std::optional<QSet<QString>> first;
        TARVIO_ASSERT_SOON((first = recording()).has_value(), 30000);
        EXPECT_EQ(first, none);
        zoom.cork(false);
        TARVIO_ASSERT_SOON(recording() == zoomOnly, 30000);
        zoom.cork(true);
        TARVIO_ASSERT_SOON(recording() == none, 30000);
        zoom.cork(false);
        TARVIO_ASSERT_SOON(recording() == zoomOnly, 30000);
    }
    TARVIO_ASSERT_SOON(recording() == none, 30000);
    server.kill();
    server.waitForFinished(5000);
    qunsetenv("PULSE_SERVER");
}

} // namespace
