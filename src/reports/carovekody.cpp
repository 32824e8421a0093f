#include "reports/carovekody.h"

#include <cmath>
#include <memory>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <zint.h>

namespace {

const char* const kKindNames[PocetTypuCarKodu] = {
    "2/5 interleaved", "2/5 industrial", "2/5 matrix", "Code 39",   "Code 39 Full", "Code 128A", "Code 128B",
    "Code 128C",       "Code 93",        "Code 93 Full", "MSI",     "PostNet",      "Codebar",   "EAN 8",
    "EAN 13",          "UPC-A",          "UPC-E0",     "UPC-E1",    "UPC Supp2",    "UPC Supp5", "EAN 8/13",
};

const char* const kModuleTexts[PocetSirekModulu] = {
    "0,50", "0,63", "0,75", "0,88", "1,00", "1,13", "1,25", "1,38", "1,50",  "1,63",  "1,75",  "1,88",
    "2,00", "2,25", "2,50", "2,75", "3,00", "3,25", "3,50", "3,75", "4,00",  "4,25",  "4,50",  "4,75",
    "5,00", "5,50", "6,00", "6,50", "7,00", "7,50", "8,00", "9,00", "10,00", "12,00", "14,00", "16,00",
};

// The stored value of a module width text: the width × 8.
int storedValue(int index)
{
    return int(std::lround(QString::fromLatin1(kModuleTexts[index]).replace(',', '.').toDouble() * 8));
}

QString kindName(int kind)
{
    if (kind == ckQR) return QStringLiteral("QR");
    if (kind >= 0 && kind < PocetTypuCarKodu) return QString::fromLatin1(kKindNames[kind]);
    return QString::number(kind);
}

bool digitsOnly(int kind)
{
    switch (kind) {
    case ckInterleaved25: case ckIndustrial25: case ckMatrix25: case ckCode128C: case ckMSI: case ckPostNet:
    case ckEAN8: case ckEAN13: case ckUPCA: case ckUPCE0: case ckUPCE1: case ckUPCSupp2: case ckUPCSupp5:
        return true;
    default:
        return false;
    }
}

// Blanks and control characters at both ends go; what remains must fit the symbology.
QString trimmed(const QString& text)
{
    qsizetype a = 0, b = text.size();
    while (a < b && text[a].unicode() <= 32) ++a;
    while (b > a && text[b - 1].unicode() <= 32) --b;
    return text.mid(a, b - a);
}

QString refusedCharacter(int kind, QChar c)
{
    const QString shown = c.unicode() < 32 ? QStringLiteral("#%1").arg(c.unicode()) : QString(c);
    return QStringLiteral("Do čárového kódu %1 nelze zapsat znak „%2“ !").arg(kindName(kind), shown);
}

// The first character of text that the set does not hold, or a null QChar.
template <typename Pred>
QChar firstOutside(const QString& text, Pred holds)
{
    for (QChar c : text)
        if (!holds(c)) return c;
    return QChar();
}

bool isCode39Char(QChar c)
{
    static const QString set = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
    return set.contains(c);
}

bool isCodabarData(QChar c)
{
    static const QString set = QStringLiteral("0123456789-$:/.+");
    return set.contains(c);
}

// Check digit of EAN and UPC over the data digits: weights 3 and 1 from the right.
int eanCheck(const QString& digits)
{
    int sum = 0, weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += (digits[i].unicode() - '0') * weight;
        weight = weight == 3 ? 1 : 3;
    }
    return (10 - sum % 10) % 10;
}

struct ZintSymbol {
    zint_symbol* s = ZBarcode_Create();
    ~ZintSymbol()
    {
        if (s) ZBarcode_Delete(s);
    }
};

} // namespace

void NaplnTypyCarKodu(QStringList& list)
{
    for (const char* n : kKindNames) list.append(QString::fromLatin1(n));
}

void NaplnSirkyModulu(QStringList& list)
{
    for (const char* t : kModuleTexts) list.append(QString::fromLatin1(t));
}

QString VratTextSirkyModulu(int value)
{
    for (int i = 0; i < PocetSirekModulu; ++i)
        if (storedValue(i) >= value) return QString::fromLatin1(kModuleTexts[i]);
    return QStringLiteral("1,00");
}

int VratSirkuModulu(int index)
{
    return index >= 0 && index < PocetSirekModulu ? storedValue(index) : 8;
}

namespace {

// Chooses libzint's symbology for a kind and brings the data to the form it
// encodes (`shown`: the text printed under the bars). Gives the refusal of a
// character the kind cannot carry, or an empty text.
QString pripravSymbologii(int kind, bool checksum, zint_symbol* s, QString& data, QString& shown)
{
    // EAN and UPC keep a fixed length; a short text gets a place for its check digit.
    auto fixedLength = [&](int n, bool hasCheck) {
        bool placeholder = false;
        if (data.size() < n) {
            data = data.rightJustified(n - 1, QLatin1Char('0')) + QLatin1Char('0');
            placeholder = true;
        }
        data = data.right(n);
        return hasCheck && (checksum || placeholder);   // the check digit is computed
    };

    switch (kind) {
    case ckInterleaved25:
        s->symbology = BARCODE_C25INTER;
        if (data.size() % 2) data.chop(1);   // a last unpaired digit has no partner
        shown = data;
        break;
    case ckIndustrial25: s->symbology = BARCODE_C25IND; break;
    case ckMatrix25: s->symbology = BARCODE_C25STANDARD; break;
    case ckCode39:
    case ckCode39Full: {
        const bool full = kind == ckCode39Full;
        const QChar bad = firstOutside(data, [full](QChar c) { return full ? c.unicode() < 128 : isCode39Char(c); });
        if (!bad.isNull()) return refusedCharacter(kind, bad);
        s->symbology = full ? BARCODE_EXCODE39 : BARCODE_CODE39;
        if (checksum) s->option_2 = 1;
        break;
    }
    case ckCode128A:
    case ckCode128B: {
        if (kind == ckCode128A) data = data.toUpper();
        const bool setA = kind == ckCode128A;
        const QChar bad = firstOutside(data, [setA](QChar c) {
            return setA ? c.unicode() < 96 : (c.unicode() >= 32 && c.unicode() < 128);
        });
        if (!bad.isNull()) return refusedCharacter(kind, bad);
        s->symbology = setA ? BARCODE_CODE128 : BARCODE_CODE128B;
        shown = data;
        break;
    }
    case ckCode128C:
        if (data.size() % 2) data.prepend(QLatin1Char('0'));
        s->symbology = BARCODE_CODE128;
        shown = data;
        break;
    case ckCode93:
    case ckCode93Full: {
        const bool full = kind == ckCode93Full;
        const QChar bad = firstOutside(data, [full](QChar c) { return full ? c.unicode() < 128 : isCode39Char(c); });
        if (!bad.isNull()) return refusedCharacter(kind, bad);
        s->symbology = BARCODE_CODE93;
        break;
    }
    case ckMSI:
        s->symbology = BARCODE_MSI_PLESSEY;
        s->option_2 = 1;   // the mod 10 check digit
        break;
    case ckPostNet: s->symbology = BARCODE_POSTNET; break;
    case ckCodabar: {
        const QChar bad = firstOutside(data, isCodabarData);
        if (!bad.isNull()) return refusedCharacter(kind, bad);
        s->symbology = BARCODE_CODABAR;
        data = QLatin1Char('A') + data + QLatin1Char('B');
        break;
    }
    case ckEAN8:
    case ckEAN13:
    case ckUPCA: {
        const int n = kind == ckEAN8 ? 8 : kind == ckEAN13 ? 13 : 12;
        const bool compute = fixedLength(n, true);
        s->symbology = kind == ckUPCA ? BARCODE_UPCA : BARCODE_EANX;
        if (compute) data.chop(1);
        shown = compute ? data + QChar('0' + eanCheck(data)) : data;
        break;
    }
    case ckUPCE0:
    case ckUPCE1: {
        const bool compute = fixedLength(7, true);
        s->symbology = BARCODE_UPCE;
        const QChar system = kind == ckUPCE0 ? QLatin1Char('0') : QLatin1Char('1');
        // The six UPC-E digits behind their number system; the check digit is that
        // of the equivalent UPC-A number, which libzint computes or checks.
        data = system + (compute ? data.left(6) : data);
        break;
    }
    case ckUPCSupp2:
    case ckUPCSupp5: {
        const int n = kind == ckUPCSupp2 ? 2 : 5;
        fixedLength(n, false);
        s->symbology = BARCODE_EANX;
        shown = data;
        if (checksum) {
            auto d = [&](int i) { return data[i].unicode() - '0'; };
            const int check = n == 2 ? (3 * d(0) + 9 * d(1)) % 10 : (3 * (d(0) + d(2) + d(4)) + 9 * (d(1) + d(3))) % 10;
            shown += QChar('0' + check);
        }
        break;
    }
    case ckQR:
        s->symbology = BARCODE_QRCODE;
        s->input_mode = UNICODE_MODE;
        s->eci = 26;   // UTF-8, so Czech letters come back as they were written
        break;
    }
    return {};
}

} // namespace

SymbolCarovehoKodu PripravCarovyKod(int kind, const QString& text, bool checksum)
{
    SymbolCarovehoKodu out;
    if (kind == ckEAN8nebo13) kind = text.size() > 8 ? ckEAN13 : ckEAN8;
    out.typ = kind;
    if ((kind < 0 || kind >= PocetTypuCarKodu) && kind != ckQR) {
        out.chyba = QStringLiteral("Neznámý typ čárového kódu %1 !").arg(kind);
        return out;
    }

    QString data = digitsOnly(kind) ? trimmed(text) : text;
    if (digitsOnly(kind)) {
        const QChar bad = firstOutside(data, [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
        if (!bad.isNull()) {
            out.chyba = refusedCharacter(kind, bad);
            return out;
        }
    }

    ZintSymbol zs;
    if (!zs.s) {
        out.chyba = QStringLiteral("Čárový kód %1 nelze vytvořit !").arg(kindName(kind));
        return out;
    }
    zint_symbol* s = zs.s;
    s->input_mode = DATA_MODE;
    s->show_hrt = 0;
    QString shown = data;
    QByteArray input;

    const QString odmitnuto = pripravSymbologii(kind, checksum, s, data, shown);
    if (!odmitnuto.isEmpty()) {
        out.chyba = odmitnuto;
        return out;
    }

    if (data.isEmpty()) {
        out.chyba = QStringLiteral("Čárový kód %1 nemá co zobrazit !").arg(kindName(kind));
        return out;
    }
    input = kind == ckQR ? data.toUtf8() : data.toLatin1();
    const int rc = ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(input.constData()), int(input.size()));
    if (rc >= ZINT_ERROR) {
        if (rc == ZINT_ERROR_INVALID_CHECK)
            out.chyba = QStringLiteral("Kontrolní číslice čárového kódu %1 nesouhlasí: %2 !").arg(kindName(kind), text);
        else
            out.chyba = QStringLiteral("Čárový kód %1 nelze vytvořit: %2 !")
                            .arg(kindName(kind), QString::fromLatin1(s->errtxt));
        return out;
    }
    if (kind == ckUPCE0 || kind == ckUPCE1) {
        // libzint's readable text is the number system, six digits and the check digit.
        const QString hrt = QString::fromUtf8(reinterpret_cast<const char*>(s->text));
        shown = hrt.size() >= 8 ? hrt.mid(1, 7) : data.mid(1);
    }
    out.sloupcu = s->width;
    for (int r = 0; r < s->rows; ++r) {
        std::vector<bool> row(s->width);
        for (int c = 0; c < s->width; ++c) row[c] = (s->encoded_data[r][c >> 3] >> (c & 7)) & 1;
        out.radky.push_back(std::move(row));
    }
    out.zobrazenyText = shown;
    out.ok = s->width > 0 && s->rows > 0;
    if (!out.ok) out.chyba = QStringLiteral("Čárový kód %1 nelze vytvořit !").arg(kindName(kind));
    return out;
}

QString KresliCarovyKod(QPainter& canvas, const QRect& rect, int kind, const QString& text, bool markers,
                        bool showText, bool checksum, double angle, int module)
{
    const SymbolCarovehoKodu sym = PripravCarovyKod(kind, text, checksum);
    if (!sym.ok) return sym.chyba;
    const int m = module >= 1 && module <= 128 ? module : 8;
    const int height = rect.height();
    const bool ean = sym.typ == ckEAN8 || sym.typ == ckEAN13;
    const bool eanText = showText && ean;

    canvas.save();
    canvas.translate(rect.topLeft());
    canvas.rotate(-angle);   // counter-clockwise on a y-down device
    canvas.setPen(Qt::NoPen);

    const int x0 = eanText ? (sym.typ == ckEAN8 ? 7 : 8) * m : 0;
    const bool twoD = sym.radky.size() > 1;
    const int rows = int(sym.radky.size());
    const int rowHeight = twoD ? m : height;
    canvas.fillRect(QRect(x0, 0, sym.sloupcu * m, twoD ? rows * m : height), Qt::white);

    // The long guard bars of EAN symbols by module.
    auto isGuard = [&](int col) {
        if (sym.typ == ckEAN13) return col < 3 || (col >= 45 && col < 50) || col >= 92;
        if (sym.typ == ckEAN8) return col < 3 || (col >= 31 && col < 36) || col >= 64;
        return false;
    };
    for (int r = 0; r < rows; ++r) {
        const std::vector<bool>& row = sym.radky[r];
        int c = 0;
        while (c < sym.sloupcu) {
            if (!row[c]) {
                ++c;
                continue;
            }
            int end = c;
            while (end < sym.sloupcu && row[end] && isGuard(end) == isGuard(c)) ++end;
            int h = rowHeight;
            if (eanText) h = height - (isGuard(c) ? 5 : 11) * m;
            canvas.fillRect(QRect(x0 + c * m, r * rowHeight, (end - c) * m, std::max(h, 1)), Qt::black);
            c = end;
        }
    }

    if (showText && !sym.zobrazenyText.isEmpty()) {
        QFont font(QStringLiteral("Arial"));
        font.setHintingPreference(QFont::PreferNoHinting);
        // Points at the generator's font resolution of 100 per inch.
        font.setPixelSize(std::max(1, int((ean ? 9 : 3) * m * 100 / 72)));
        canvas.setFont(font);
        canvas.setPen(Qt::black);
        const int ascent = canvas.fontMetrics().ascent();
        auto draw = [&](int x, int y, const QString& t, bool opaque) {
            if (opaque) {
                const QRect box(x, y, canvas.fontMetrics().horizontalAdvance(t), canvas.fontMetrics().height());
                canvas.fillRect(box, Qt::white);
            }
            canvas.drawText(QPoint(x, y + ascent), t);
        };
        const QString& t = sym.zobrazenyText;
        const int y = height - 12 * m;
        if (sym.typ == ckEAN8) {
            draw(11 * m, y, t.left(4), false);
            draw(42 * m, y, t.mid(4, 4), false);
            if (markers) {
                draw(0, y, QStringLiteral("<"), false);
                draw(74 * m, y, QStringLiteral(">"), false);
            }
        } else if (sym.typ == ckEAN13) {
            draw(0, y, t.left(1), false);
            draw(12 * m, y, t.mid(1, 6), false);
            draw(57 * m, y, t.mid(7, 6), false);
            if (markers) draw(104 * m, y, QStringLiteral(">"), false);
        } else if (twoD) {
            // a box over a 2-D symbol would cover its finder pattern: the text goes under the
            // symbol when the rectangle leaves room for it, else it is left out
            const int pod = rows * m + m;
            if (pod + canvas.fontMetrics().height() <= height) draw(0, pod, t, false);
        } else {
            draw(0, 0, t, true);
        }
    }
    canvas.restore();
    return {};
}

QString KresliCarovyKodPrvku(QPainter& canvas, const QRect& rect, int kind, const QString& text, int /*alignment*/,
                             double angle, int moduleSetting, bool markers, bool showText, bool checksum, double scale)
{
    try {
        const int module = int(scale * moduleSetting / 6);
        return KresliCarovyKod(canvas, rect, kind, text, markers, showText, checksum, angle, module);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}
