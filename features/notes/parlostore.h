#pragma once

#include "platform/clock.h"
#include "platform/defaults.h"

#include <QObject>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace tarvio {

// The teleprompter's whole state as one record (the settings backup's "parlo").
struct ParloPreferences {
    QString script;
    double speed = 30;
    double fontSize = 30;
    bool mirrored = false;
    double opacity = 1;
    bool operator==(const ParloPreferences&) const = default;
};

void to_json(nlohmann::json& j, const ParloPreferences& v);
// Speeds above 0 and up to 3 are the old lines-per-second form: times 42.
void from_json(const nlohmann::json& j, ParloPreferences& v);

// The teleprompter script in "parlo.txt" and its four settings in the
// defaults. The script is written 250 ms after the last change, whole and
// atomically, 0600 in a 0700 folder.
class ParloStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString script READ script WRITE setScript NOTIFY scriptChanged)
    Q_PROPERTY(QString shownScript READ shownScript NOTIFY scriptChanged)
    Q_PROPERTY(bool scriptCut READ scriptCut NOTIFY scriptChanged)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(double fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)
    Q_PROPERTY(QString saveError READ saveErrorText NOTIFY saveErrorChanged)

public:
    static inline const QString speedKey = QStringLiteral("tarvio.parlo.speed");
    static inline const QString fontSizeKey = QStringLiteral("tarvio.parlo.fontSize");
    static inline const QString mirroredKey = QStringLiteral("tarvio.parlo.mirrored");
    static inline const QString opacityKey = QStringLiteral("tarvio.parlo.opacity");
    static constexpr double saveDelay = 0.25;
    static constexpr qsizetype maximumScriptLength = 1'000'000;
    // A longer file is no script of ours: four bytes per character, and room
    // for combining marks.
    static constexpr qint64 maximumScriptFileBytes = 16 * 1024 * 1024;

    // `folder` is the data folder; the script is folder/parlo.txt.
    ParloStore(Defaults& defaults, Clock& clock, QString folder, QObject* parent = nullptr);

    QString script() const { return m_script; }
    void setScript(const QString& script);
    // The views lay out at most maximumScriptLength characters of a longer
    // script (a huge layout takes the program down); the rest is kept.
    QString shownScript() const { return m_shownLength < 0 ? m_script : m_shown; }
    bool scriptCut() const { return m_shownLength >= 0; }
    // The editor's change to the shown part; a cut-off rest stays after it.
    Q_INVOKABLE void editShown(const QString& text);
    double speed() const { return m_speed; }
    void setSpeed(double v);
    double fontSize() const { return m_fontSize; }
    void setFontSize(double v);
    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool v);
    double opacity() const { return m_opacity; }
    void setOpacity(double v);
    const std::optional<QString>& saveError() const { return m_saveError; }
    QString saveErrorText() const { return m_saveError.value_or(QString()); }

    ParloPreferences preferences() const { return {m_script, m_speed, m_fontSize, m_mirrored, m_opacity}; }
    // Whether restore() takes the record: a script without NUL within the
    // length cap, speed, size and opacity within the sliders' ranges.
    static bool acceptable(const ParloPreferences& p);
    // False, changing nothing, when the record is not acceptable or the
    // script cannot be written.
    bool restore(const ParloPreferences& p);
    void scheduleSave();
    bool savePending() const { return m_saveTask.isActive(); }
    // Cancels the pending save and writes now (the tab's disappearance).
    Q_INVOKABLE void flush();
    void persistScript();
    QString scriptPath() const;
    // Writes so far, for tests of the debounce.
    int writes() const { return m_writes; }

Q_SIGNALS:
    void scriptChanged();
    void speedChanged();
    void fontSizeChanged();
    void mirroredChanged();
    void opacityChanged();
    void saveErrorChanged();

private:
    std::optional<QString> writeScript(const QString& script);
    void takeScript(const QString& script);
    void setSaveError(std::optional<QString> e);

    Defaults& m_defaults;
    Clock& m_clock;
    QString m_folder;
    QString m_script;
    QString m_shown;
    qsizetype m_shownLength = -1; // where the shown part ends; -1: it is all shown
    double m_speed = 30;
    double m_fontSize = 30;
    bool m_mirrored = false;
    double m_opacity = 1;
    std::optional<QString> m_saveError;
    ClockTask m_saveTask;
    bool m_unreadable = false; // the file on disk could not be read
    int m_writes = 0;
};

} // namespace tarvio
