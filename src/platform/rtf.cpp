#include "platform/rtf.h"
#include <QList>
#include "platform/codepage.h"

namespace rtf {

namespace {

bool pismeno(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool cislice(char c) { return c >= '0' && c <= '9'; }
int hex(char c)
{
    if (cislice(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Destinations whose content is no text of the document.
bool preskocit(const QByteArray& slovo)
{
    static const char* const jmena[] = {"fonttbl", "colortbl", "stylesheet", "info",     "pict",     "object",
                                        "header",  "footer",   "headerl",    "headerr",  "footerl",  "footerr",
                                        "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator",
                                        "xmlnstbl", "themedata", "colorschememapping", "latentstyles", "datastore"};
    for (const char* j : jmena)
        if (slovo == j) return true;
    return false;
}

struct Skupina {
    bool skryta = false;
    int uc = 1;   // characters of the fallback after a \u escape
};

} // namespace

QString text(const QByteArray& d)
{
    if (!d.startsWith("{\\rtf")) {
        const QString t = QString::fromUtf8(d);
        return t.contains(QChar::ReplacementCharacter) ? codepage::decode(d, codepage::CP1250) : t;
    }
    QByteArray stranka = "CP1252";
    QString vysledek;
    QByteArray bajty;   // code-page bytes waiting for their decoding
    const auto vydej = [&]() {
        if (bajty.isEmpty()) return;
        vysledek += codepage::decode(bajty, stranka);
        bajty.clear();
    };
    QList<Skupina> zasobnik{Skupina{}};
    int preskocitZnaku = 0;   // the fallback characters of the last \u escape
    const auto pridej = [&](QChar c) {
        if (zasobnik.last().skryta) return;
        vydej();
        vysledek += c;
    };
    const int n = int(d.size());
    for (int i = 0; i < n; ++i) {
        const char c = d[i];
        if (c == '{') {
            zasobnik.append(zasobnik.last());
            preskocitZnaku = 0;
            // "{\*\…}": a destination a reader may ignore
            if (i + 2 < n && d[i + 1] == '\\' && d[i + 2] == '*') zasobnik.last().skryta = true;
            continue;
        }
        if (c == '}') {
            if (zasobnik.size() > 1) zasobnik.removeLast();
            preskocitZnaku = 0;
            continue;
        }
        if (c == '\r' || c == '\n') continue;
        if (c != '\\') {
            if (preskocitZnaku > 0) {
                --preskocitZnaku;
                continue;
            }
            if (!zasobnik.last().skryta) bajty += c;
            continue;
        }
        if (i + 1 >= n) break;
        const char z = d[i + 1];
        if (!pismeno(z)) {
            ++i;
            if (z == '\'' && i + 2 < n && hex(d[i + 1]) >= 0 && hex(d[i + 2]) >= 0) {
                const char b = char(hex(d[i + 1]) * 16 + hex(d[i + 2]));
                i += 2;
                if (preskocitZnaku > 0) --preskocitZnaku;
                else if (!zasobnik.last().skryta) bajty += b;
            } else if (z == '\\' || z == '{' || z == '}') {
                if (!zasobnik.last().skryta) bajty += z;
            } else if (z == '~') {
                pridej(QChar(0xA0));
            } else if (z == '_') {
                pridej(QLatin1Char('-'));
            } else if (z == '\n' || z == '\r') {
                pridej(QLatin1Char('\n'));
            }
            continue;
        }
        // a control word, its number and the space that ends it
        int j = i + 1;
        while (j < n && pismeno(d[j])) ++j;
        const QByteArray slovo = d.mid(i + 1, j - i - 1);
        int k = j;
        if (k < n && (d[k] == '-' || cislice(d[k]))) ++k;
        while (k < n && cislice(d[k])) ++k;
        const bool maCislo = k > j;
        const int cislo = maCislo ? d.mid(j, k - j).toInt() : 0;
        if (k < n && d[k] == ' ') ++k;
        i = k - 1;
        if (preskocit(slovo)) zasobnik.last().skryta = true;
        else if (slovo == "par" || slovo == "line" || slovo == "sect" || slovo == "page") pridej(QLatin1Char('\n'));
        else if (slovo == "tab" || slovo == "cell") pridej(QLatin1Char('\t'));
        else if (slovo == "row") pridej(QLatin1Char('\n'));
        else if (slovo == "emdash") pridej(QChar(0x2014));
        else if (slovo == "endash") pridej(QChar(0x2013));
        else if (slovo == "bullet") pridej(QChar(0x2022));
        else if (slovo == "lquote") pridej(QChar(0x2018));
        else if (slovo == "rquote") pridej(QChar(0x2019));
        else if (slovo == "ldblquote") pridej(QChar(0x201C));
        else if (slovo == "rdblquote") pridej(QChar(0x201D));
        else if (slovo == "ansicpg" && maCislo) {
            const QByteArray s = "CP" + QByteArray::number(cislo);
            if (codepage::isKnown(s)) stranka = s;
        } else if (slovo == "uc" && maCislo) {
            zasobnik.last().uc = cislo;
        } else if (slovo == "u" && maCislo) {
            pridej(QChar(char16_t(cislo < 0 ? cislo + 65536 : cislo)));
            preskocitZnaku = zasobnik.last().uc;
        }
    }
    vydej();
    // the trailing paragraph mark of the last paragraph
    while (vysledek.endsWith(QLatin1Char('\n'))) vysledek.chop(1);
    return vysledek;
}

} // namespace rtf
