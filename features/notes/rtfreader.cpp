// A small reader for the RTF that the desktop text system writes for notes.
#include "features/notes/attributedtext.h"

#include <QByteArray>
#include <QHash>
#include <QStringDecoder>
#include <vector>

namespace tarvio {

namespace {

struct State {
    TextRun style;
    bool skip = false;       // a destination whose text is not content
    int unicodeSkip = 1;     // \ucN
    enum class Field { None, Instruction, Result } field = Field::None;
};

struct Font {
    bool bold = false;
    bool italic = false;
};

constexpr int maximumGroupDepth = 200;

// cp1252's 0x80-0x9F; the rest of the code page is Latin-1.
QChar windows1252(unsigned char c)
{
    static const char16_t high[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                      0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    if (c >= 0x80 && c < 0xA0)
        return QChar(high[c - 0x80]);
    return QChar(c);
}

QString hyperlinkTarget(const QString& instruction)
{
    const QString s = instruction.trimmed();
    if (!s.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
        return {};
    const qsizetype open = s.indexOf(QLatin1Char('"'));
    const qsizetype close = open < 0 ? -1 : s.indexOf(QLatin1Char('"'), open + 1);
    if (open < 0 || close < 0)
        return s.mid(9).trimmed();
    return s.mid(open + 1, close - open - 1);
}

} // namespace

std::optional<AttributedText> readRtf(const QByteArray& rtf)
{
    if (!rtf.startsWith("{\\rtf"))
        return std::nullopt;
    AttributedText out;
    std::vector<State> stack;
    State state;
    QHash<int, Font> fonts;
    int fontTableFont = -1;
    QString fontName;
    bool inFontTable = false;
    int fontTableDepth = 0;
    QString instruction;
    std::optional<QString> pendingLink;
    int fieldDepth = -1;
    int pendingSkip = 0; // characters to drop after \u
    bool ended = false;

    auto put = [&](const QString& text) {
        if (state.skip || text.isEmpty())
            return;
        if (state.field == State::Field::Instruction) {
            instruction += text;
            return;
        }
        TextRun run = state.style;
        run.text = text;
        if (state.field == State::Field::Result && pendingLink && !pendingLink->isEmpty())
            run.link = pendingLink;
        out.append(std::move(run));
    };

    const qsizetype n = rtf.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = rtf[i];
        if (ended) {
            if (c != '\n' && c != '\r' && c != ' ' && c != '\0')
                return std::nullopt; // text after the document's closing brace
            ++i;
            continue;
        }
        if (c == '{') {
            if (stack.size() >= std::size_t(maximumGroupDepth))
                return std::nullopt;
            stack.push_back(state);
            ++i;
            continue;
        }
        if (c == '}') {
            if (stack.empty())
                return std::nullopt;
            if (inFontTable && int(stack.size()) == fontTableDepth)
                inFontTable = false;
            if (int(stack.size()) == fieldDepth) {
                pendingLink.reset();
                fieldDepth = -1;
            }
            const State::Field was = state.field;
            state = stack.back();
            stack.pop_back();
            if (was == State::Field::Instruction && state.field != State::Field::Instruction)
                pendingLink = hyperlinkTarget(instruction);
            if (stack.empty())
                ended = true;
            ++i;
            continue;
        }
        if (c == '\\') {
            ++i;
            if (i >= n)
                return std::nullopt;
            const char d = rtf[i];
            if (d == '\\' || d == '{' || d == '}') {
                put(QString(QLatin1Char(d)));
                ++i;
                continue;
            }
            if (d == '\n' || d == '\r') {
                put(QStringLiteral("\n"));
                ++i;
                continue;
            }
            if (d == '\'') {
                if (i + 2 >= n)
                    return std::nullopt;
                bool ok = false;
                const int v = rtf.mid(i + 1, 2).toInt(&ok, 16);
                if (!ok)
                    return std::nullopt;
                i += 3;
                if (pendingSkip > 0) {
                    --pendingSkip;
                    continue;
                }
                put(QString(windows1252(static_cast<unsigned char>(v))));
                continue;
            }
            if (d == '*') {
                state.skip = true;
                ++i;
                continue;
            }
            if (d == '~') {
                put(QString(QChar(0x00A0)));
                ++i;
                continue;
            }
            if (d == '-' || d == '_' || d == ':' || d == '|') {
                ++i;
                continue;
            }
            if (!std::isalpha(static_cast<unsigned char>(d))) {
                ++i;
                continue;
            }
            qsizetype start = i;
            while (i < n && std::isalpha(static_cast<unsigned char>(rtf[i])))
                ++i;
            const QByteArray word = rtf.mid(start, i - start);
            bool hasParam = false;
            int param = 0;
            if (i < n && (rtf[i] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i])))) {
                const qsizetype p = i;
                ++i;
                while (i < n && std::isdigit(static_cast<unsigned char>(rtf[i])))
                    ++i;
                param = rtf.mid(p, i - p).toInt(&hasParam);
            }
            if (i < n && rtf[i] == ' ')
                ++i;

            if (word == "fonttbl") {
                inFontTable = true;
                fontTableDepth = int(stack.size());
                state.skip = true;
            } else if (word == "colortbl" || word == "stylesheet" || word == "info" || word == "pict"
                       || word == "header" || word == "footer" || word == "expandedcolortbl" || word == "listtable"
                       || word == "listoverridetable") {
                state.skip = true;
            } else if (word == "f") {
                if (inFontTable) {
                    fontTableFont = param;
                    fontName.clear();
                } else {
                    const Font f = fonts.value(param);
                    state.style.bold = f.bold;
                    state.style.italic = f.italic;
                }
            } else if (word == "field") {
                fieldDepth = int(stack.size());
            } else if (word == "fldinst") {
                state.field = State::Field::Instruction;
                state.skip = false;
                instruction.clear();
            } else if (word == "fldrslt") {
                state.field = State::Field::Result;
            } else if (word == "fs") {
                state.style.fontSize = hasParam ? param / 2.0 : 12.0;
            } else if (word == "b") {
                state.style.bold = !hasParam || param != 0;
            } else if (word == "i") {
                state.style.italic = !hasParam || param != 0;
            } else if (word == "ul") {
                state.style.underline = !hasParam || param != 0;
            } else if (word == "ulnone") {
                state.style.underline = false;
            } else if (word == "strike") {
                state.style.strike = !hasParam || param != 0;
            } else if (word == "plain") {
                const std::optional<double> size = state.style.fontSize;
                state.style = TextRun{};
                state.style.fontSize = size;
            } else if (word == "par") {
                put(QStringLiteral("\n"));
            } else if (word == "line") {
                put(QString(QChar(0x2028)));
            } else if (word == "tab") {
                put(QStringLiteral("\t"));
            } else if (word == "uc") {
                state.unicodeSkip = param;
            } else if (word == "u") {
                const char16_t unit = static_cast<char16_t>(param < 0 ? param + 65536 : param);
                put(QString(QChar(unit)));
                pendingSkip = state.unicodeSkip;
            }
            continue;
        }
        if (c == '\n' || c == '\r') {
            ++i;
            continue;
        }
        qsizetype start = i;
        while (i < n && rtf[i] != '\\' && rtf[i] != '{' && rtf[i] != '}' && rtf[i] != '\n' && rtf[i] != '\r')
            ++i;
        QByteArray chunk = rtf.mid(start, i - start);
        if (pendingSkip > 0) {
            const qsizetype drop = std::min<qsizetype>(pendingSkip, chunk.size());
            chunk.remove(0, drop);
            pendingSkip -= int(drop);
        }
        if (inFontTable) {
            for (const char b : chunk) {
                if (b != ';') {
                    fontName += QLatin1Char(b);
                    continue;
                }
                // One font entry ends: its traits come from its name.
                if (fontTableFont >= 0) {
                    Font& f = fonts[fontTableFont];
                    f.bold = fontName.contains(QLatin1String("Bold"), Qt::CaseInsensitive)
                        || fontName.contains(QLatin1String("Black"), Qt::CaseInsensitive)
                        || fontName.contains(QLatin1String("Heavy"), Qt::CaseInsensitive);
                    f.italic = fontName.contains(QLatin1String("Italic"), Qt::CaseInsensitive)
                        || fontName.contains(QLatin1String("Oblique"), Qt::CaseInsensitive);
                }
                fontTableFont = -1;
                fontName.clear();
            }
            continue;
        }
        QString text;
        for (const char b : chunk)
            text += windows1252(static_cast<unsigned char>(b));
        put(text);
    }
    if (!ended)
        return std::nullopt;
    return out;
}

} // namespace tarvio
