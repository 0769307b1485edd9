#pragma once

#include "platform/audioclients.h"
#include "platform/fake/fakereplies.h"

namespace tarvio {

// Answers with `clients` as they are when the reply is delivered.
class FakeAudioClients final : public AudioClients {
public:
    void recordingClients(std::function<void(std::optional<std::vector<RecordingClient>>)> done) override
    {
        ++calls;
        m_replies.deliver([this, done = std::move(done)] {
            done(serverAnswers ? std::optional(clients) : std::nullopt);
        });
    }
    void setChangeHandler(std::function<void()> handler) override { changed = std::move(handler); }
    std::vector<RecordingClient> clients;
    std::function<void()> changed; // the streams' notices
    bool serverAnswers = true;
    int calls = 0;
    FakeReplies& replies() { return m_replies; }

private:
    FakeReplies m_replies;
};

} // namespace tarvio
