#include "features/apps/terminal/terminalscreen.h"

#include "features/apps/terminal/vtermcalls.h"
#include "platform/ondemandmodule.h"

#include <QChar>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace tarvio {

namespace {

// Opened with the first terminal; an install without the module cannot
// emulate one.
const VTermCalls& libvterm()
{
    static const VTermCalls* calls = [] {
        using Entry = const VTermCalls* (*)();
        const auto entry = onDemandEntry<Entry>("tarvio-vterm.so", "tarvio_vterm_calls");
        return entry ? entry() : nullptr;
    }();
    if (!calls)
        qFatal("The terminal's emulation (tarvio-vterm.so) cannot be loaded.");
    return *calls;
}

void applyDefaultColors(VTerm* vt, TerminalRgb foreground, TerminalRgb background)
{
    VTermColor fg, bg;
    vterm_color_rgb(&fg, uint8_t(foreground >> 16), uint8_t(foreground >> 8), uint8_t(foreground));
    vterm_color_rgb(&bg, uint8_t(background >> 16), uint8_t(background >> 8), uint8_t(background));
    libvterm().vterm_state_set_default_colors(libvterm().vterm_obtain_state(vt), &fg, &bg);
}

} // namespace

struct TerminalScreen::Impl {
    TerminalScreen& owner;
    VTerm* vt = nullptr; // null until live() starts the emulation
    VTermScreen* screen = nullptr;
    std::optional<std::pair<TerminalRgb, TerminalRgb>> defaultColors;
    // The emulation's own start is no change of the screen.
    bool opening = false;
    // While output is parsed, changes are noted and reported once at its end:
    // a report per cursor move made bulk output crawl.
    bool feeding = false;
    bool changedWhileFeeding = false;
    // Three faults of libvterm 0.1.4 that output can reach, mended on the way
    // in; each holds across pieces of output.
    // - It takes a C1 control written in UTF-8 (U+0080 to U+009F) for a
    //   character of width -1: the cursor steps off the line's left end and
    //   the next insert overwrites memory. Those controls are dropped. Its
    //   decoder also keeps an unfinished sequence that was all of its text
    //   through controls and escapes, and finishes it with the next text:
    //   0xc2, ESC [ D, 0x85 made one. So a multi-byte sequence goes in only
    //   whole; one cut short by another byte becomes U+FFFD.
    // - It keeps a CSI's 17th and later arguments past the end of its array.
    //   Separators after the 15th are dropped.
    // - Its REP (CSI n b) loops for ever when the last character has no
    //   width (none yet, or a lone combining mark), and puts a wide one's
    //   right half past the line's end. Such a REP is cancelled (CAN in
    //   place of its final byte) unless the last character surely takes one
    //   column.
    static constexpr int csiSeparatorLimit = 15;
    enum class Escape { none, escape, csi, string };
    Escape escape = Escape::none;
    int csiSeparators = 0;
    // A cursor saved at a larger size comes back outside the screen (ESC 8,
    // CSI ? 1048 l, CSI ? 1049 l), so output is cut after each such sequence
    // and the cursor checked; these are the offsets in the mended output.
    bool restoresCursor = false;
    std::vector<qsizetype> cursorChecks;
    bool csiPlain = true;         // no leader or intermediate bytes so far
    bool lastNarrow = false;      // the last character printed surely takes one column
    char32_t codepoint = 0;       // a UTF-8 sequence being read
    int continuationsLeft = 0;
    // A multi-byte sequence not yet whole, held back; libvterm reads up to six.
    char held[6] = {};
    int heldCount = 0;
    int heldLength = 0;

    static int sequenceLength(unsigned char lead)
    {
        return lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf8 ? 4 : lead < 0xfc ? 5 : lead < 0xfe ? 6 : 1;
    }

    static bool zeroWidth(char32_t c)
    {
        const auto category = QChar::category(c);
        return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing
            || category == QChar::Other_Format || category == QChar::Other_NotAssigned;
    }

    // Follows one byte in the ground state: what it prints.
    void printed(unsigned char c)
    {
        if (c < 0x80) {
            continuationsLeft = 0;
            if (c >= 0x20 && c < 0x7f)
                lastNarrow = true;
            return;
        }
        if (c < 0xc0) {
            if (continuationsLeft == 0) {
                lastNarrow = false;
                return;
            }
            codepoint = (codepoint << 6) | (c & 0x3f);
            // libvterm's widths are 1 below U+1100 but for marks and format
            // characters.
            if (--continuationsLeft == 0)
                lastNarrow = codepoint < 0x1100 && !zeroWidth(codepoint);
            return;
        }
        continuationsLeft = sequenceLength(c) - 1;
        codepoint = c & (0x7f >> sequenceLength(c));
        lastNarrow = false;
    }

    QByteArray mended(const QByteArray& output)
    {
        QByteArray out;
        out.reserve(output.size() + heldCount + 3);
        for (const char byte : output) {
            const auto c = static_cast<unsigned char>(byte);
            if (heldLength > 0) {
                if (c >= 0x80 && c < 0xc0) {
                    held[heldCount++] = byte;
                    if (heldCount < heldLength)
                        continue;
                    const auto lead = static_cast<unsigned char>(held[0]);
                    const auto second = static_cast<unsigned char>(held[1]);
                    if (!(lead == 0xc2 && second < 0xa0)) // not a C1 control
                        for (int i = 0; i < heldCount; ++i)
                            pass(out, static_cast<unsigned char>(held[i]));
                    heldLength = heldCount = 0;
                    continue;
                }
                pass(out, 0xef); // U+FFFD
                pass(out, 0xbf);
                pass(out, 0xbd);
                heldLength = heldCount = 0;
            }
            if (sequenceLength(c) > 1) {
                held[0] = byte;
                heldCount = 1;
                heldLength = sequenceLength(c);
                continue;
            }
            pass(out, c);
        }
        return out;
    }

    // Follows one byte through the escape state and adds it to `out`.
    void pass(QByteArray& out, unsigned char c)
    {
        if (c == 0x1b) {
            escape = Escape::escape;
            continuationsLeft = 0;
        } else if (c == 0x18 || c == 0x1a) {
            if (escape != Escape::none)
                escape = Escape::none;
        } else if (escape == Escape::none) {
            printed(c);
        } else if (escape == Escape::escape) {
            // Controls, intermediate bytes and bytes above ASCII leave the
            // escape pending: libvterm opens a CSI at a later [ too.
            if (c == '[') {
                escape = Escape::csi;
                csiSeparators = 0;
                csiPlain = true;
            } else if (c == ']' || c == 'P' || c == '_' || c == '^' || c == 'X') {
                escape = Escape::string;
                lastNarrow = false;
            } else if (c >= 0x30 && c < 0x7f) {
                escape = Escape::none;
                lastNarrow = false;
                restoresCursor = c == '8';
            }
        } else if (escape == Escape::string) {
            if (c == 0x07)
                escape = Escape::none;
        } else { // a CSI
            if (c == ';' || c == ':') {
                if (csiSeparators == csiSeparatorLimit)
                    return;
                ++csiSeparators;
            } else if ((c >= 0x3c && c <= 0x3f) || (c >= 0x20 && c <= 0x2f)) {
                csiPlain = false;
            } else if (c >= 0x80) {
                // libvterm drops the CSI and this byte with it.
                escape = Escape::none;
                lastNarrow = false;
            } else if (c >= 0x40 && c <= 0x7e) {
                escape = Escape::none;
                if (c == 'b' && !(csiPlain && lastNarrow))
                    c = 0x18;
                else if (!csiPlain)
                    lastNarrow = false;
                restoresCursor = c == 'l';
            }
        }
        out += char(c);
        if (restoresCursor) {
            restoresCursor = false;
            cursorChecks.push_back(out.size());
        }
    }

    // A cursor off the screen, where libvterm would write past its buffers,
    // is put back: any CSI it knows clamps the cursor, and this one sets the
    // cursor's visibility as it is. Only between sequences. A CSI that
    // restored the cursor clamped it without a report, so the position is
    // read again.
    void keepCursorOnScreen()
    {
        VTermState* state = libvterm().vterm_obtain_state(vt);
        VTermPos cursor;
        libvterm().vterm_state_get_cursorpos(state, &cursor);
        if (cursor.row < 0 || cursor.row >= owner.m_rows || cursor.col < 0 || cursor.col >= owner.m_columns) {
            const QByteArray fix = owner.m_cursorVisible ? QByteArrayLiteral("\x1b[?25h") : QByteArrayLiteral("\x1b[?25l");
            libvterm().vterm_input_write(vt, fix.constData(), size_t(fix.size()));
            libvterm().vterm_state_get_cursorpos(state, &cursor);
        }
        if (cursor.row != owner.m_cursorRow || cursor.col != owner.m_cursorColumn) {
            owner.m_cursorRow = cursor.row;
            owner.m_cursorColumn = cursor.col;
            changed();
        }
    }

    void resized() { lastNarrow = false; }

    static Impl& of(void* user) { return *static_cast<Impl*>(user); }

    TerminalScreen::Cell convert(VTermScreenCell cell) const
    {
        TerminalScreen::Cell out;
        if (cell.chars[0] == uint32_t(-1)) { // the right half of a wide character
            out.width = 0;
            return out;
        }
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i]; ++i) {
            const char32_t c = cell.chars[i];
            out.text += QString::fromUcs4(&c, 1);
        }
        out.width = cell.width;
        out.bold = cell.attrs.bold;
        out.italic = cell.attrs.italic;
        out.underline = cell.attrs.underline != 0;
        out.defaultBackground = VTERM_COLOR_IS_DEFAULT_BG(&cell.bg);
        libvterm().vterm_screen_convert_color_to_rgb(screen, &cell.fg);
        libvterm().vterm_screen_convert_color_to_rgb(screen, &cell.bg);
        out.foreground = terminalRgb(cell.fg.rgb.red, cell.fg.rgb.green, cell.fg.rgb.blue);
        out.background = terminalRgb(cell.bg.rgb.red, cell.bg.rgb.green, cell.bg.rgb.blue);
        if (cell.attrs.reverse) {
            std::swap(out.foreground, out.background);
            out.defaultBackground = false;
        }
        return out;
    }

    void changed()
    {
        if (opening)
            return;
        if (feeding)
            changedWhileFeeding = true;
        else if (owner.onChanged)
            owner.onChanged();
    }

    static int damage(VTermRect, void* user)
    {
        of(user).changed();
        return 1;
    }
    static int moveCursor(VTermPos pos, VTermPos, int visible, void* user)
    {
        Impl& self = of(user);
        self.owner.m_cursorRow = pos.row;
        self.owner.m_cursorColumn = pos.col;
        self.owner.m_cursorVisible = visible;
        self.changed();
        return 1;
    }
    static int setProperty(VTermProp prop, VTermValue* value, void* user)
    {
        Impl& self = of(user);
        switch (prop) {
        case VTERM_PROP_TITLE:
            if (self.owner.onTitle)
                self.owner.onTitle(QString::fromUtf8(value->string ? value->string : ""));
            break;
        case VTERM_PROP_CURSORVISIBLE: self.owner.m_cursorVisible = value->boolean; break;
        case VTERM_PROP_ALTSCREEN: self.owner.m_altScreen = value->boolean; break;
        case VTERM_PROP_MOUSE: self.owner.m_mouseMode = value->number; break;
        default: break;
        }
        self.changed();
        return 1;
    }
    static int pushLine(int cols, const VTermScreenCell* cells, void* user)
    {
        Impl& self = of(user);
        std::vector<TerminalScreen::Cell> line;
        line.reserve(size_t(cols));
        for (int i = 0; i < cols; ++i)
            line.push_back(self.convert(cells[i]));
        auto& back = self.owner.m_scrollback;
        back.push_back(std::move(line));
        while (int(back.size()) > TerminalScreen::scrollbackLimit)
            back.pop_front();
        return 1;
    }
    static const VTermScreenCallbacks& callbacks()
    {
        static const VTermScreenCallbacks c = {&damage, nullptr, &moveCursor, &setProperty,
                                               nullptr, nullptr, &pushLine,   nullptr};
        return c;
    }
    static void output(const char* bytes, size_t length, void* user)
    {
        Impl& self = of(user);
        if (self.owner.onInput)
            self.owner.onInput(QByteArray(bytes, qsizetype(length)));
    }
};

namespace {

VTermModifier modifiersOf(Qt::KeyboardModifiers m)
{
    int out = VTERM_MOD_NONE;
    if (m & Qt::ShiftModifier)
        out |= VTERM_MOD_SHIFT;
    if (m & Qt::AltModifier)
        out |= VTERM_MOD_ALT;
    if (m & Qt::ControlModifier)
        out |= VTERM_MOD_CTRL;
    return VTermModifier(out);
}

int clampSize(int n) { return std::clamp(n, 1, 1000); }

} // namespace

TerminalScreen::TerminalScreen(int rows, int columns)
    : m_impl(std::make_unique<Impl>(Impl{*this})), m_rows(clampSize(rows)), m_columns(clampSize(columns))
{
}

TerminalScreen::~TerminalScreen()
{
    if (m_impl->vt)
        libvterm().vterm_free(m_impl->vt);
}

// The emulation starts with the first use of the screen: a session made at
// start-up and never shown loads no library.
TerminalScreen::Impl& TerminalScreen::live() const
{
    Impl& d = *m_impl;
    if (d.vt)
        return d;
    d.opening = true;
    d.vt = libvterm().vterm_new(m_rows, m_columns);
    libvterm().vterm_set_utf8(d.vt, 1);
    libvterm().vterm_output_set_callback(d.vt, &Impl::output, &d);
    d.screen = libvterm().vterm_obtain_screen(d.vt);
    libvterm().vterm_screen_set_callbacks(d.screen, &Impl::callbacks(), &d);
    libvterm().vterm_screen_set_damage_merge(d.screen, VTERM_DAMAGE_SCROLL);
    libvterm().vterm_screen_enable_altscreen(d.screen, 1);
    libvterm().vterm_screen_reset(d.screen, 1);
    if (d.defaultColors)
        applyDefaultColors(d.vt, d.defaultColors->first, d.defaultColors->second);
    d.opening = false;
    return d;
}

void TerminalScreen::feed(const QByteArray& output)
{
    if (output.isEmpty())
        return;
    live();
    m_impl->cursorChecks.clear();
    const QByteArray bytes = m_impl->mended(output);
    if (bytes.isEmpty())
        return;
    m_impl->feeding = true;
    m_impl->changedWhileFeeding = false;
    qsizetype written = 0;
    for (const qsizetype check : m_impl->cursorChecks) {
        libvterm().vterm_input_write(live().vt, bytes.constData() + written, size_t(check - written));
        written = check;
        m_impl->keepCursorOnScreen();
    }
    libvterm().vterm_input_write(live().vt, bytes.constData() + written, size_t(bytes.size() - written));
    libvterm().vterm_screen_flush_damage(live().screen);
    m_impl->feeding = false;
    if (m_impl->changedWhileFeeding)
        m_impl->changed();
}

void TerminalScreen::resize(int rows, int columns)
{
    rows = clampSize(rows);
    columns = clampSize(columns);
    if (rows == m_rows && columns == m_columns)
        return;
    m_rows = rows;
    m_columns = columns;
    m_impl->resized();
    libvterm().vterm_set_size(live().vt, rows, columns);
    // Fewer rows scroll the text up to keep its last line, and libvterm moves
    // the cursor up as far even when it stood above that line: off the top.
    // A sequence the program left unfinished is cancelled first.
    VTermPos cursor;
    libvterm().vterm_state_get_cursorpos(libvterm().vterm_obtain_state(live().vt), &cursor);
    if (cursor.row < 0 && m_impl->escape != Impl::Escape::none) {
        m_impl->escape = Impl::Escape::none;
        libvterm().vterm_input_write(live().vt, "\x18", 1);
    }
    m_impl->keepCursorOnScreen();
    libvterm().vterm_screen_flush_damage(live().screen);
}

void TerminalScreen::setDefaultColors(TerminalRgb foreground, TerminalRgb background)
{
    // Kept for live() when the emulation has not started yet.
    m_impl->defaultColors = std::pair{foreground, background};
    if (m_impl->vt)
        applyDefaultColors(m_impl->vt, foreground, background);
    m_impl->changed();
}

TerminalScreen::Cell TerminalScreen::cellAt(int row, int column, int scrollOffset) const
{
    if (row < 0 || column < 0 || column >= m_columns)
        return {};
    const int back = int(m_scrollback.size());
    scrollOffset = std::clamp(scrollOffset, 0, back);
    const int line = row - scrollOffset; // < 0: in the scroll-back
    if (line < 0) {
        const auto& stored = m_scrollback[size_t(back + line)];
        return size_t(column) < stored.size() ? stored[size_t(column)] : Cell{};
    }
    if (line >= m_rows)
        return {};
    VTermScreenCell cell;
    if (!libvterm().vterm_screen_get_cell(live().screen, VTermPos{line, column}, &cell))
        return {};
    return m_impl->convert(cell);
}

bool TerminalScreen::key(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    VTermKey special = VTERM_KEY_NONE;
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: special = VTERM_KEY_ENTER; break;
    case Qt::Key_Tab: special = VTERM_KEY_TAB; break;
    case Qt::Key_Backtab: special = VTERM_KEY_TAB; modifiers |= Qt::ShiftModifier; break;
    case Qt::Key_Backspace: special = VTERM_KEY_BACKSPACE; break;
    case Qt::Key_Escape: special = VTERM_KEY_ESCAPE; break;
    case Qt::Key_Up: special = VTERM_KEY_UP; break;
    case Qt::Key_Down: special = VTERM_KEY_DOWN; break;
    case Qt::Key_Left: special = VTERM_KEY_LEFT; break;
    case Qt::Key_Right: special = VTERM_KEY_RIGHT; break;
    case Qt::Key_Insert: special = VTERM_KEY_INS; break;
    case Qt::Key_Delete: special = VTERM_KEY_DEL; break;
    case Qt::Key_Home: special = VTERM_KEY_HOME; break;
    case Qt::Key_End: special = VTERM_KEY_END; break;
    case Qt::Key_PageUp: special = VTERM_KEY_PAGEUP; break;
    case Qt::Key_PageDown: special = VTERM_KEY_PAGEDOWN; break;
    default:
        if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
            special = VTermKey(VTERM_KEY_FUNCTION(qtKey - Qt::Key_F1 + 1));
        break;
    }
    const Qt::KeyboardModifiers keyMods = modifiers & ~Qt::KeypadModifier;
    if (special != VTERM_KEY_NONE) {
        libvterm().vterm_keyboard_key(live().vt, special, modifiersOf(keyMods));
        return true;
    }
    // Control with a letter or one of @[\]^_ sends the control character.
    if (keyMods & Qt::ControlModifier) {
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
            libvterm().vterm_keyboard_unichar(live().vt, uint32_t('a' + (qtKey - Qt::Key_A)),
                                   modifiersOf(keyMods & ~Qt::ShiftModifier));
            return true;
        }
        if (qtKey == Qt::Key_Space || qtKey == Qt::Key_At || (qtKey >= Qt::Key_BracketLeft && qtKey <= Qt::Key_Underscore)) {
            libvterm().vterm_keyboard_unichar(live().vt, qtKey == Qt::Key_Space ? uint32_t('@') : uint32_t(qtKey),
                                   VTERM_MOD_CTRL);
            return true;
        }
    }
    if (text.isEmpty())
        return false;
    // The text already holds the shifted character.
    const VTermModifier mod = modifiersOf(keyMods & Qt::AltModifier);
    bool sent = false;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x20 || c == 0x7f)
            continue;
        libvterm().vterm_keyboard_unichar(live().vt, c, mod);
        sent = true;
    }
    return sent;
}

void TerminalScreen::paste(const QString& text)
{
    if (text.isEmpty())
        return;
    libvterm().vterm_keyboard_start_paste(live().vt);
    // Line ends as the Return key sends them.
    QString body = text;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    body.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    if (onInput)
        onInput(body.toUtf8());
    libvterm().vterm_keyboard_end_paste(live().vt);
}

void TerminalScreen::mouseMove(int row, int column, Qt::KeyboardModifiers modifiers)
{
    libvterm().vterm_mouse_move(live().vt, std::clamp(row, 0, m_rows - 1), std::clamp(column, 0, m_columns - 1),
                     modifiersOf(modifiers));
}

void TerminalScreen::mouseButton(MouseButton button, bool pressed, Qt::KeyboardModifiers modifiers)
{
    libvterm().vterm_mouse_button(live().vt, int(button), pressed, modifiersOf(modifiers));
}

QString TerminalScreen::text() const
{
    // Characters only, straight from the screen: no colours or cells made.
    std::u32string out;
    out.reserve(size_t(m_rows) * size_t(m_columns + 1));
    size_t kept = 0; // the end of the last row that is not blank
    for (int r = 0; r < m_rows; ++r) {
        if (r > 0)
            out.push_back(U'\n');
        const size_t lineStart = out.size();
        for (int c = 0; c < m_columns; ++c) {
            VTermScreenCell cell;
            if (!libvterm().vterm_screen_get_cell(live().screen, VTermPos{r, c}, &cell)) {
                out.push_back(U' ');
                continue;
            }
            if (cell.chars[0] == uint32_t(-1)) // the right half of a wide character
                continue;
            if (!cell.chars[0]) {
                out.push_back(U' ');
                continue;
            }
            for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i]; ++i)
                out.push_back(char32_t(cell.chars[i]));
        }
        while (out.size() > lineStart && out.back() == U' ')
            out.pop_back();
        if (out.size() > lineStart)
            kept = out.size();
    }
    out.resize(kept);
    return QString::fromUcs4(out.data(), qsizetype(out.size()));
}

} // namespace tarvio
