// The card frame's header fields filled from the card row and the computed
// prices: each column with its display format, the average price and markup,
// and the item's picture.
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include "platform/format.h"
#include "stock/polozky/fotopolozky.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/karty/framesf2_p.h"

namespace {

// These three lists and the purchase list choose a display format by column name. A currency
// column in none of them is shown with two decimals.
const char* const kCtyriDesetinnaFormat[] = {"KOEFMJ", "VAHA", "OBJEM"};
const char* const kMnozstviFormat[] = {"MNOZ", "PRIJEM", "VYDEJ", "ZUST", "NPRIJEM", "NVYDEJ", "ZUSTSKUT", "MNOZREZ",
                                 "MIN_1", "MAX_1"};
const char* const kNakupniFormat[] = {"CENA", "POSLPRUMC", "PRUMCENA1"};
const char* const kProdejniFormat[] = {"PCENA", "PCENAD", "SPCENA", "SPCENAD", "PCENA1", "PCENA2", "PCENA3", "PCENA4",
                                 "PCENA5"};

// An exact, case-sensitive comparison, so it relies on the upper-case keys of the header fields.
bool mezi(const char* const* b, const char* const* e, const QString& n)
{
    for (; b != e; ++b)
        if (n == QLatin1String(*b)) return true;
    return false;
}

}   // namespace

// Writes each header field from the column of the same name, first from the card row and then from
// Ceny. A name found in neither gets empty text, so values of the former card are wiped. The
// average price, markup and supplier are no plain columns and are written after the loop.
void TFrameSF2::vyplnHlavicku()
{
    // The formats come from the main stock form when it exists; otherwise two decimals are used.
    const QString fm = FormS01 ? FormS01->formatMnoz : QStringLiteral("#,##0.00");
    const QString fc = FormS01 ? FormS01->formatCena : QStringLiteral("#,##0.00");
    const QString fp = FormS01 ? FormS01->formatPCena : QStringLiteral("#,##0.00");
    const bool karta = DatS11C.isActive() && !DatS11C.IsEmpty();
    const bool ceny = Ceny.isActive() && !Ceny.IsEmpty();
    auto text = [&](const QString& n, const MemField& f) -> QString {
        if (f.isNull()) return {};
        switch (f.type()) {
        case MemFieldType::Currency: {
            QString m = QStringLiteral("#,##0.00");
            if (mezi(std::begin(kCtyriDesetinnaFormat), std::end(kCtyriDesetinnaFormat), n)) m = QStringLiteral("#,##0.0000");
            else if (mezi(std::begin(kMnozstviFormat), std::end(kMnozstviFormat), n)) m = fm;
            else if (mezi(std::begin(kNakupniFormat), std::end(kNakupniFormat), n)) m = fc;
            else if (mezi(std::begin(kProdejniFormat), std::end(kProdejniFormat), n)) m = fp;
            return format::formatCurrency(m, f.AsCurrency());
        }
        case MemFieldType::Date:
        case MemFieldType::DateTime: return format::formatDate(QStringLiteral("dd.mm.yyyy"), f.AsDate());
        default: return f.AsString();
        }
    };
    for (auto it = d->pole.cbegin(); it != d->pole.cend(); ++it) {
        // The changed name also chooses the format: PRUMCENA1 is in the purchase list, so the
        // field uses formatCena and not formatPCena.
        QString n = it.key();
        // the warehouse price row shows the average price of the last purchase in the tyre trade
        if (n == QLatin1String("SPCENA") && Volby.ObchodPneu) n = QStringLiteral("PRUMCENA1");
        QString t;
        if (karta && DatS11C.hasField(n)) t = text(n, DatS11C.FieldByName(n));
        else if (ceny && Ceny.hasField(n)) t = text(n, Ceny.FieldByName(n));
        it.value()->setText(t);
        it.value()->setCursorPosition(0);
    }
    // Without a card the loop has already blanked the three fields written below.
    if (!karta) return;
    d->pole.value(QStringLiteral("DODAVATEL"))->setText(d->dodavatel);
    const auto c = [this](const char* n) { return DatS11C.FieldByName(QLatin1String(n)).AsCurrency(); };
    // the average stock price, and the markup of the warehouse price on it
    Currency g;
    const Currency zust = c("ZUST");
    // With KZUST 900, PNZUST 100 and ZUST 10 the average is 100. A zero quantity cannot be divided
    // by, so POSLPRUMC stands in, and if that is null the average stays zero.
    if (!zust.isZero()) g = (c("KZUST") + c("PNZUST")) / zust;
    else if (!DatS11C.FieldByName(QStringLiteral("POSLPRUMC")).isNull()) g = c("POSLPRUMC");
    const Currency h = c("SPCENA");
    // The markup shown when either price is zero, since both formulas divide by one of them.
    Currency prir = Currency::fromInt(100);
    if (!g.isZero() && !h.isZero()) {
        const Currency sto = Currency::fromInt(100), jedna = Currency::fromInt(1);
        // With an average of 80 and a warehouse price of 100, a nonzero ZpusPrir relates the
        // difference to the selling price and gives 20. Zero relates it to the average price and
        // gives 25.
        prir = TS001.ZpusPrir != 0 ? (jedna - g / h) * sto : (h / g - jedna) * sto;
    }
    d->pole.value(QStringLiteral("PRUMCENA"))->setText(format::formatCurrency(QStringLiteral("#,##0.00"), g));
    d->pole.value(QStringLiteral("PRIRAZKA"))->setText(format::formatCurrency(QStringLiteral("#,##0.00"), prir));
}

void TFrameSF2::nactiObrazek()
{
    // Cleared before the checks, so a card without a picture does not show the previous one.
    Obrazek->clear();
    if (TS001.KartaFoto != 1 || !DatS11C.isActive() || DatS11C.IsEmpty()) return;
    // the picture in the item row, else the file or address its name gives
    const QByteArray data = DatS11C.FieldByName(QStringLiteral("OBRAZEK")).AsBytes();
    QPixmap p;
    // When the row holds no picture bytes, the loader is asked only for ZPUSOBFOTO 3; otherwise p
    // stays null and the label empty.
    if (!data.isEmpty() || DatS11C.FieldByName(QStringLiteral("ZPUSOBFOTO")).AsInteger() == 3)
        p = QPixmap::fromImage(stock::foto::ObrazekPolozky(data, DatS11C.FieldByName(QStringLiteral("CISLO")).AsString(),
                                                           DatS11C.FieldByName(QStringLiteral("NAZEVFOTO")).AsString()));
    // Scaled to the label's size at this moment, with the proportions kept.
    if (!p.isNull()) Obrazek->setPixmap(p.scaled(Obrazek->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
