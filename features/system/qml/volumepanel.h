#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <vector>

namespace tarvio {

// What the volume panel needs of the model and the output-audio service.
class VolumePanelBackend {
public:
    struct Output {
        std::uint32_t id = 0;
        QString name;
    };
    virtual ~VolumePanelBackend() = default;
    virtual double outputVolume() const = 0;
    virtual bool outputMuted() const = 0;
    virtual void toggleMute() = 0;
    virtual void setVolume(double volume) = 0;
    virtual void setTransientInteraction(bool on) = 0;
    virtual void pointerChanged(bool inside) = 0;
    virtual std::vector<Output> outputs() const = 0;
    // 0 when it cannot be read.
    virtual std::uint32_t defaultOutput() const = 0;
    virtual bool setDefaultOutput(std::uint32_t id) = 0;
    // The state of the (new) default device, read from the system.
    virtual double systemVolume() const = 0;
    virtual bool systemMuted() const = 0;
    // Publishes a device's state in the model at once.
    virtual void setOutputState(double volume, bool muted) = 0;
};

namespace volume {
// Whole percent, truncated; out-of-range and non-finite volumes are held to 0...100.
QString percentText(double volume);
} // namespace volume

class VolumePanelModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the application with its backend")
    Q_PROPERTY(double volume READ volume NOTIFY changed)
    Q_PROPERTY(bool muted READ muted NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(QString muteSymbol READ muteSymbol NOTIFY changed)
    Q_PROPERTY(QString muteLabel READ muteLabel NOTIFY changed)
    Q_PROPERTY(QVariantList outputs READ outputs NOTIFY outputsChanged)
public:
    explicit VolumePanelModel(VolumePanelBackend& backend, QObject* parent = nullptr);

    double volume() const { return m_backend.outputVolume(); }
    bool muted() const { return m_backend.outputMuted(); }
    QString percentText() const { return volume::percentText(volume()); }
    QString muteSymbol() const;
    QString muteLabel() const; // a translation key
    // [{id, title, selected}] as last read.
    QVariantList outputs() const { return m_outputs; }

    Q_INVOKABLE void toggleMute();
    Q_INVOKABLE void setVolume(double volume);
    // Reads the device list and the current default device again.
    Q_INVOKABLE void reloadOutputs();
    Q_INVOKABLE bool chooseOutput(quint32 id);
    Q_INVOKABLE void menuTracking(bool open, bool inside);

public Q_SLOTS:
    // The model's output state changed.
    void refresh();

Q_SIGNALS:
    void changed();
    void outputsChanged();

private:
    VolumePanelBackend& m_backend;
    QVariantList m_outputs;
};

} // namespace tarvio
