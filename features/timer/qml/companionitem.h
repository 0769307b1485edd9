#pragma once

#include "features/timer/companionanimation.h"

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace tarvio {

// The Pomodoro companion: an animated picture when one exists, else the
// drawn character, the user's own picture for "Custom", else the built-in
// figure. It draws the time it is given; callers drive it. With `drawnOnly`
// it is the plain drawn character (the desktop companion, previews).
class PomodoroCompanionItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PomodoroCompanion)
    Q_PROPERTY(QString character READ character WRITE setCharacter NOTIFY changed)
    Q_PROPERTY(bool isBreak READ isBreak WRITE setIsBreak NOTIFY changed)
    Q_PROPERTY(double time READ time WRITE setTime NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY changed)
    Q_PROPERTY(bool drawnOnly READ drawnOnly WRITE setDrawnOnly NOTIFY changed)
    Q_PROPERTY(QString customImagePath READ customImagePath WRITE setCustomImagePath NOTIFY changed)
    Q_PROPERTY(QString rendering READ rendering NOTIFY changed)

public:
    explicit PomodoroCompanionItem(QQuickItem* parent = nullptr);

    QString character() const { return m_character; }
    void setCharacter(const QString& v);
    bool isBreak() const { return m_isBreak; }
    void setIsBreak(bool v);
    double time() const { return m_time; }
    void setTime(double v);
    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool v);
    bool drawnOnly() const { return m_drawnOnly; }
    void setDrawnOnly(bool v);
    QString customImagePath() const { return m_customPath; }
    void setCustomImagePath(const QString& v);
    QString rendering() const;

    void paint(QPainter* painter) override;

    // The folder imported pictures must lie in; set by the composition root.
    static void setCharactersFolder(const QString& folder);

Q_SIGNALS:
    void changed();

private:
    void loadImage();
    QString m_character = QStringLiteral("Sorrel");
    bool m_isBreak = false;
    double m_time = 0;
    bool m_reduceMotion = false;
    bool m_drawnOnly = false;
    QString m_customPath;
    QImage m_image;
    int m_generation = 0;
    std::shared_ptr<companion::CompanionAnimation> m_animation;
    double m_began = -1; // the time the sprite was first shown
};

} // namespace tarvio
