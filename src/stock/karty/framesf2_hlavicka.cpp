// The card frame's header: set-up by the installation's options and the
// user's price display, the card's figures with their formats, the computed
// average price and markup, the item's alternative-unit price and EU label,
// and under the tyre-trade option the wholesale and retail prices, the stock
// summary, the recycling fee and the supplier panel.
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include "platform/db/database.h"
#include "platform/format.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"
#include "stock/forms01.h"
#include "stock/karty/framesf2_p.h"
#include "stock/karty/sluzbakarty.h"
#include "stock/polozky/sluzbaeditoru.h"
#include "stock/sluzby/ceny.h"
#include "platform/programtime.h"

namespace {

// Ceny holds one row with these columns. vyplnHlavicku looks a header field's name up here when
// the card row has no such column, so a renamed column leaves its field blank without an error.
// The number after the type is the length of the text columns.
const MemFieldSpec kCenySF2[] = {
    {"PCENAVO", MemFieldType::Currency, 0},   {"PCENAMO", MemFieldType::Currency, 0},
    {"PCENAVO2", MemFieldType::Currency, 0},  {"PCENAMO4", MemFieldType::Currency, 0},
    {"PCENAVOBD", MemFieldType::Currency, 0}, {"PCENAMOBD", MemFieldType::Currency, 0},
    {"SLEVAV", MemFieldType::Currency, 0},    {"SLEVAM", MemFieldType::Currency, 0},
    {"KOEFALTMJ", MemFieldType::Currency, 0}, {"ALTMJ", MemFieldType::String, 3},
    {"PCENAAMJ", MemFieldType::Currency, 0},  {"MNOZ1", MemFieldType::Currency, 0},
    {"MNOZ2", MemFieldType::Currency, 0},     {"MNOZ3", MemFieldType::Currency, 0},
    {"MNOZ4", MemFieldType::Currency, 0},     {"MNOZ5", MemFieldType::Currency, 0},
    {"MNOZ6", MemFieldType::Currency, 0},     {"MNOZ7", MemFieldType::Currency, 0},
    {"MNOZ8", MemFieldType::Currency, 0},     {"MNOZ9", MemFieldType::Currency, 0},
    {"MNOZ10", MemFieldType::Currency, 0},    {"STITEK", MemFieldType::String, 10},
    {"STAVPOL", MemFieldType::String, 30},    {"RECPOPL", MemFieldType::Currency, 0},
};

// The supplier offers, one row each. naplnDodavatele reads these columns by name and the
// naplnDodCeny service receives the table to fill, so both depend on the spelling.
const MemFieldSpec kDodCenySF2[] = {
    {"TRID", MemFieldType::Integer, 0},   {"CISDOD", MemFieldType::Integer, 0},  {"EAN", MemFieldType::String, 15},
    {"JK", MemFieldType::String, 15},     {"NAZEV", MemFieldType::String, 40},   {"NAZEVZ", MemFieldType::String, 40},
    {"MENA", MemFieldType::String, 3},    {"CENA3", MemFieldType::Currency, 0},  {"STAV", MemFieldType::Currency, 0},
    {"CENA", MemFieldType::Currency, 0},  {"CENAKC", MemFieldType::Currency, 0}, {"CENANAB", MemFieldType::Currency, 0},
    {"DATSTAV", MemFieldType::DateTime, 0}, {"DATX", MemFieldType::String, 20}, {"CNAB", MemFieldType::String, 1},
    {"KODYPOL", MemFieldType::String, 30}, {"CENAKC2", MemFieldType::Currency, 0}, {"RECPOPL", MemFieldType::Currency, 0},
    {"CENAKCR", MemFieldType::Currency, 0}, {"CARKOD", MemFieldType::String, 15}, {"POREAN", MemFieldType::Integer, 0},
};

// The header fields that show purchase prices, hidden when the user may not see them.
const char* const kNakupniSF2[] = {"KMNOZ", "KPRIJEM", "KVYDEJ", "KZUST", "PNMNOZ", "PNPRIJEM", "PNVYDEJ", "PNZUST",
                                "CENA", "POSLPRUMC", "PRUMCENA", "PRIRAZKA"};
// Each name here must have a caption in d->popisky, because DatInit uses the caption without
// testing it.
const char* const kPneuSF2[] = {"PCENAVO", "PCENAMO", "STITEK", "STAVPOL", "INFOJ", "RECPOPL"};

QString fmt(const QString& maska, Currency c) { return format::formatCurrency(maska, c); }

}   // namespace

// Sets the frame up before a card is read: which fields show, what the captions say and which
// columns the memory tables have. The card's own values come later, through DatS11CAfterOpen.
void TFrameSF2::DatInit(int aZpusob)
{
    zpusob = aZpusob;
    d->pripraveno = true;
    // the captions of the further selling prices from the stock settings
    const QString texty[] = {TS001.TextPCena1, TS001.TextPCena2, TS001.TextPCena3, TS001.TextPCena4, TS001.TextPCena5};
    // A blank setting keeps the caption the form already has. The index runs from 0 while the
    // captions run from PCENA1 to PCENA5.
    for (int i = 0; i < 5; ++i)
        if (!texty[i].trimmed().isEmpty()) d->popisky.value(QStringLiteral("PCENA%1").arg(i + 1))->setText(texty[i].trimmed());
    const bool pneu = Volby.ObchodPneu;
    PanelDodavatele->setVisible(pneu);
    // One name covers up to three edits: PCENAVO stands for PCENAVO, PCENAVO2 and PCENAVO4.
    // QHash::value gives a null pointer for a name that is not there, hence the test before
    // setVisible.
    for (const char* n : kPneuSF2) {
        d->popisky.value(QLatin1String(n))->setVisible(pneu);
        for (QLineEdit* e : {d->pole.value(QLatin1String(n)), d->pole.value(QLatin1String(n) + QLatin1Char('2')),
                             d->pole.value(QLatin1String(n) + QLatin1Char('4'))})
            if (e) e->setVisible(pneu);
    }
    if (pneu) {
        // the alternative unit gives way to the tyre prices; the warehouse price
        // row shows the average price of the last purchase
        for (const char* n : {"ALTMJ", "KOEFALTMJ", "PCENAAMJ"}) d->pole.value(QLatin1String(n))->hide();
        // KOEFALTMJ is left out of this list, which covers captions, while the list above covers
        // edits.
        for (const char* n : {"ALTMJ", "PCENAAMJ"}) d->popisky.value(QLatin1String(n))->hide();
        // Only the caption changes here. The value under it is swapped in vyplnHlavicku, which
        // reads PRUMCENA1 for this field under the same option, so the two places must change
        // together.
        d->popisky.value(QStringLiteral("SPCENA"))->setText(QStringLiteral("Prům.cena posl.nákup"));
        d->pole.value(QStringLiteral("SPCENA"))->setAlignment(Qt::AlignLeft);
        // The table is closed and its columns dropped before they are added, so a repeated DatInit
        // starts from an empty definition.
        DodCeny.Close();
        DodCeny.clearFields();
        DodCeny.addFields(kDodCenySF2);
        DodCeny.Open();
    }
    // The order quantities need both the tyre option and zpusob 1, and so does the order button.
    // The rest of the supplier panel depends on the option alone.
    for (int i = 0; i < 10; ++i) d->mnoz[i]->setVisible(pneu && zpusob == 1);
    btnObjednat->setVisible(pneu && zpusob == 1);
    // the movements of this warehouse only, on the first tab
    jenSklad_ = true;
    {
        // setCurrentIndex would emit currentChanged and run whatever is connected to it while the
        // set-up is still going on. The blocker ends with this block, so later tab changes signal
        // again.
        const QSignalBlocker b(PageControlSF21);
        PageControlSF21->setCurrentIndex(ZalPohyby);
    }
    // A value other than zero hides the prices, despite the sound of the name. DatInit does not
    // show these fields again when the value is zero.
    if (TH002.UkazCeny != 0) {
        for (const char* n : kNakupniSF2) d->pole.value(QLatin1String(n))->hide();
        for (const char* n : {"CENA", "POSLPRUMC", "PRUMCENA", "PRIRAZKA"}) d->popisky.value(QLatin1String(n))->hide();
        d->popisky.value(QStringLiteral("BILANCE1"))->hide();
        d->popisky.value(QStringLiteral("BILANCE2"))->hide();
    }
    Ceny.Close();
    Ceny.clearFields();
    Ceny.addFields(kCenySF2);
    Ceny.Open();
    // The formats belong to the column definitions, so they must be set after clearFields and
    // addFields have rebuilt them.
    for (int i = 1; i <= 10; ++i) {
        auto& f = Ceny.fieldDef(Ceny.fieldIndex(QStringLiteral("MNOZ%1").arg(i)));
        f.displayFormat = QStringLiteral("#0.");
        f.editFormat = QStringLiteral("0.");
    }
}

// Fills the header for the card row just read, and the order matters. naplnCeny creates the row of
// Ceny, naplnPneu edits that same row, and vyplnHlavicku then copies the finished values and the
// supplier's name into the edits.
void TFrameSF2::DatS11CAfterOpen(db::Transaction& tr)
{
    const auto c = [this](const char* n) { return DatS11C.FieldByName(QLatin1String(n)); };
    // the last supplier of the item
    d->dodavatel.clear();
    // A card without a supplier keeps the name cleared above, so the previous card's supplier does
    // not stay in the header.
    if (!c("CISDOD").isNull()) {
        d->dodavatel = stock::NazevFirmy(tr, c("CISDOD").AsInteger());
    }
    naplnCeny(tr);
    if (Volby.ObchodPneu) naplnPneu(tr);
    vyplnHlavicku();
    nactiObrazek();
}

// Replaces the single row of Ceny with a new one for the open item. Columns that get no value here
// stay null, and vyplnHlavicku shows a null as empty text, not as zero.
void TFrameSF2::naplnCeny(db::Transaction& tr)
{
    if (!Ceny.isActive()) Ceny.Open();
    Ceny.EmptyTable();
    Ceny.Append();
    const stock::AltJednotka a = stock::NactiAltJednotku(tr, cislo_);
    if (a.nalezena) {
        const Currency koef = a.koef;
        Ceny.FieldByName(QStringLiteral("KOEFALTMJ")).setAsCurrency(koef);
        Ceny.FieldByName(QStringLiteral("ALTMJ")).setAsString(a.altMJ);
        // The function may return no price, and PCENAAMJ then stays null.
        if (const auto cena = stock::CenaAltJednotky(a.pcena, koef))
            Ceny.FieldByName(QStringLiteral("PCENAAMJ")).setAsCurrency(*cena);
        Ceny.FieldByName(QStringLiteral("STITEK")).setAsString(stock::StitekEU(a.info8));
    }
    // the wholesale and retail prices of the item
    try {
        stock::PolozkaXCena p;
        p.CISLO = cislo_;
        p.STAT1 = DatS11C.FieldByName(QStringLiteral("STAT1")).AsString();
        p.KATSLEV = DatS11C.FieldByName(QStringLiteral("KATSLEV")).AsString();
        p.PCENA = DatS11C.FieldByName(QStringLiteral("PCENA")).AsCurrency();
        p.PCENAD = DatS11C.FieldByName(QStringLiteral("PCENAD")).AsCurrency();
        p.PrumCena1 = DatS11C.FieldByName(QStringLiteral("PRUMCENA1")).AsCurrency();
        stock::XCeny x;
        Currency sleva;
        // The results are copied into the row only after this call returns. If it throws, none of
        // the eight columns is touched, the unit and label written above remain, and the row is
        // still posted.
        stock::xCena(false, QStringLiteral("V"), sleva, p, &x);
        const std::pair<const char*, Currency> ceny[] = {
            {"PCENAVO", x.PCenaVO}, {"PCENAMO", x.PCenaMO}, {"PCENAVO2", x.PCenaVO2}, {"PCENAMO4", x.PCenaMO4},
            {"PCENAVOBD", x.PCenaVOBD}, {"PCENAMOBD", x.PCenaMOBD}, {"SLEVAV", x.SlevaV}, {"SLEVAM", x.SlevaM}};
        for (const auto& [n, v] : ceny) Ceny.FieldByName(QLatin1String(n)).setAsCurrency(v);
    } catch (const std::exception&) {
        // an item without tyre pricing keeps its prices empty
    }
    Ceny.Post();
    // The conversion opens its own edit of the row, so the row must be posted first.
    if (stock::menaPolozek().SklPolKurz != Currency::fromInt(1)) PrepocetKurzem();
}

// Turns the row's prices into the currency of the rate by division: 250 at a rate of 25 becomes
// 10. It must run once for each filled row, as a second run would divide 10 again and give 0.4.
void TFrameSF2::PrepocetKurzem()
{
    const Currency kurz = stock::menaPolozek().SklPolKurz;
    // A zero rate would divide by zero, and a rate of one would change nothing.
    if (kurz.isZero() || kurz == Currency::fromInt(1) || !Ceny.isActive() || Ceny.IsEmpty()) return;
    Ceny.Edit();
    // Just the six prices named here are divided; SLEVAV and SLEVAM keep their values.
    for (const char* n : {"PCENAVO", "PCENAMO", "PCENAVO2", "PCENAMO4", "PCENAVOBD", "PCENAMOBD"}) {
        const MemField f = Ceny.FieldByName(QLatin1String(n));
        f.setAsCurrency(Zaokrouhli(-2, f.AsCurrency() / kurz));
    }
    Ceny.Post();
}

// Adds the tyre values to the row naplnCeny has posted, so it cannot come before it. The supplier
// panel is filled last.
void TFrameSF2::naplnPneu(db::Transaction& tr)
{
    const stock::SouhrnPolozky p = stock::NactiSouhrnPolozky(tr, cislo_, programtime::today());
    Ceny.Edit();
    Ceny.FieldByName(QStringLiteral("STAVPOL")).setAsString(stock::TextSouhrnu(p));
    for (int i = 1; i <= 10; ++i) Ceny.FieldByName(QStringLiteral("MNOZ%1").arg(i)).Clear();
    // the recycling fee of a tyre by its weight
    Ceny.FieldByName(QStringLiteral("RECPOPL"))
        .setAsCurrency(stock::RecyklacniPoplatek(DatS11C.FieldByName(QStringLiteral("STAT1")).AsString(),
                                                 DatS11C.FieldByName(QStringLiteral("VAHA")).AsCurrency(), TS001.SazbaRPneuKg));
    Ceny.Post();
    naplnDodavatele();
}

// Shows up to ten offers in the panel, one table row to a panel row. Texts and typed quantities
// are cleared first, so an item with three offers does not keep rows four to ten of the item shown
// before.
void TFrameSF2::naplnDodavatele()
{
    for (auto& r : d->dodRadky)
        for (QLabel* l : r) l->clear();
    for (QLineEdit* e : d->mnoz) e->clear();
    if (!DodCeny.isActive()) DodCeny.Open();
    DodCeny.EmptyTable();
    // The service is optional. Without it DodCeny stays empty and only the message is shown.
    if (!sluzbyKartySF2().naplnDodCeny) {
        // the panel says so in its first row until the offers come
        d->dodRadky[0][1]->setText(QStringLiteral("Dostupnost u dodavatelů zatím není k dispozici."));
        return;
    }
    sluzbyKartySF2().naplnDodCeny(cislo_, DodCeny);
    // Filling may leave the cursor anywhere, so the reading starts from the first row explicitly.
    DodCeny.First();
    // Offers after the tenth stay in DodCeny but have no row in the panel.
    for (int i = 0; i < 10 && !DodCeny.Eof(); ++i, DodCeny.Next()) {
        const auto f = [this](const char* n) { return DodCeny.FieldByName(QLatin1String(n)); };
        QLabel** r = d->dodRadky[i];
        r[0]->setText(f("DATX").AsString());
        QString nazev = f("NAZEVZ").AsString();
        // The suffix marks an offer whose EAN differs from the CARKOD in the same row.
        if (f("EAN").AsString() != f("CARKOD").AsString()) nazev += QStringLiteral("(2)");
        r[1]->setText(nazev);
        QString cena = fmt(QStringLiteral("#,##0.00"), f("CENA").AsCurrency());
        if (!f("CNAB").AsString().trimmed().isEmpty()) cena += QLatin1Char(' ') + f("CNAB").AsString();
        r[2]->setText(cena);
        r[3]->setText(fmt(QStringLiteral("#,##0.00"), f("CENAKCR").AsCurrency()));
        // This column's colour tells whether RECPOPL is above zero. That is why the colouring by
        // stock below leaves out index 3.
        r[3]->setStyleSheet(f("RECPOPL").AsCurrency() > Currency() ? QStringLiteral("color: blue")
                                                                    : QStringLiteral("color: black"));
        r[4]->setText(fmt(QStringLiteral("#,##0"), f("STAV").AsCurrency()));
        if (i == 0) r[5]->setText(fmt(QStringLiteral("#,##0.00"), f("CENAKC2").AsCurrency()));
        // An offer with STAV 0 gets red date, name, price and stock.
        const QString barva = f("STAV").AsCurrency().isZero() ? QStringLiteral("color: red") : QStringLiteral("color: green");
        for (int j : {0, 1, 2, 4}) r[j]->setStyleSheet(barva);
    }
    DodCeny.First();
}
