#pragma once

#include "features/tools/translation.h"
#include "platform/clock.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

class Defaults;

// The language pair, stored as JSON {source, target}.
struct TranslationPreferences {
    QString source;
    QString target;
    bool operator==(const TranslationPreferences&) const = default;
    bool valid() const;
    static std::optional<TranslationPreferences> decode(const QByteArray& json);
    QByteArray encode() const;
};

// The translate tab's model: the typed text, the pair, the translation and
// its state. Edits translate after a pause; at most one request runs, and an
// answer for a superseded request is dropped. Main thread.
class TranslateWorkbench : public QObject {
    Q_OBJECT

public:
    static inline const QString preferencesKey = QStringLiteral("tarvio.translation.languages");
    static constexpr double defaultDebounce = 0.55;

    // One translation; destroying or cancelling the call drops its answer.
    using Operation = std::function<std::unique_ptr<HttpCall>(const TextTranslationRequest&,
                                                              std::function<void(TextTranslationOutcome)>)>;

    TranslateWorkbench(Clock& clock, Defaults& defaults, const QString& preferredLanguage, double debounceSeconds,
                       Operation operation, QObject* parent = nullptr);
    ~TranslateWorkbench() override;

    const TranslationPreferences& preferences() const { return m_preferences; }
    const QString& input() const { return m_input; }
    void setInput(const QString& text);
    const QString& output() const { return m_output; }
    const std::optional<QString>& detectedLanguage() const { return m_detected; }
    bool isTranslating() const { return m_translating; }
    const std::optional<QString>& error() const { return m_error; }
    bool canSwap() const;

    void schedule(bool immediate);
    void cancel();
    void clear();
    void swap();
    bool restore(const TranslationPreferences& preferences);

Q_SIGNALS:
    void changed();

private:
    void run(std::uint64_t generation, const TextTranslationRequest& request);
    void finished(std::uint64_t generation, const TextTranslationOutcome& outcome);

    Clock& m_clock;
    Defaults& m_defaults;
    double m_debounce;
    Operation m_operation;
    TranslationPreferences m_preferences;
    QString m_input;
    QString m_output;
    std::optional<QString> m_detected;
    bool m_translating = false;
    std::optional<QString> m_error;
    std::uint64_t m_generation = 0;
    ClockTask m_wait;
    std::shared_ptr<HttpCall> m_call;
};

} // namespace tarvio
