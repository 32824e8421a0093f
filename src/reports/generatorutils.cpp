#include "reports/generatorutils.h"
#include <algorithm>
#include <limits>
#include "reports/nastavenistrany.h"
#include <QColor>
#include <QCursor>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSize>
#include <climits>
#include <cmath>

namespace {

int roundToInt(double v)
{
    if (std::isnan(v)) return 0;
    const double r = std::nearbyint(v);
    if (r >= double(INT_MAX)) return INT_MAX;
    if (r <= double(INT_MIN)) return INT_MIN;
    return int(r);
}

const double kUnitFactors[MeasuringUnitCount] = {1.0, 2.54, 0.6, 0.72, 1.44};

const uint32_t kColours[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
                               0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

const int kCharsets[8] = {0, 161, 162, 186, 238, 204, 2, 1};

const double kZoom[ZoomStepCount] = {0.32, 0.4, 0.5, 0.64, 0.75, 0.83, 1.0, 1.2, 1.5, 2.0, 3.0};
const char* const kZoomText[ZoomStepCount] = {"32 %", "40 %", "50 %", "64 %", "75 %", "83 %",
                                              "100 %", "120 %", "150 %", "200 %", "300 %"};
const char* const kFontSizes[16] = {"8", "9", "10", "11", "12", "14", "16", "18",
                                    "20", "22", "24", "26", "28", "36", "48", "72"};

const QLatin1String kRoman("Roman ");

// Characters per inch of a device font: the two characters after "Roman ".
int pitchOf(const QString& name)
{
    bool ok = false;
    const int p = name.mid(kRoman.size(), 2).toInt(&ok);
    return ok && p > 0 ? p : 10;
}

} // namespace

// ---------------------------------------------------------------- rounding

int ZaokrouhliSoucin(float a, float b) { return roundToInt(double(a) * double(b)); }

int ZaokrouhliPodil(float a, float b) { return b == 0 ? 0 : roundToInt(double(a) / double(b)); }

int ZaokrouhliNaRastr(int value, double step)
{
    if (step == 0 || std::isnan(step)) return value;
    return roundToInt(roundToInt(value / step) * step);
}

int PorovnejCisla(int a, int b) { return a < b ? -1 : (a == b ? 0 : 1); }

// ---------------------------------------------------------------- units

QString measuringUnitLabel(int unit)
{
    static const char* const labels[MeasuringUnitCount] = {"0,01 inch", "0,1 mm", "0,1 pica", "1 point", "10 twips"};
    return unit >= 0 && unit < MeasuringUnitCount ? QString::fromLatin1(labels[unit]) : QString();
}

int PrevedNaJednotky(int length, int unit)
{
    if (unit < 0 || unit >= MeasuringUnitCount) return length;
    return roundToInt(length * kUnitFactors[unit]);
}

int PrevedZJednotek(int value, int unit)
{
    if (unit < 0 || unit >= MeasuringUnitCount) return value;
    return roundToInt(value / kUnitFactors[unit]);
}

QString PrevedDelkuNaText(int length, int unit) { return QString::number(PrevedNaJednotky(length, unit)); }

int PrevedTextNaDelku(const QString& text, int oldLength, int unit)
{
    bool ok = false;
    int v = text.trimmed().toInt(&ok);
    if (!ok) v = PrevedNaJednotky(oldLength, unit);
    return PrevedZJednotek(v, unit);
}

// ---------------------------------------------------------------- colours, styles, character sets

uint32_t VratBarvu(int field) { return field >= 0 && field <= 15 ? kColours[field] : uint32_t(field); }

int VratIndexBarvy(uint32_t colour)
{
    for (int i = 0; i < 16; ++i)
        if (kColours[i] == colour) return i;
    return int(colour);
}

QColor colourToQColor(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

uint32_t qColorToColour(const QColor& c) { return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16; }

int VratStylPisma(const QFont& font)
{
    return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0);
}

void NastavStylPisma(QFont& font, int bits)
{
    font.setBold(bits & 1);
    font.setItalic(bits & 2);
    font.setUnderline(bits & 4);
    font.setStrikeOut(bits & 8);
}

int VratIndexZnakoveSady(int charset)
{
    for (int i = 0; i < 8; ++i)
        if (kCharsets[i] == charset) return i;
    return 7;
}

int VratZnakovouSadu(int index) { return index >= 0 && index < 8 ? kCharsets[index] : 1; }

void NastavPismo(ReportFont& f, const QString& name, int size, int colourIndex, int styleBits, int charset)
{
    QString face = name;
    if (!SeznamPisem().contains(name, Qt::CaseInsensitive)) {
        static const struct {
            const char* suffix;
            int charset;
        } suffixes[] = {{" CE", 238}, {" Greek", 161}, {" TUR", 162}, {" Baltic", 186}, {" CYR", 204}};
        for (const auto& s : suffixes) {
            const qsizetype at = name.indexOf(QLatin1String(s.suffix));
            if (at >= 0) {
                face = name.left(at);
                charset = s.charset;
                break;
            }
        }
    }
    f.color = VratBarvu(colourIndex);
    f.font.setFamily(face);
    // a negative size is a height in 1/100 inch (in 64 bits: the most negative size has no positive twin)
    const qint64 points = size >= 0 ? size : -qint64(size) * 72 / 100;
    if (points > 0) f.font.setPointSize(int(std::min<qint64>(points, std::numeric_limits<int>::max())));
    NastavStylPisma(f.font, styleBits);
    f.charset = charset;
}

// ---------------------------------------------------------------- template line fields

QString VezmiPolozkuRadku(QString& line)
{
    QString field;
    const qsizetype n = line.size();
    if (n == 0) return field;
    bool quoted = line[0] == QLatin1Char('"');
    qsizetype i = quoted ? 1 : 0;
    while (i < n) {
        const QChar c = line[i];
        if (quoted && c == QLatin1Char('"')) {
            if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
                field += c;
                i += 2;
            } else {
                quoted = false;
                ++i;
            }
            continue;
        }
        if (!quoted && c == QLatin1Char(',')) {
            line = line.mid(i + 1);
            return field;
        }
        field += c;
        ++i;
    }
    line.clear();
    return field;
}

int VezmiCisloRadku(QString& line, int def)
{
    const QString field = VezmiPolozkuRadku(line).trimmed();
    bool ok = false;
    int v = 0;
    if (field.startsWith(QLatin1Char('$'))) v = field.mid(1).toInt(&ok, 16);
    else v = field.toInt(&ok, 10);
    return ok ? v : def;
}

bool VezmiPriznakRadku(QString& line, bool def) { return VezmiCisloRadku(line, def ? 1 : 0) != 0; }

QString ZdvojUvozovky(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return s;
}

// ---------------------------------------------------------------- device fonts

bool JeRomanPismo(const QString& fontName) { return fontName.startsWith(kRoman); }
bool JeRomanPismo(const QFont& font) { return JeRomanPismo(font.family()); }

int VratVelikostPisma(const QFont& font)
{
    if (!JeRomanPismo(font)) return font.pointSize();
    switch (pitchOf(font.family())) {
    case 12: return 10;
    case 17: return 8;
    default: return 11;
    }
}

float VratSirkuZnaku(const QString& fontName, float width)
{
    return JeRomanPismo(fontName) ? 100.0f / float(pitchOf(fontName)) : width;
}

float VratVyskuRadku(const QString& fontName, float height) { return JeRomanPismo(fontName) ? 16.666667f : height; }

void NahradRomanPismo(ReportFont& f)
{
    if (!JeRomanPismo(f.font)) return;
    const int size = VratVelikostPisma(f.font);
    f.font.setFamily(QStringLiteral("Courier New"));
    f.font.setFixedPitch(true);
    f.font.setStyleHint(QFont::Monospace);
    f.font.setPointSize(size);
    f.charset = 238;
}

// ---------------------------------------------------------------- chooser lists

double zoomFactor(int step) { return step >= 0 && step < ZoomStepCount ? kZoom[step] : 1.0; }

void NaplnMeritka(QStringList& list)
{
    for (const char* t : kZoomText) list << QString::fromLatin1(t);
}

void NaplnVelikostiPisma(QStringList& list)
{
    for (const char* t : kFontSizes) list << QString::fromLatin1(t);
}

int VratIndexMeritka(int percent)
{
    for (int i = 0; i < ZoomStepCount - 1; ++i)
        if (percent / 50.0 < kZoom[i] + kZoom[i + 1]) return i;
    return ZoomStepCount - 1;
}

// ---------------------------------------------------------------- designer helpers

QString elementTypeName(int type)
{
    switch (type) {
    case 1: return QStringLiteral("Grafický text");
    case 2: return QStringLiteral("Položka tabulky");
    case 3: return QStringLiteral("Popis položky");
    case 4: return QStringLiteral("Parametr");
    case 5: return QStringLiteral("Proměnná");
    case 6: return QStringLiteral("Funkce");
    case 7: return QStringLiteral("Úsečka");
    case 8: return QStringLiteral("Rámeček");
    case 9: return QStringLiteral("Zaoblený rámeček");
    case 10: return QStringLiteral("Elipsa");
    case 11: return QStringLiteral("Obrázek");
    case 12: return QStringLiteral("Čárový kód");
    case 13: return QStringLiteral("Kreslicí plocha");
    default: return {};
    }
}

void DekodujTypPrvku(int code, int& type, int& index)
{
    static const int simple[9] = {0, 1, 7, 8, 9, 10, 11, 12, 13};
    if (code >= 1 && code <= 8) {
        type = simple[code];
        index = 0;
        return;
    }
    static const struct {
        int from, type;
    } ranges[] = {{2000, 2}, {4000, 3}, {6000, 4}, {8000, 5}, {10000, 6}, {12000, 15}};
    for (const auto& r : ranges) {
        if (code >= r.from && code < r.from + 2000) {
            type = r.type;
            index = code - r.from;
            return;
        }
    }
}

namespace {
std::vector<QCursor>& cursors()
{
    static std::vector<QCursor> list;
    return list;
}
} // namespace

void NactiKurzory()
{
    // The insertion cursors of the palette (ids 1..21) and the pane cursor
    // (22), in the order the designer numbers them.
    std::vector<QCursor>& list = cursors();
    if (!list.empty()) return;
    for (int id = 1; id <= 22; ++id) {
        Qt::CursorShape shape = Qt::CrossCursor;
        if (id == 13) shape = Qt::IBeamCursor;          // text
        else if (id == 22) shape = Qt::OpenHandCursor;  // pane
        list.emplace_back(shape);
    }
}

QCursor VratKurzor(int id)
{
    NactiKurzory();
    const std::vector<QCursor>& list = cursors();
    return id >= 1 && id <= int(list.size()) ? list[size_t(id - 1)] : QCursor(Qt::ArrowCursor);
}

QString VratVerziGeneratoru()
{
    return QString::asprintf("%s %d.%d.%d %s %s", "Verze", 15, 62, 0, "ze dne", "09.10.2011");
}

// ---------------------------------------------------------------- text and pictures

QString OrizniTextNaSirku(const QString& text, const QFont& font, int width)
{
    // Measured as on the generator's measuring canvas: 100 pixels per inch,
    // so one pixel is one generator unit.
    QImage canvas(1, 1, QImage::Format_RGB32);
    canvas.setDotsPerMeterX(3937);
    canvas.setDotsPerMeterY(3937);
    const QFontMetricsF fm(font, &canvas);
    QString s = text;
    while (!s.isEmpty() && fm.horizontalAdvance(s) > width) s.chop(1);
    return s;
}

void UpravObdelnikObrazu(GenRect& r, bool stretched, bool keepRatio, const QSize& picture, int alignment,
                         double scaleY, double scaleX)
{
    const int64_t w = roundToInt(picture.width() * scaleX);
    const int64_t h = roundToInt(picture.height() * scaleY);
    if (stretched && !keepRatio) return;
    if (stretched) {
        const int64_t rw = r.Right - r.Left, rh = r.Bottom - r.Top;
        if (rw == 0 || rh == 0 || w == 0 || h == 0) return;
        if (double(h) / double(rh) > double(w) / double(rw)) {
            const int c = int(w * rh / h);
            if (alignment == 1) {
                r.Left = r.Right - c;
            } else if (alignment == 2) {
                r.Left = (r.Left + r.Right - c) / 2;
                r.Right = r.Left + c;
            } else {
                r.Right = r.Left + c;
            }
        } else {
            r.Bottom = r.Top + int(h * rw / w);
        }
        return;
    }
    r.Bottom = r.Top + int(h);
    if (alignment == 1) {
        r.Left = r.Right - int(w);
    } else if (alignment == 2) {
        r.Left = int((int64_t(r.Left) + r.Right - w) / 2);
        r.Right = r.Left + int(w);
    } else {
        r.Right = r.Left + int(w);
    }
}

void KresliBitmapu(QPainter& painter, const GenRect& rect, const QImage& bitmap)
{
    try {
        if (bitmap.isNull()) return;
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const bool mono = bitmap.format() == QImage::Format_Mono || bitmap.format() == QImage::Format_MonoLSB;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !mono);
        painter.drawImage(QRect(rect.Left, rect.Top, rect.width(), rect.height()), bitmap);
        painter.restore();
    } catch (...) {
    }
}

void KresliObraz(QPainter& painter, const GenRect& rect, const QImage& picture) { KresliBitmapu(painter, rect, picture); }

void KresliObraz(QPainter& painter, const GenRect& rect, const QPicture& picture)
{
    try {
        const QRect bounds = picture.boundingRect();
        if (bounds.isEmpty() || rect.width() == 0 || rect.height() == 0) return;
        painter.save();
        painter.translate(rect.Left, rect.Top);
        painter.scale(double(rect.width()) / bounds.width(), double(rect.height()) / bounds.height());
        painter.translate(-bounds.left(), -bounds.top());
        painter.drawPicture(0, 0, picture);
        painter.restore();
    } catch (...) {
    }
}

QString MalaAZ(QString s)
{
    for (QChar& c : s)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return s;
}
