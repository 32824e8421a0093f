// Fuzz target of the rich-text reader of report texts: any bytes, read as
// Windows-1250 and as UTF-8, are laid out as RTF and as plain text, with and
// without word wrap, in a narrow and a wide element, then the lines' totals
// are taken. No input may crash, hang or run into undefined behaviour, and
// every laid-out line keeps one position more than it has characters.
#include <cstddef>
#include <cstdint>
#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include "reports/cp1250.h"
#include "reports/rtflayout.h"
#include "fuzzdictionary.h"

namespace {

const std::vector<std::string> kSeeds = {
    "{\\rtf1 a}b",
    "{\\rtf1 \\b bold\\b0 text}",
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman\\fcharset238 Times New Roman;}{\\f1\\fswiss Arial;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
    "\\pard\\li720\\fi-360\\qj\\sl300 {\\pntext\\f1 *\\tab}\\f0\\fs20\\cf1 P\\'f8\\'edli\\'9a \\i \\'9elu\\'9dou\\'e8k\\'fd\\i0 "
    "k\\'f9\\'f2\\par\\pard\\qr\\ul right\\ulnone\\tab x\\cell y\\row {\\*\\unknown skip}{\\info{\\title t}}\\bin3 {}\\ end}",
    "{\\rtf1 ab\\'zz cd}",
    "{\\rtf1{\\fonttbl\\f0\\fswiss Arial;}\\f0\\fs99999999 \\li-99999999999 \\cf-1 x}",
    "plain text\r\nsecond line\twith tab",
    "{{{{{{{{{{{{{{{{{{{{deep}}}}}}}}}}}}}}}}}}}}",
};

const std::vector<std::string> kTokens = {
    "{", "}", "\\", "\\par ", "\\tab ", "\\b ", "\\b0 ", "\\i ", "\\ul ", "\\ulnone ", "\\strike ", "\\plain ",
    "\\pard ", "\\f0 ", "\\f1 ", "\\fs24 ", "\\fs0 ", "\\cf1 ", "\\cf99 ", "\\li720 ", "\\ri720 ", "\\fi-360 ",
    "\\pnindent0 ", "\\sl240 ", "\\qc ", "\\qr ", "\\qj ", "\\deftab0 ", "\\deftab720 ", "{\\fonttbl{\\f0 Arial;}}",
    "{\\colortbl ;\\red1\\green2\\blue3;}", "{\\pntext *\\tab}", "\\'e8", "\\'", "\\'z", "\\*", "\\bin5 ", "\\bin-1 ",
    "\\~", "\\{", "\\}", "\\\\", "\\u269?", "{\\info ", "\\froman ", "99999999999", "-", " ", "\r\n", "\t", "\xE8",
};

void init()
{
    static bool done = false;
    if (done) return;
    done = true;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

void check(const TRadky& lines)
{
    if (lines.Count() < 1) __builtin_trap();
    for (int i = 0; i < lines.Count(); ++i)
        for (const TFragment& f : lines.Radek(i).Fragments())
            if (f.CharacterCount() > 0 && int(f.CharPositions.size()) != f.CharacterCount() + 1) __builtin_trap();
    int height = 0, last = 0;
    lines.KolikRadku(0, 100, height, last);
    (void)lines.CelkemVyska(0);
    (void)lines.CelkemVyska(16.666667);
    QStringList fonts, colours;
    lines.GetFonts(fonts);
    lines.GetColors(colours);
}

} // namespace

const FuzzDictionary& fuzzDictionary()
{
    static const FuzzDictionary d{"fuzz_rtf", kSeeds, kTokens, 64 * 1024};
    return d;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    init();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ReportFont font;
    font.font = QFont(QStringLiteral("Arial"));
    font.font.setPointSize(10);
    font.charset = 238;
    const QString texts[] = {fromCp1250(bytes), QString::fromUtf8(bytes)};
    for (const QString& text : texts) {
        for (int width : {3, 400}) {
            for (bool wrap : {true, false}) {
                TRadky rtf;
                RozvrhniText(GenRect{0, 0, width, 100}, text, true, font, width == 3 ? 3 : 2, 0, 0, wrap, rtf);
                check(rtf);
                TRadky plain;
                RozvrhniText(GenRect{0, 0, width, 100}, text, false, font, 1, wrap ? 0 : 8.333333, 0, wrap, plain);
                check(plain);
            }
        }
    }
    return 0;
}
