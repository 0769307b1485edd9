#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <QString>
#include <Qt>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace tarvio {

// An opaque colour as 0xAARRGGBB, the form QColor::fromRgb takes.
using TerminalRgb = unsigned int;
constexpr TerminalRgb terminalRgb(int r, int g, int b)
{
    return 0xff000000u | (unsigned(r & 0xff) << 16) | (unsigned(g & 0xff) << 8) | unsigned(b & 0xff);
}

// The emulated screen of one shell: the program's output goes in, the
// cells, scroll-back, cursor and title come out, and keys, pastes and mouse
// reports turn into the bytes the program reads. Main thread.
class TerminalScreen {
public:
    struct Cell {
        QString text; // empty: blank
        TerminalRgb foreground = 0;
        TerminalRgb background = 0;
        bool defaultBackground = true;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        int width = 1; // 2 for a wide character; its right half is width 0
        bool operator==(const Cell&) const = default;
    };
    enum class MouseButton { left = 1, middle = 2, right = 3, wheelUp = 4, wheelDown = 5 };

    TerminalScreen(int rows, int columns);
    ~TerminalScreen();
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    // Bytes for the program: typed keys, pastes, mouse reports, answers to
    // its queries.
    std::function<void(const QByteArray&)> onInput;
    std::function<void(const QString&)> onTitle;
    // Something on screen changed.
    std::function<void()> onChanged;

    void feed(const QByteArray& output);
    void resize(int rows, int columns);
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    void setDefaultColors(TerminalRgb foreground, TerminalRgb background);

    // Lines that scrolled off the top, oldest first, at most `scrollbackLimit`.
    int scrollbackLines() const { return int(m_scrollback.size()); }
    static constexpr int scrollbackLimit = 5000;
    // A cell of the view scrolled back by `scrollOffset` lines (0: the
    // live screen).
    Cell cellAt(int row, int column, int scrollOffset = 0) const;
    int cursorRow() const { return m_cursorRow; }
    int cursorColumn() const { return m_cursorColumn; }
    bool cursorVisible() const { return m_cursorVisible; }
    bool altScreen() const { return m_altScreen; }
    // The program asked for mouse reports.
    bool mouseReporting() const { return m_mouseMode != 0; }

    // A key of the keyboard; false when it means nothing to a terminal.
    bool key(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
    // Bracketed when the program asked for it.
    void paste(const QString& text);
    void mouseMove(int row, int column, Qt::KeyboardModifiers modifiers);
    void mouseButton(MouseButton button, bool pressed, Qt::KeyboardModifiers modifiers);

    // The shown screen as text, rows joined by newlines, trailing blanks
    // dropped.
    QString text() const;

private:
    struct Impl;
    friend struct Impl;
    Impl& live() const;
    std::unique_ptr<Impl> m_impl;
    int m_rows;
    int m_columns;
    int m_cursorRow = 0;
    int m_cursorColumn = 0;
    bool m_cursorVisible = true;
    bool m_altScreen = false;
    int m_mouseMode = 0;
    std::deque<std::vector<Cell>> m_scrollback;
};

} // namespace tarvio
