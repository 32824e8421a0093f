// One template element: its line, its text and its picture.
#include "reports/tsireportelement.h"
#include <cmath>
#include <limits>
#include <stdexcept>
#include <QPainter>
#include "platform/format.h"
#include "reports/tpicture.h"
#include "reports/tsestavatyp.h"
#include "reports/vyraz.h"

namespace {

QString quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// The part of a picture's or barcode's format after its folder: pictures cut
// at the last backslash, slash or colon, barcodes at the last backslash or colon.
QString withoutFolder(const QString& format, bool picture)
{
    qsizetype cut = std::max(format.lastIndexOf(QLatin1Char('\\')), format.lastIndexOf(QLatin1Char(':')));
    if (picture) cut = std::max(cut, format.lastIndexOf(QLatin1Char('/')));
    return cut < 0 ? format : format.mid(cut + 1);
}

// A value truncated to a 64-bit integer, saturated at the ends of its range.
qint64 truncated(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= 9.2e18) return std::numeric_limits<qint64>::max();
    if (v <= -9.2e18) return std::numeric_limits<qint64>::min();
    return qint64(std::trunc(v));
}

} // namespace

QString formatIntegerPattern(const QString& pattern, qint64 value)
{
    QString out;
    int used = 0;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        if (++i >= n) throw std::invalid_argument("format ends with %");
        if (pattern[i] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            continue;
        }
        bool left = false;
        if (pattern[i] == QLatin1Char('-')) {
            left = true;
            ++i;
        }
        auto number = [&]() {
            int v = 0;
            while (i < n && pattern[i].isDigit() && v < 1000) v = v * 10 + pattern[i++].digitValue();
            if (v >= 1000) throw std::invalid_argument("width too large");
            return v;
        };
        const int width = number();
        int precision = -1;
        if (i < n && pattern[i] == QLatin1Char('.')) {
            ++i;
            precision = number();
        }
        if (i >= n) throw std::invalid_argument("format ends inside a placeholder");
        if (used++ > 0) throw std::invalid_argument("more placeholders than values");
        QString text;
        const QChar conv = pattern[i].toLower();
        if (conv == QLatin1Char('d') || conv == QLatin1Char('u')) {
            text = QString::number(value < 0 ? -(value + 1) + quint64(1) : quint64(value));
            if (precision > 0 && text.size() < precision) text = QString(precision - text.size(), QLatin1Char('0')) + text;
            if (value < 0) text.prepend(QLatin1Char('-'));
        } else if (conv == QLatin1Char('x')) {
            text = QString::number(quint64(value), 16).toUpper();
            if (precision > 0 && text.size() < precision) text = QString(precision - text.size(), QLatin1Char('0')) + text;
        } else {
            throw std::invalid_argument("placeholder does not fit an integer");
        }
        if (text.size() < width)
            text = left ? text + QString(width - text.size(), QLatin1Char(' '))
                        : QString(width - text.size(), QLatin1Char(' ')) + text;
        out += text;
    }
    return out;
}

TSiReportElement::TSiReportElement(TSestavaTyp* ASestava) : FSestava(ASestava) {}
TSiReportElement::~TSiReportElement() = default;

void TSiReportElement::setSirkaCary(int w)
{
    OSirkaCary = w;
    if (Typ == 7 && w > 1) FStylCary = 0;
}

void TSiReportElement::setStylCary(int s)
{
    if (Typ == 7 && OSirkaCary > 1) return;   // a wider line is always solid
    FStylCary = s;
}

bool TSiReportElement::VariableHeight() const
{
    if (Typ >= 1 && Typ <= 6) return FZarovn & 64;
    if (Typ == 13) return FOkraj & 64;
    return false;
}

void TSiReportElement::setVariableHeight(bool v)
{
    if (Typ >= 1 && Typ <= 6) setBit(FZarovn, 64, v);
    else if (Typ == 13) setBit(FOkraj, 64, v);
}

int TSiReportElement::FormAlignment() const { return ZarovBlo() ? 3 : FAlignment; }

bool TSiReportElement::IsMemo() const
{
    if (Typ == 2 && FSestava) {
        const TFieldTypeS t = FSestava->DataTypePolozky(Index);
        if (t == ftsMemo || t == ftsFmtMemo || t == ftsWideMemo) return true;
    }
    return WordWrap();
}

bool TSiReportElement::IsGraphic() const
{
    if (Typ == 11) return true;
    if (Typ == 2 && FSestava) {
        const TFieldTypeS t = FSestava->DataTypePolozky(Index);
        return t == ftsBlob || t == ftsGraphic || t == ftsTypedBinary;
    }
    return false;
}

// ---------------------------------------------------------------- reading and writing the line

void TSiReportElement::SetPTS(const QString& Radek)
{
    QString l = Radek;
    VezmiPolozkuRadku(l);   // the section code
    Typ = VezmiCisloRadku(l, 0);

    const QString id = VezmiPolozkuRadku(l);
    if (!id.isEmpty() && !id[0].isDigit()) {
        int i = 0;
        if (FSestava && (Typ == 2 || Typ == 3)) i = FSestava->IndexPolozky(id);
        else if (FSestava && Typ == 6) i = FSestava->Funkce.IndexFunkce(id);
        Index = std::max(0, i);
        if (Typ == 2 || Typ == 3 || Typ == 6) FIdent = id;
    } else {
        bool ok = false;
        const int v = id.trimmed().toInt(&ok);
        Index = ok ? v : 0;
        FIdent.clear();
    }

    OLeft = VezmiCisloRadku(l, 0);
    OTop = VezmiCisloRadku(l, 0);
    OWidth = VezmiCisloRadku(l, 0);
    OHeight = VezmiCisloRadku(l, 0);
    const QString fontName = VezmiPolozkuRadku(l);
    const int A = VezmiCisloRadku(l, 0), B = VezmiCisloRadku(l, 0), C = VezmiCisloRadku(l, 0);
    const int D = VezmiCisloRadku(l, 0), E = VezmiCisloRadku(l, 0), F = VezmiCisloRadku(l, 0);
    const QString format = VezmiPolozkuRadku(l);
    ORoztecPisma = VezmiCisloRadku(l, 0);
    FAngleT = VezmiCisloRadku(l, 0);
    FAngleC = VezmiCisloRadku(l, 0);
    FPrintCondition = VezmiPolozkuRadku(l);
    FPrintHandler = VezmiCisloRadku(l, 0);
    FPrintIdentification = VezmiPolozkuRadku(l);

    // templates older than the page-count variable number the later variables one lower
    if (Typ == 5 && FSestava && FSestava->FVerze <= 1 && FSestava->FRevize < 3 && Index >= 4 &&
        Index < std::numeric_limits<int>::max())
        ++Index;
    if ((Typ == 2 || Typ == 3) && FSestava && (Index < 0 || Index >= FSestava->PocetPolozek())) Index = 0;

    if (Typ >= 1 && Typ <= 6) {
        FAlignment = D & 3;
        FZarovn = D & 248;
        NastavPismo(OFnt, fontName, A, B, C, F);
        FOkraj = E;
    } else if (Typ >= 7 && Typ <= 13) {
        FBarvaCary = VratBarvu(B);
        FStylCary = C;
        setSirkaCary(A < 0 ? 1 : A);
        FOkraj = D;
        FBarvaVypl = VratBarvu(E);
        FStylVypl = F;
    }

    switch (Typ) {
    case 1:
    case 5: FFormat = format; break;
    case 8:
    case 9:
    case 10: Index = Typ; break;
    case 11: setObrazFile(format); break;
    case 12: setBarCodeExpresion(format); break;
    case 13: FStylVypl = std::clamp(FStylVypl, 1, 6); break;
    default: break;
    }
}

QString TSiReportElement::GetPTS(const QString& Zn) const
{
    const QString head = Zn + QLatin1Char(',') + QString::number(Typ) + QLatin1Char(',');
    const QString tail = quoted(FPrintCondition) + QLatin1Char(',') + QString::number(FPrintHandler) +
                         QLatin1Char(',') + quoted(FPrintIdentification);
    auto geometry = [&]() {
        return QStringLiteral("%1,%2,%3,%4").arg(OLeft).arg(OTop).arg(OWidth).arg(OHeight);
    };
    if (Typ >= 1 && Typ <= 6) {
        const QString id = (Typ == 2 || Typ == 3 || Typ == 6) && !FIdent.isEmpty() ? FIdent : QString::number(Index);
        const int size = OFnt.font.pointSize() > 0 ? OFnt.font.pointSize() : 0;
        return head + id + QLatin1Char(',') + geometry() +
               QStringLiteral(",%1,%2,%3,%4,%5,%6,%7,")
                   .arg(OFnt.font.family())
                   .arg(size)
                   .arg(VratIndexBarvy(OFnt.color))
                   .arg(VratStylPisma(OFnt.font))
                   .arg((FAlignment & 3) | (FZarovn & 248))
                   .arg(FOkraj)
                   .arg(OFnt.charset) +
               quoted(ZdvojUvozovky(FFormat)) +
               QStringLiteral(",%1,%2,%3,").arg(ORoztecPisma).arg(FAngleT).arg(FAngleC) + tail;
    }
    if (Typ >= 7 && Typ <= 13) {
        const QString format = Typ == 11 || Typ == 12 ? quoted(withoutFolder(FFormat, Typ == 11)) : QString();
        const QString angles = Typ == 12 ? QStringLiteral("%1,%2,%3").arg(ORoztecPisma).arg(FAngleT).arg(FAngleC)
                                         : QStringLiteral(",,");
        return head + QString::number(Index) + QLatin1Char(',') + geometry() +
               QStringLiteral(",,%1,%2,%3,%4,%5,%6,")
                   .arg(OSirkaCary)
                   .arg(VratIndexBarvy(FBarvaCary))
                   .arg(FStylCary)
                   .arg(FOkraj)
                   .arg(VratIndexBarvy(FBarvaVypl))
                   .arg(FStylVypl) +
               format + QLatin1Char(',') + angles + QLatin1Char(',') + tail;
    }
    if (Typ == 15) return head + QString::number(Index) + QLatin1Char(',') + geometry();
    return QString();
}

// ---------------------------------------------------------------- pictures and barcodes

void TSiReportElement::setObrazFile(const QString& text)
{
    FFormat = text;
    QStringList values;
    RozdelSeznamHodnot(text, values);
    FPicture = std::make_unique<TPicture>();
    FObrazFile = values.isEmpty() ? QString() : values.first();
    if (!FSestava) return;
    const QString path = FSestava->CestaSouboru();
    const qsizetype cut = std::max({path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')),
                                    path.lastIndexOf(QLatin1Char(':'))});
    const QString folder = cut < 0 ? QString() : path.left(cut + 1);
    for (const QString& name : values) {
        if (name.isEmpty()) continue;
        if (FSestava->NactiObrazSestavy(name, *FPicture)) {
            FObrazFile = name;
            return;
        }
        if (!folder.isEmpty() && FSestava->NactiObrazSestavy(folder + name, *FPicture)) {
            FObrazFile = folder + name;
            return;
        }
    }
    FPicture.reset();   // none loaded: the element has no picture
}

void TSiReportElement::setPicture(const TPicture* p)
{
    if (p) {
        if (!FPicture) FPicture = std::make_unique<TPicture>();
        *FPicture = *p;
    } else {
        FPicture.reset();
    }
    FObrazFile.clear();
}

void TSiReportElement::setBarCodeExpresion(const QString& text)
{
    FFormat = text;
    Hodnota.S = text;
    QStringList values;
    RozdelSeznamHodnot(text, values);
    if (!values.isEmpty()) Hodnota.S = values.first();
}

void TSiReportElement::DoPaintBox()
{
    if (!FSestava) return;
    const int factor = std::clamp(FStylVypl, 1, 6);
    auto scaled = [&](int v) { return int(std::clamp<qint64>(qint64(factor) * v, 0, 1000000)); };
    const int w = scaled(OWidth), h = scaled(OHeight);
    auto picture = std::make_unique<TPicture>();
    picture->JeMetafile = true;
    {
        QPainter painter(&picture->Metafile);
        FSestava->KresliPaintBox(Index, w, h, painter);
    }
    picture->Metafile.setBoundingRect(QRect(0, 0, std::max(0, w - 1), std::max(0, h - 1)));
    FPicture = std::move(picture);
}

// ---------------------------------------------------------------- text

QString TSiReportElement::textOrThrow()
{
    switch (Typ) {
    case 1: return FFormat;
    case 2:
        if (FSestava && IsGraphic()) {
            if (TPicture* p = FSestava->PolozkaAsGraphic(Index)) setPicture(p);
        }
        return Hodnota.S;
    case 3: return FSestava ? FSestava->LabelPolozky(Index) : QString();
    case 4: return FSestava && Index >= 0 && Index < FSestava->Parametry().size() ? FSestava->Parametry()[Index] : QString();
    case 5:
        if (Index == 0 || Index == 1) {
            if (FFormat.isEmpty()) return Hodnota.S;
            const auto dt = format::numberToDateTime(Hodnota.N);
            if (!dt) throw std::invalid_argument("no date");
            return format::formatDateTime(FFormat, *dt);
        }
        if (FFormat.isEmpty()) return Hodnota.S;
        return formatIntegerPattern(FFormat, truncated(Hodnota.N));
    case 6: {
        const TRadekFunkce* f = FSestava ? FSestava->Funkce.Funkce(Index) : nullptr;
        return f ? f->VysledekT() : QString();
    }
    case 12: return Hodnota.S;
    default: return QString();
    }
}

QString TSiReportElement::Text()
{
    try {
        return textOrThrow();
    } catch (...) {
        return QStringLiteral("????");
    }
}
