#pragma once

#include "features/apps/terminal/terminalsession.h"
#include "ui/qmlinstance.h"

#include <QFont>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

namespace tarvio {

// Draws the session's screen cell by cell and hands it the keyboard, the
// mouse, the wheel (scroll-back, or reports when the program asked), pastes
// (Ctrl+Shift+V) and its size in cells.
class TerminalView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    Q_PROPERTY(int columns READ columns NOTIFY gridChanged)
    Q_PROPERTY(int rows READ rows NOTIFY gridChanged)
    // The screen's text for assistive technology, cut to its end.
    Q_PROPERTY(QString accessibleText READ accessibleText NOTIFY contentChanged)

public:
    explicit TerminalView(QQuickItem* parent = nullptr);

    QObject* sessionObject() const;
    void setSessionObject(QObject* session);
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    QString accessibleText() const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void sessionChanged();
    void gridChanged();
    void contentChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    bool event(QEvent* event) override;

private:
    void updateFont();
    void updateGrid();
    QPoint cellAt(const QPointF& position) const;

    QPointer<TerminalSession> m_session;
    QFont m_font;
    qreal m_cellWidth = 8;
    qreal m_cellHeight = 16;
    qreal m_ascent = 12;
    int m_columns = 0;
    int m_rows = 0;
    int m_scrollOffset = 0;
    qreal m_wheelRemainder = 0;
    bool m_contentChangePending = false;
};

// The terminal tab's session as the Terminal singleton of Tarvio.Apps, set
// by AppsModule::publish.
struct TerminalSessionSingleton : QmlSingleton<TerminalSession> {
    Q_GADGET
    QML_FOREIGN(tarvio::TerminalSession)
    QML_NAMED_ELEMENT(Terminal)
    QML_SINGLETON
};

} // namespace tarvio
