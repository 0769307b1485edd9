#include "features/system/qml/volumepanel.h"

#include "platform/base/saturating.h"
#include "ui/symbols.h"

#include <QVariantMap>

namespace tarvio {

namespace volume {
QString percentText(double volume)
{
    // The tiny allowance keeps 0.29 (28.999… after the multiplication) at 29.
    const double percent = clampFinite(volume * 100 + 1e-9, 0, 100, 0);
    return QString::number(saturatingInt(percent)) + QLatin1Char('%');
}
} // namespace volume

VolumePanelModel::VolumePanelModel(VolumePanelBackend& backend, QObject* parent)
    : QObject(parent), m_backend(backend)
{
    reloadOutputs();
}

QString VolumePanelModel::muteSymbol() const
{
    return muted() ? TARVIO_SYMBOL("speaker.slash.fill") : TARVIO_SYMBOL("speaker.wave.2.fill");
}

QString VolumePanelModel::muteLabel() const { return muted() ? QStringLiteral("Unmute") : QStringLiteral("Mute"); }

void VolumePanelModel::toggleMute() { m_backend.toggleMute(); }

void VolumePanelModel::setVolume(double volume) { m_backend.setVolume(volume); }

void VolumePanelModel::reloadOutputs()
{
    const std::uint32_t current = m_backend.defaultOutput();
    QVariantList list;
    for (const auto& output : m_backend.outputs()) {
        QVariantMap item;
        item.insert(QStringLiteral("id"), static_cast<quint32>(output.id));
        item.insert(QStringLiteral("title"), output.name);
        item.insert(QStringLiteral("selected"), current != 0 && output.id == current);
        list.append(item);
    }
    if (list == m_outputs)
        return;
    m_outputs = list;
    Q_EMIT outputsChanged();
}

bool VolumePanelModel::chooseOutput(quint32 id)
{
    if (!m_backend.setDefaultOutput(id))
        return false;
    m_backend.setOutputState(m_backend.systemVolume(), m_backend.systemMuted());
    reloadOutputs();
    refresh();
    return true;
}

void VolumePanelModel::menuTracking(bool open, bool inside)
{
    m_backend.setTransientInteraction(open);
    m_backend.pointerChanged(open || inside);
}

void VolumePanelModel::refresh() { Q_EMIT changed(); }

} // namespace tarvio
