#include "features/apps/qml/terminalview.h"

#include "features/apps/terminal/terminalsession.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace tarvio {

TerminalView::TerminalView(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setFlag(ItemAcceptsInputMethod, true);
    setFlag(ItemIsFocusScope, true);
    setActiveFocusOnTab(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(false);
    setOpaquePainting(true);
    updateFont();
}

QObject* TerminalView::sessionObject() const { return m_session; }

void TerminalView::setSessionObject(QObject* object)
{
    auto* session = qobject_cast<TerminalSession*>(object);
    if (session == m_session)
        return;
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    m_session = session;
    if (m_session) {
        connect(m_session, &TerminalSession::screenChanged, this, [this] {
            update();
            // The accessible text is the whole screen's; it is read again once
            // per turn of the loop, not once per piece of output.
            if (!m_contentChangePending) {
                m_contentChangePending = true;
                QTimer::singleShot(0, this, [this] {
                    m_contentChangePending = false;
                    Q_EMIT contentChanged();
                });
            }
        });
        connect(m_session, &TerminalSession::appearanceChanged, this, [this] {
            updateFont();
            update();
        });
        connect(m_session, &TerminalSession::focusRequested, this, [this] { forceActiveFocus(Qt::OtherFocusReason); });
        connect(m_session, &TerminalSession::changed, this, [this] {
            // A new shell starts at its live screen, in this view's size.
            m_scrollOffset = 0;
            if (m_session && m_columns > 0)
                m_session->resize(m_columns, m_rows);
            update();
        });
    }
    updateFont();
    updateGrid();
    update();
    Q_EMIT sessionChanged();
}

QString TerminalView::accessibleText() const { return m_session ? m_session->accessibleText() : QString(); }

void TerminalView::updateFont()
{
    const QString family = m_session ? m_session->fontFamily() : QString();
    m_font = family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont(family);
    m_font.setStyleHint(QFont::Monospace);
    m_font.setPointSizeF(m_session ? m_session->fontSize() : 13);
    m_font.setKerning(false);
    const QFontMetricsF metrics(m_font);
    m_cellWidth = std::max<qreal>(1, metrics.horizontalAdvance(QLatin1Char('M')));
    m_cellHeight = std::max<qreal>(1, std::ceil(metrics.height()));
    m_ascent = metrics.ascent();
    updateGrid();
}

void TerminalView::updateGrid()
{
    const int columns = std::max(2, int(width() / m_cellWidth));
    const int rows = std::max(1, int(height() / m_cellHeight));
    if (width() <= 0 || height() <= 0)
        return;
    if (columns != m_columns || rows != m_rows) {
        m_columns = columns;
        m_rows = rows;
        Q_EMIT gridChanged();
    }
    if (m_session)
        m_session->resize(m_columns, m_rows);
}

void TerminalView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    updateGrid();
}

void TerminalView::paint(QPainter* painter)
{
    const TerminalRgb background = m_session ? m_session->background() : terminalRgb(10, 10, 10);
    painter->fillRect(QRectF(0, 0, width(), height()), QColor::fromRgb(background));
    if (!m_session)
        return;
    TerminalScreen& screen = m_session->screen();
    const int rows = std::min(screen.rows(), m_rows > 0 ? m_rows : screen.rows());
    const int columns = screen.columns();
    QFont font = m_font;
    for (int r = 0; r < rows; ++r) {
        const qreal y = r * m_cellHeight;
        // Runs of cells of one look are drawn as one text.
        int c = 0;
        while (c < columns) {
            const TerminalScreen::Cell first = screen.cellAt(r, c, m_scrollOffset);
            QString run = first.text.isEmpty() ? QStringLiteral(" ") : first.text;
            int span = std::max(1, first.width);
            int next = c + span;
            while (next < columns) {
                const TerminalScreen::Cell cell = screen.cellAt(r, next, m_scrollOffset);
                if (cell.width != 1 || first.width != 1 || cell.foreground != first.foreground
                    || cell.background != first.background || cell.bold != first.bold || cell.italic != first.italic
                    || cell.underline != first.underline || cell.defaultBackground != first.defaultBackground)
                    break;
                run += cell.text.isEmpty() ? QStringLiteral(" ") : cell.text;
                ++span;
                ++next;
            }
            const QRectF rect(c * m_cellWidth, y, span * m_cellWidth, m_cellHeight);
            if (!first.defaultBackground)
                painter->fillRect(rect, QColor::fromRgb(first.background));
            if (!run.trimmed().isEmpty()) {
                font.setBold(first.bold);
                font.setItalic(first.italic);
                font.setUnderline(first.underline);
                painter->setFont(font);
                painter->setPen(QColor::fromRgb(first.foreground));
                if (first.width == 1 && run.size() == span) {
                    // One glyph per cell, so fallback fonts keep the grid.
                    for (int i = 0; i < span; ++i)
                        if (run[i] != QLatin1Char(' '))
                            painter->drawText(QPointF((c + i) * m_cellWidth, y + m_ascent), QString(run[i]));
                } else {
                    painter->drawText(QPointF(c * m_cellWidth, y + m_ascent), run);
                }
            }
            c = next;
        }
    }
    if (m_scrollOffset == 0 && screen.cursorVisible() && m_session->running()) {
        const QRectF cursor(screen.cursorColumn() * m_cellWidth, screen.cursorRow() * m_cellHeight, m_cellWidth,
                            m_cellHeight);
        QColor colour = QColor::fromRgb(m_session->foreground());
        if (hasActiveFocus()) {
            colour.setAlphaF(0.7);
            painter->fillRect(cursor, colour);
        } else {
            painter->setPen(colour);
            painter->drawRect(cursor.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
}

bool TerminalView::event(QEvent* event)
{
    // Tab and Backtab belong to the shell, not to focus changes.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QQuickPaintedItem::event(event);
}

void TerminalView::keyPressEvent(QKeyEvent* event)
{
    if (!m_session || !m_session->running()) {
        event->ignore();
        return;
    }
    const auto mods = event->modifiers();
    if ((mods & Qt::ControlModifier) && (mods & Qt::ShiftModifier) && event->key() == Qt::Key_V) {
        m_session->screen().paste(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (mods == Qt::ShiftModifier && (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
        const int step = std::max(1, m_rows - 1) * (event->key() == Qt::Key_PageUp ? 1 : -1);
        m_scrollOffset = std::clamp(m_scrollOffset + step, 0, m_session->screen().scrollbackLines());
        update();
        event->accept();
        return;
    }
    if (m_session->screen().key(event->key(), mods, event->text())) {
        if (m_scrollOffset != 0) {
            m_scrollOffset = 0;
            update();
        }
        event->accept();
        return;
    }
    event->ignore();
}

void TerminalView::inputMethodEvent(QInputMethodEvent* event)
{
    if (m_session && m_session->running() && !event->commitString().isEmpty())
        m_session->screen().key(0, Qt::NoModifier, event->commitString());
    event->accept();
}

QPoint TerminalView::cellAt(const QPointF& position) const
{
    return {int(position.x() / m_cellWidth), int(position.y() / m_cellHeight)};
}

namespace {

std::optional<TerminalScreen::MouseButton> buttonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return TerminalScreen::MouseButton::left;
    case Qt::MiddleButton: return TerminalScreen::MouseButton::middle;
    case Qt::RightButton: return TerminalScreen::MouseButton::right;
    default: return std::nullopt;
    }
}

} // namespace

void TerminalView::mousePressEvent(QMouseEvent* event)
{
    forceActiveFocus(Qt::MouseFocusReason);
    if (m_session && m_session->running() && m_session->screen().mouseReporting()) {
        if (const auto button = buttonOf(event->button())) {
            const QPoint cell = cellAt(event->position());
            m_session->screen().mouseMove(cell.y(), cell.x(), event->modifiers());
            m_session->screen().mouseButton(*button, true, event->modifiers());
        }
    }
    event->accept();
}

void TerminalView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_session && m_session->running() && m_session->screen().mouseReporting())
        if (const auto button = buttonOf(event->button()))
            m_session->screen().mouseButton(*button, false, event->modifiers());
    event->accept();
}

void TerminalView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_session && m_session->running() && m_session->screen().mouseReporting()) {
        const QPoint cell = cellAt(event->position());
        m_session->screen().mouseMove(cell.y(), cell.x(), event->modifiers());
    }
    event->accept();
}

void TerminalView::wheelEvent(QWheelEvent* event)
{
    if (!m_session) {
        event->ignore();
        return;
    }
    m_wheelRemainder += event->angleDelta().y() / 40.0; // three lines a notch
    const int lines = int(m_wheelRemainder);
    m_wheelRemainder -= lines;
    if (lines == 0) {
        event->accept();
        return;
    }
    TerminalScreen& screen = m_session->screen();
    if (m_session->running() && screen.mouseReporting()) {
        const QPoint cell = cellAt(event->position());
        screen.mouseMove(cell.y(), cell.x(), event->modifiers());
        const auto button = lines > 0 ? TerminalScreen::MouseButton::wheelUp : TerminalScreen::MouseButton::wheelDown;
        for (int i = 0; i < std::abs(lines); ++i)
            screen.mouseButton(button, true, event->modifiers());
    } else if (!screen.altScreen()) {
        m_scrollOffset = std::clamp(m_scrollOffset + lines, 0, screen.scrollbackLines());
        update();
    }
    event->accept();
}

} // namespace tarvio
