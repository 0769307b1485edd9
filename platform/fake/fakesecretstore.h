#pragma once

#include "platform/secretstore.h"

#include <QHash>
#include <QPair>
#include <deque>

namespace tarvio {

// In-memory keyring. Answers are queued and delivered by `deliver()` (or at
// once with `immediate`), so tests can act while a read is pending.
class FakeSecretStore : public SecretStore {
public:
    bool immediate = true;
    std::optional<QString> writeError; // every write fails with it when set
    int writes = 0;

    QHash<QPair<QString, QString>, QByteArray> items;

    void read(const QString& service, const QString& account,
              std::function<void(std::optional<QByteArray>)> done) override
    {
        post([this, key = qMakePair(service, account), done = std::move(done)] {
            const auto it = items.constFind(key);
            done(it == items.cend() ? std::nullopt : std::optional<QByteArray>(*it));
        });
    }
    void write(const QString& service, const QString& account, const QByteArray& value,
               std::function<void(std::optional<QString>)> done) override
    {
        post([this, key = qMakePair(service, account), value, done = std::move(done)] {
            ++writes;
            if (!writeError)
                items.insert(key, value);
            done(writeError);
        });
    }
    void remove(const QString& service, const QString& account, std::function<void()> done) override
    {
        post([this, key = qMakePair(service, account), done = std::move(done)] {
            items.remove(key);
            done();
        });
    }

    bool deliver()
    {
        if (m_pending.empty())
            return false;
        auto next = std::move(m_pending.front());
        m_pending.pop_front();
        next();
        return true;
    }
    void deliverAll()
    {
        while (deliver()) {
        }
    }
    std::size_t pending() const { return m_pending.size(); }

private:
    void post(std::function<void()> fn)
    {
        if (immediate)
            fn();
        else
            m_pending.push_back(std::move(fn));
    }
    std::deque<std::function<void()>> m_pending;
};

} // namespace tarvio
