// The rounding line of a sale and the VAT completion of a line on its way to
// the database. The VAT split of the rounding amount, the band it goes into
// and the price pair of a line are the document model's rules.
#include "stock/pohyb/zaokrouhleni.h"

#include <optional>
#include <stdexcept>
#include "books/provadecukonu.h"
#include "documents/dokladskladu.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "stock/pohyb/hlavadruh.h"
#include "stock/pohyb/pomocnapolozka.h"

namespace stock::pohyb {

namespace zaokrouhleni_detail {

const QString kPolozkaZaok = QStringLiteral("ZAOK");
const QString kPopisZaok = QStringLiteral("aut.zaokrouhlení");
const QString kUcetZaok = QStringLiteral("648000");

Currency sazba(float f) { return Currency::fromDouble(double(f)); }

// A VAT type or class read as a number; 0 when it is none.
int cislo(const QString& t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The firm's rounding item; made, as a piece of work of its own, when the
// firm has none. Throws the runner's report when the write failed.
void zajistiPolozkuZaok()
{
    ZajistiPomocnouPolozku({kPolozkaZaok, QString(), kPopisZaok, QStringLiteral("01"), QStringLiteral("9"), kUcetZaok},
                           QStringLiteral("zajistiPolozkuZaok"));
}

// Posts the table's row being edited or inserted; a refused or failing post
// leaves it as it is.
void zkusPost(MemTable& t)
{
    if (t.state() != MemTable::State::Edit && t.state() != MemTable::State::Insert) return;
    try {
        t.Post();
    } catch (const std::exception&) {
    }
}

// The VAT class of a line under the working VAT type `t` (the table's rows in order).
int tridaDPH(int t, const QString& typD)
{
    if (t == 0) return cislo(typD);
    if (typD == QLatin1String("9")) return 9;
    switch (t) {
    case 410: return 4;
    case 415: return 11;
    case 430: return 5;
    case 440: return 6;
    case 530: return 7;
    default: break;
    }
    if (t == 420 || t == 710 || t > 900) {
        if (typD == QLatin1String("1")) return 1;
        if (typD == QLatin1String("2")) return 2;
        return 9;
    }
    switch (t) {
    case 9: return 9;
    case 218: return 8;
    case 215: return 1;
    case 210: return 2;
    default: return 9;
    }
}

} // namespace zaokrouhleni_detail

namespace zaok = zaokrouhleni_detail;

void DoplnDPHPolozky(PametOkna& p, StavPohybu& s)
{
    MemTable& r = p.S092;
    if (!r.isActive() || r.IsEmpty()) return;
    // A line completed on an earlier attempt keeps its written prices.
    if (r.FieldByName(QStringLiteral("ZAPISP")).AsInteger() == 1) return;
    if (r.state() == MemTable::State::Browse) r.Edit();

    const TS003Rec& s3 = s.S003;
    const int typDoklad = zaok::cislo(s3.TypDPH.str());
    const MemField typDPH = r.FieldByName(QStringLiteral("TYPDPH"));
    int t = typDoklad;
    if (t == 0 || t == 420 || t == 425) {
        t = zaok::cislo(typDPH.AsString());
        if (t == 0) t = typDoklad;
    }
    if (t == 410 || t == 415 || t == 430 || t == 440 || t == 530) typDPH.setAsString(QString::number(t));

    const MemField typD = r.FieldByName(QStringLiteral("TYPD"));
    const int c = zaok::tridaDPH(t, typD.AsString().trimmed());
    Currency rate;
    switch (c) {
    case 1: rate = zaok::sazba(s3.DPH1); break;
    case 2: rate = zaok::sazba(s3.DPH2); break;
    case 8: rate = zaok::sazba(s3.DPH3); break;
    default: break;
    }
    // Two old VAT types keep the rates they were issued with.
    const QString typRadku = typDPH.AsString().trimmed();
    if (typRadku == QLatin1String("211")) rate = Currency::fromInt(20);
    else if (typRadku == QLatin1String("216")) rate = Currency::fromInt(14);
    r.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(rate);
    typD.setAsString(c == 11 ? QStringLiteral("A") : QString::number(c));

    // The written pair: without VAT and with it, to thousandths (the stock document's unit prices).
    const MemField pcena = r.FieldByName(QStringLiteral("PCENA"));
    const MemField pcenad = r.FieldByName(QStringLiteral("PCENAD"));
    const doklad::CenyRadkuSkladu ceny =
        doklad::CenyRadku(pcena.AsCurrency(), rate, TypCenySDPH(TypyCenSDPH, s3.TypCeny.str()));
    pcena.setAsCurrency(ceny.bezDane);
    pcenad.setAsCurrency(ceny.sDani);
    r.FieldByName(QStringLiteral("ZAPISP")).setAsInteger(1);
    zaok::zkusPost(r);
}

void ZapisPolZaok(PametOkna& p, StavPohybu& s, TDotazyUkonu& dotazy, Currency castka)
{
    try {
        zaok::zajistiPolozkuZaok();
    } catch (const std::exception& e) {
        // The rounding goes onto the document all the same; the item is
        // made by the next rounding or by hand.
        const QString errText = QString::fromUtf8(e.what());
        const QString msgText = QStringLiteral("Chyba zápisu nové položky \"ZAOK\" - aut.zaokrouhlení !");
        if (DataModule1) DataModule1->ZapisDenik1(QStringLiteral("S010"), zaok::kPolozkaZaok, QStringLiteral("TFormS21.ZapisPolZaok"), msgText, errText);
        ZapisLog(QStringLiteral("TFormS21.ZapisPolZaok: ") + msgText + QLatin1Char(' ') + errText);
        dotazy.Oznameni(msgText);
    }

    MemTable& r = p.S092;
    zaok::zkusPost(r);

    // The rounding line is the stock document model's: its band from the
    // head's VAT, its price pair the split of the amount.
    const MemTable& h = p.S091;
    doklad::SouctyHlavy soucty;
    if (h.isActive() && !h.IsEmpty()) {
        soucty.kcdph1 = h.CastkaPole(QStringLiteral("KCDPH1"));
        soucty.kcdph2 = h.CastkaPole(QStringLiteral("KCDPH2"));
        soucty.kcdph3 = h.CastkaPole(QStringLiteral("KCDPH3"));
    }
    doklad::PodminkyPohybu podminky;
    podminky.cenySDPH = TypCenySDPH(TypyCenSDPH, s.S003.TypCeny.str());
    const doklad::RadekSkladu z = doklad::RadekZaokrouhleniSkladu(
        soucty, castka, podminky, {zaok::sazba(TH002.DPH1), zaok::sazba(TH002.DPH2), zaok::sazba(TH002.DPH3)}, 0);

    r.Append();
    auto text = [&r](const char* pole, const QString& v) { r.FieldByName(QLatin1String(pole)).setAsString(v); };
    text("CISLO", z.cislo);
    text("NAZEV", QString());
    text("POPIS", z.popis);
    text("MJ", z.mj);
    text("SK", QStringLiteral("01"));
    text("DRUH", z.druh);
    text("TYPDPH", z.typDPH);
    r.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(z.sazbaDPH);
    r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(z.mnoz);
    r.FieldByName(QStringLiteral("PCENA")).setAsCurrency(z.pcena);
    if (!podminky.cenySDPH) {
        // The pair is complete: the line is not completed again on its way to the database.
        r.FieldByName(QStringLiteral("PCENAD")).setAsCurrency(z.pcenad);
        text("TYPD", z.typD);
        r.FieldByName(QStringLiteral("ZAPISP")).setAsInteger(1);
    }
    text("STRED", TU001.FVStredZaok.str());
    text("ANAL", TU001.FVAnalZaok.str());
    text("VYKON", TU001.FVVykonZaok.str());
    r.FieldByName(QStringLiteral("ZAKAZKA")).setAsInteger(TU001.FVZakZaok);
    text("UCETPOL", zaok::kUcetZaok);
    text("TISKPARAM", QStringLiteral("0000000000"));
    zaok::zkusPost(r);
}

} // namespace stock::pohyb
