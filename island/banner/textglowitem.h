#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

// A line of white text over a soft glow, blurred on the CPU (see
// whiteTextOverGlow): a blur of shader layers compiled its shaders at run
// time, and the compiler kept megabytes for the rest of the process. Only
// the part of the text between revealFrom and revealFrom + revealWidth is
// drawn. The item reaches `radius` beyond the text on every side; the
// text's top left sits at (radius, radius).
class TextGlowItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(TextGlow)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(double revealFrom READ revealFrom WRITE setRevealFrom NOTIFY changed)
    Q_PROPERTY(double revealWidth READ revealWidth WRITE setRevealWidth NOTIFY changed)

public:
    explicit TextGlowItem(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    int radius() const { return m_radius; }
    void setRadius(int radius);
    double revealFrom() const { return m_revealFrom; }
    void setRevealFrom(double x);
    double revealWidth() const { return m_revealWidth; }
    void setRevealWidth(double width);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    template <typename T>
    void set(T& field, const T& value);

    QString m_text;
    QFont m_font;
    QColor m_color = Qt::white;
    int m_radius = 8;
    double m_revealFrom = 0;
    double m_revealWidth = 1e9;
};

} // namespace tarvio
