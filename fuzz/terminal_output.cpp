// What a program in the terminal tab writes to its pty.
#include "features/apps/terminal/terminalscreen.h"
#include "fuzz/fuzzsupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    TerminalScreen screen(24, 80);
    QByteArray answers;
    screen.onInput = [&answers](const QByteArray& b) { answers += b; };
    screen.onTitle = [](const QString& t) { (void)t.size(); };
    // A cursor off the screen is where libvterm starts writing past its
    // buffers; caught here before anything shows it.
    const auto cursorOnScreen = [&screen] {
        if (screen.cursorRow() < 0 || screen.cursorRow() >= screen.rows() || screen.cursorColumn() < 0
            || screen.cursorColumn() >= screen.columns())
            std::abort();
    };
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // In two pieces, so sequences cut by a read are joined again.
    const qsizetype half = bytes.size() / 2;
    screen.feed(bytes.left(half));
    cursorOnScreen();
    screen.resize(10, 33);
    cursorOnScreen();
    screen.feed(bytes.mid(half));
    cursorOnScreen();
    (void)screen.text();
    for (int r = -2; r < screen.rows(); ++r)
        for (int c = 0; c < screen.columns(); ++c)
            (void)screen.cellAt(r, c, 2);
    screen.paste(QStringLiteral("x\ny"));
    screen.mouseButton(TerminalScreen::MouseButton::left, true, Qt::NoModifier);
    return 0;
}
