// The fill of the stock-movement window from a web order: the head from the
// shop's customer data and the address book, the VAT regime of the sale,
// the customer's open orders of one delivery place at the web prices, the
// lines that wait for stock listed, the discount sentences in the text.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include "addresses/registr.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/fakturaceobjednavek.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/webobjednavka.h"
#include "stock/sluzby/polozky.h"
#include "platform/programtime.h"

using namespace stock::pohyb;

namespace forms21_web_p {

QString t8(const char* t) { return QString::fromUtf8(t); }

QString txt(const MemTable& t, const char* pole) { return t.TextPole(QLatin1String(pole)).trimmed(); }

Currency kc(const MemTable& t, const char* pole) { return t.CastkaPole(QLatin1String(pole)); }

void nastav(MemTable& t, const char* pole, const QVariant& h) { t.NastavPole(QLatin1String(pole), h); }

// Opens the record only from Browse, so repeated calls are harmless and values pending in an open
// Edit or Insert are kept. The fill calls it again after handlers that may have left the head in
// Browse.
void upravuj(MemTable& t)
{
    if (t.state() == MemTable::State::Browse) t.Edit();
}

// The head's VIES fields from the six result lines of a check.
void zapisVies(MemTable& h, const QStringList& v)
{
    // Fewer than six lines is not a full answer from the check, so the head's fields stay as they
    // are. rezimDph applies the same limit before it reads the verdict.
    if (v.size() < 6) return;
    // The verdict is the first line of the result but goes to the last field of this list; the
    // sixth line is not stored.
    const std::pair<const char*, QString> pole[] = {{"VIES_DIC", v.at(1)}, {"VIES_DATUM", v.at(2)}, {"VIES_IDENT", v.at(3)},
                                                    {"VIES_NAZEV", v.at(4)}, {"VIES_PLATCE", v.at(0)}};
    for (const auto& [j, hodnota] : pole) {
        const QString n = QLatin1String(j);
        if (!h.hasField(n)) continue;
        const MemField f = h.FieldByName(n);
        // An empty value clears the field, so nothing from an earlier check stays in it. Text is
        // cut to the field's declared size, and a size of 0 means no cut.
        if (hodnota.isEmpty()) f.Clear();
        else if (f.def().type == MemFieldType::Date || f.def().type == MemFieldType::DateTime)
            f.setAsDate(QDate::fromString(hodnota, QStringLiteral("dd.MM.yyyy")));
        else f.setAsString(f.def().size > 0 ? hodnota.left(f.def().size) : hodnota);
    }
}

// Takes a decimal comma as well as a dot, so "12,5" is read as 12.5. Text that cannot be parsed
// counts as zero and raises no error.
Currency desetinne(const QString& s)
{
    QString t = s.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return Currency::parse(t).value_or(Currency());
}

} // namespace forms21_web_p

namespace f21w = forms21_web_p;

namespace forms21_web_p {

// What the stages of a web order's fill share: the window and its tables, the
// source order with the customer's data, the VAT regime, and what the lines
// leave for the totals and the messages.
struct PlneniWeb {
    // Holds references only: the window, the transaction and the list of waiting lines must
    // outlive this object. NaplnObjW declares it after them for that reason.
    PlneniWeb(TFormS21& o, db::Transaction& tr, MemTable& neskladem)
        : o(o), tr(tr), h(o.pamet.S091), r(o.pamet.S092), neskladem(neskladem), s3(o.stav.S003)
    {
    }

    TFormS21& o;
    db::Transaction& tr;
    MemTable& h;
    MemTable& r;
    MemTable& neskladem;
    TS003Rec& s3;
    const NastaveniWebObjednavek& nast = NastaveniWeb();
    // the source: the order, or one free reservation line
    bool rezervace = false;
    MemTable zdroj{QStringLiteral("WEBZDROJ")};
    QString zakaznik;
    int64_t evidCis = 0;
    QList<int64_t> objednavky;
    // Holds one order at a time: the check in nactiZdroj and the loop in radkyObjednavekWeb both
    // reload it. radekObjednavkyWeb reads the customer's order number from whichever order is
    // loaded at that moment.
    MemTable obj{QStringLiteral("WEBOBJ")};
    WebZakaznik z;
    // the VAT regime
    QStringList vies;
    // True only when VIES was asked and answered "ANO". False therefore covers a refusal, a check
    // that failed and a check never made; the size of vies tells the first two apart.
    bool viesPlatny = false;
    RezimWeb rezim;
    // left by the lines
    Currency obsazenaProc, obsazenaCastka, slevaRadku;
    // Counts the orders passed over because they go to another delivery place; NaplnObjW reports
    // them once at the end.
    int jineMisto = 0;
    QStringList odmitnute;
};

// The source order and the checks of what cannot be taken, which stop the
// fill before anything is filled: false then.
bool nactiZdroj(PlneniWeb& w)
{
    TFormS21& o = w.o;
    db::Transaction& tr = w.tr;
    // For a free reservation the constant stands in for an order number. It becomes the only entry
    // of the order list, and the customer's name comes from another column of the source.
    w.rezervace = o.stav.CisFaObj == kVolnaRezervace;
    NactiZdrojWeb(tr, o.stav.CisFaObj, o.stav.idRez, w.zdroj);
    if (w.zdroj.IsEmpty()) return false;
    w.zakaznik = f21w::txt(w.zdroj, w.rezervace ? "POZNAMKA2" : "NAZEVDO");
    w.evidCis = f21w::txt(w.zdroj, "EVIDCIS").toLongLong();
    const QDate termin = w.zdroj.FieldByName(QStringLiteral("TERMIN")).isNull()
                             ? QDate()
                             : w.zdroj.FieldByName(QStringLiteral("TERMIN")).AsDateTime().date();
    // Only a notice: an order whose date is still ahead is filled all the same, and one due today
    // gives no message.
    if (termin.isValid() && programtime::today() < termin)
        o.dotazy.Oznameni(f21w::t8("Termín vyřízení objednávky je až ") + termin.toString(QStringLiteral("dd.MM.yyyy")));

    // ---- what cannot be taken stops the fill before anything is filled
    w.objednavky = w.rezervace ? QList<int64_t>{kVolnaRezervace} : ObjednavkyWebZakaznika(tr, w.zakaznik, w.evidCis);
    {
        // The source order is checked even when the customer's list does not hold it, because the
        // head is filled from its note. Every listed order is checked, whatever its delivery
        // place, so one unreadable note stops the whole document.
        QList<int64_t> kontrola = w.objednavky;
        if (!kontrola.contains(w.evidCis)) kontrola.prepend(w.evidCis);
        for (const int64_t cislo : kontrola) {
            QString poznamka;
            // The note of the source is already loaded. Other orders are read one by one, and one
            // that is not found is skipped here just as it is when the lines are filled.
            if (cislo == w.evidCis || cislo == kVolnaRezervace) poznamka = w.zdroj.TextPole(QStringLiteral("POZNAMKAI"));
            else {
                NactiObjednavku(tr, cislo, w.obj);
                if (w.obj.IsEmpty()) continue;
                poznamka = w.obj.TextPole(QStringLiteral("POZNAMKAI"));
            }
            if (const QString chyba = ChybaWebPoznamky(poznamka); !chyba.isEmpty()) {
                // A reservation's marker would mean nothing to the user, so the message gives the
                // source's own number in its place.
                o.dotazy.Oznameni(f21w::t8("Data zákazníka v poznámce objednávky č. ") + QString::number(cislo == kVolnaRezervace ? w.evidCis : cislo)
                                + f21w::t8(" nelze převzít: ") + chyba + f21w::t8(" !\rDoklad nebyl naplněn."));
                return false;
            }
        }
    }
    // souctyASlevyWeb needs this item for the deduction line, but runs only after the head and
    // lines are filled. Checking for it here avoids leaving a half-made document.
    if (f21w::txt(w.zdroj, "FORMAUHR").toUpper() == u"K") {
        MemTable srazka{QStringLiteral("WEBSRAZKA")};
        NactiPolozkuSrazkyWeb(tr, w.nast.polozkaKartou, srazka);
        if (srazka.IsEmpty()) {
            o.dotazy.Oznameni(f21w::t8("Položka úhrady kartou ") + w.nast.polozkaKartou
                            + f21w::t8(" není v ceníku položek !\rDoklad objednávky placené kartou nebyl naplněn."));
            return false;
        }
    }
    // Parsed only after the note has passed the check above, since hlavaZakaznika reads the
    // customer's data by fixed positions.
    w.z = CtiWebZakaznika(f21w::txt(w.zdroj, "POZNAMKAI"));
    return true;
}

// The VAT regime of the sale, the customer's VAT number checked in VIES when
// a sale without VAT is asked for.
void rezimDph(PlneniWeb& w)
{
    TFormS21& o = w.o;
    MemTable& h = w.h;
    TS003Rec& s3 = w.s3;
    // The domestic rates of the document's date first: the regime compares
    // the order's rate with their base rate, and a domestic sale keeps them.
    f21w::upravuj(h);
    s3.TypDPH = QStringLiteral("000");
    o.NastavSazbyDPH();
    const Currency zakladni = Currency::fromDouble(s3.DPH2);
    // VIES is asked only when the customer wants a sale without VAT and the request is admissible.
    // Otherwise vies stays empty and viesPlatny false.
    if (w.z.bezDph && PozadavekBezDphPripustny(w.z)) {
        w.vies = registr::KontrolaVIES(w.z.dic, o.dotazy);
        // The size is tested first because first() must not be called on an empty list.
        w.viesPlatny = w.vies.size() >= 6 && w.vies.first() == u"ANO";
    }
    w.rezim = RezimWebObjednavky(w.z, f21w::kc(w.zdroj, "SAZBADPH"), zakladni, w.viesPlatny);
    // At most one of the two messages appears. For an unverified number the text depends on the
    // answer: six lines without "ANO" means not valid by VIES, fewer means the check could not be
    // made.
    if (w.rezim.zamitnuto) o.dotazy.Oznameni(f21w::t8("Požadavek na prodej bez DPH zamítnut !\rDIČ: ") + w.z.dic);
    else if (w.rezim.neovereno)
        o.dotazy.Oznameni(f21w::t8("Požadavek na prodej bez DPH zamítnut !\rDIČ: ") + w.z.dic
                        + (w.vies.size() >= 6 ? f21w::t8(" není podle VIES platné.") : f21w::t8(" se nepodařilo ověřit ve VIES."))
                        + f21w::t8("\rDoklad je vystaven s DPH."));
    f21w::upravuj(h);
    s3.TypDPH = w.rezim.typDph;
    // The order matters: the country goes in first, the regime is set from the record, and only
    // then are the rates worked out again. The other regimes keep the rates worked out for "000"
    // above.
    if (w.rezim.typDph == u"910") {
        s3.KodZeme = w.z.zeme.left(2);
        stock::NastavRezimOSS(s3);
        o.NastavSazbyDPH();
    }
}

// The head: the customer's firm of the address book or the shop's data, the
// payment, the addresses, the seller and the currency.
void hlavaZakaznika(PlneniWeb& w)
{
    TFormS21& o = w.o;
    db::Transaction& tr = w.tr;
    MemTable& h = w.h;
    TS003Rec& s3 = w.s3;
    f21w::upravuj(h);
    f21w::nastav(h, "DP", w.rezim.dp);
    o.value1.clear();
    o.DBEditExit(QStringLiteral("DP"), QStringLiteral("DBEdit2"));
    f21w::upravuj(h);
    f21w::nastav(h, "NAZEVDO", w.zakaznik.left(40));
    f21w::nastav(h, "NAZEV1", w.zakaznik);
    f21w::nastav(h, "OBJEDNAVKA", QString::number(w.evidCis));
    f21w::nastav(h, "POZNAMKA", w.z.r.at(14));
    const QString icoObjednavky = f21w::txt(w.zdroj, "ICO");
    // The number on the order itself wins; the one from the shop's data is used only when the
    // order has none.
    f21w::nastav(h, "ICO", icoObjednavky.isEmpty() ? w.z.r.at(4) : icoObjednavky);
    MemTable firma{QStringLiteral("WEBFIRMA")};
    // A reservation is looked up by the customer's name, an order by the number from the shop's
    // data. An empty result is normal and means a customer who is not in the address book.
    NajdiFirmuWeb(tr, w.rezervace, w.rezervace ? w.zakaznik : w.z.r.at(4), firma);
    const bool nalezena = !firma.IsEmpty();
    // Called twice: once before the exit handler of the firm's name, and again after the defaults
    // for web orders have been written, so that the firm's own terms override them. It does
    // nothing when no firm was found.
    const auto podminkyFirmy = [&] {
        if (!nalezena) return;
        f21w::nastav(h, "NAZEVDO", f21w::txt(firma, "NAZEV"));
        s3.FirDp = f21w::txt(firma, "DP").left(2);
        s3.FirFUhr = f21w::txt(firma, "FORMAUHR").left(1);
        s3.FirSplat = f21w::txt(firma, "SPLATNOST").toInt();
        s3.Dealer = f21w::txt(firma, "DEALER").left(1);
        if (!s3.FirFUhr.str().trimmed().isEmpty()) f21w::nastav(h, "FORMAUHR", s3.FirFUhr.str());
    };
    podminkyFirmy();
    // An empty or non-numeric value converts to 0, so the handler runs only for a customer with a
    // real number.
    if (f21w::txt(h, "ICO").toLongLong() > 0) {
        o.value1.clear();
        o.DBEditExit(QStringLiteral("NAZEVDO"));
        f21w::upravuj(h);
    }
    f21w::nastav(h, "KNIHAFA", w.rezim.typDph == u"410" ? int(TS002.KnihaPohZ) : w.rezim.typDph == u"910" ? 6 : int(TS002.KnihaPohl));
    const QString odber = Volby.FirmaOsobnihoOdberu.trimmed().toUpper();
    // First of three steps that settle the form of payment: this default, then the firm's form if
    // it has one, then the order's own. A pickup order paid by card gets "H" here and ends as "K".
    // The test for an empty setting matters, because an order without a delivery name would
    // otherwise match it and pass for a pickup.
    f21w::nastav(h, "FORMAUHR",
                 !odber.isEmpty() && f21w::txt(w.zdroj, "DODNAZEV1").toUpper() == odber ? QStringLiteral("H") : QStringLiteral("D"));
    s3.FirDp = QString();
    s3.FirFUhr = QString();
    // This value lasts only for a customer without a firm in the address book; podminkyFirmy
    // replaces it with the firm's own.
    s3.Dealer = QStringLiteral("M");
    podminkyFirmy();
    f21w::nastav(h, "ZNAK", QStringLiteral("WWW"));
    // Comes after the firm's terms, so the order's choice has the last word. Any value other than
    // P, K or D leaves the form already set.
    const QString platba = f21w::txt(w.zdroj, "FORMAUHR").toUpper();
    if (platba == u"P") {
        f21w::nastav(h, "FORMAUHR", QStringLiteral("P"));
        f21w::nastav(h, "KU1", 7);
        if (o.CheckBoxNeplatte) o.CheckBoxNeplatte->setChecked(true);
        // setChecked emits a signal when the state changes, and a connected handler may touch the
        // head, so it is reopened if needed before the next write.
        f21w::upravuj(h);
        f21w::nastav(h, "ZNAK", QStringLiteral("NEP"));
    } else if (platba == u"K" || platba == u"D") {
        f21w::nastav(h, "FORMAUHR", platba);
    }
    o.value1.clear();
    // Run only now that the form of payment is final, so the handler sees the value that will
    // stay.
    o.DBEditExit(QStringLiteral("FORMAUHR"), QStringLiteral("DBEdit10"));
    f21w::upravuj(h);
    // the customer's address: the firm's, or the shop's data
    if (nalezena) {
        // The firm's address is taken whole: its blank fields also overwrite what was written
        // above, so the two sources are never mixed.
        for (const char* f : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO"}) f21w::nastav(h, f, f21w::txt(firma, f));
        f21w::nastav(h, "DIC", f21w::txt(firma, "DIC").toUpper());
    } else {
        f21w::nastav(h, "NAZEV2", w.z.r.at(0));
        f21w::nastav(h, "ULICE", w.z.r.at(1));
        f21w::nastav(h, "MISTO", w.z.r.at(2));
        // The postcode is stored without spaces: "110 00" becomes "11000".
        f21w::nastav(h, "PSC", QString(w.z.r.at(3)).remove(QLatin1Char(' ')));
        f21w::nastav(h, "ZEME", w.z.r.at(10));
        f21w::nastav(h, "ICO", w.z.r.at(4));
        f21w::nastav(h, "DIC", w.z.dic);
    }
    f21w::nastav(h, "TEL1", f21w::txt(w.zdroj, "TELEFON"));
    f21w::nastav(h, "ZPUSDOPR", f21w::txt(w.zdroj, "ZPUSDOPR"));
    if (w.viesPlatny) f21w::zapisVies(h, w.vies);
    for (const char* f : {"DODNAZEV1", "DODNAZEV2", "DODULICE", "DODMISTO", "DODPSC", "DODZEME"}) f21w::nastav(h, f, f21w::txt(w.zdroj, f));
    // Must follow the address fields above, because the postal address is made from the customer's
    // seat.
    o.NaplnPostAdresuFirmy();
    f21w::upravuj(h);
    f21w::nastav(h, "JMENO1", f21w::txt(w.zdroj, "JMENO"));
    // When both name lines are the same, the second is emptied so that the name does not stand
    // twice in the address.
    if (f21w::txt(h, "NAZEV2") == f21w::txt(h, "NAZEV1")) f21w::nastav(h, "NAZEV2", QString());
    f21w::nastav(h, "KSYM", QStringLiteral("0008"));
    f21w::nastav(h, "MENA", f21w::txt(w.zdroj, "MENA"));
    f21w::nastav(h, "CISLOOBJ", f21w::txt(w.zdroj, "CISLOOBJ"));
    // As with every order invoiced: the customer's number goes with the lines,
    // the invoice is paid under its own number, which the write gives it.
    f21w::nastav(h, "VARSYM", QVariant());
    f21w::nastav(h, "KURZ", QVariant::fromValue(Currency::fromInt(1)));
    const ProdejceWeb prodejce = ProdejceWebObjednavky(w.z.zeme, w.z.zemeObchodu);
    f21w::nastav(h, "KODOZ", prodejce.kodOZ);
    // Replaces the currency copied from the order above. The handler for the currency runs at the
    // end of this function, when this value is in place.
    f21w::nastav(h, "MENA", prodejce.mena);
    if (!prodejce.zeme.isEmpty()) f21w::nastav(h, "ZEME", prodejce.zeme);
    f21w::nastav(h, "KODZEME", w.z.zeme);
    if (prodejce.kodOZ > 0) {
        o.value1.clear();
        o.DBEditExit(QStringLiteral("KODOZ"));
        f21w::upravuj(h);
    } else {
        // a home sale has no seller of its own: no name of an earlier one stays shown
        for (const char* jmeno : {"Edit6N", "Edit10N"})
            if (auto* n = o.findChild<QLineEdit*>(QLatin1String(jmeno))) n->clear();
    }
    o.value1.clear();
    o.DBEditExit(QStringLiteral("MENA"), QStringLiteral("DBEdit16"));
    f21w::upravuj(h);
}

// One open line of order `cislo` into the document, at the web price less the
// order's discount; a line short in stock goes to the list of those that wait,
// one the line's rules refuse to the list of those not taken.
void radekObjednavkyWeb(PlneniWeb& w, const MemTable& radky, MemTable& polozka, int64_t cislo, bool bezDph, bool vlastniDph)
{
    TFormS21& o = w.o;
    db::Transaction& tr = w.tr;
    MemTable& h = w.h;
    MemTable& r = w.r;
    MemTable& neskladem = w.neskladem;
    TS003Rec& s3 = w.s3;
        // The first line decides the head's warehouse. If that line is dropped, the table is still
        // empty and the next one sets it again.
        if (r.IsEmpty()) {
            f21w::upravuj(h);
            f21w::nastav(h, "SKLAD", f21w::txt(radky, "SKLAD").toInt());
        }
        r.Append();
        for (const char* f : {"SKLAD", "CISLO", "NAZEV", "POPIS", "MJ"}) f21w::nastav(r, f, f21w::txt(radky, f));
        // Only what remains to be delivered: 10 ordered and 4 delivered gives 6. Zero or less is
        // dropped further down.
        const Currency mnoz = f21w::kc(radky, "MNOZOBJ") - f21w::kc(radky, "MNOZDOD");
        f21w::nastav(r, "MNOZ", QVariant::fromValue(mnoz));
        f21w::nastav(r, "PROC", QVariant::fromValue(Currency()));
        // A sale under "410" starts from the price without VAT, every other one from the price
        // with it. The discount is already inside the result, which is why the line's own
        // percentage is set to zero.
        const Currency cena = CenaSeSlevouWeb(f21w::kc(radky, bezDph ? "PCENA" : "PCENAD"), w.slevaRadku);
        f21w::nastav(r, "PCENA", QVariant::fromValue(cena));
        f21w::nastav(r, "DCENA", QVariant::fromValue(cena));
        f21w::nastav(r, "CISLOOBJ", f21w::txt(radky, "EVIDCIS"));
        // Together with the order number above, this ties the document's line to the order line it
        // came from.
        f21w::nastav(r, "RADEKOBJ", f21w::txt(radky, "ID").toLongLong());
        f21w::nastav(r, "VARSYMOBJ", f21w::txt(w.obj, "CISLOOBJ"));
        NactiPolozkuWeb(tr, f21w::txt(radky, "CISLO"), polozka);
        for (const char* f : {"SK", "DRUH", "TYP1", "TYP2", "TYPD", "KATSLEV", "STAT1", "VAHA", "OBJEM"})
            f21w::nastav(r, f, f21w::txt(polozka, f));
        f21w::nastav(r, "SLEVAX", f21w::txt(polozka, "SLEVAX").toInt());
        f21w::nastav(r, "MPCENA", QVariant::fromValue(f21w::kc(polozka, "PCENA")));
        f21w::nastav(r, "MPCENAD", QVariant::fromValue(f21w::kc(polozka, "PCENAD")));
        const QString typD = f21w::txt(polozka, "TYPD");
        Currency sazba;
        // Outside "000" and "910" the rate stays zero. For "910" the three rates are those worked
        // out again in rezimDph, not the domestic ones. An item type other than 1, 2 or 8 also
        // gets zero.
        if (vlastniDph)
            sazba = typD == u"1" ? Currency::fromDouble(s3.DPH1)
                    : typD == u"2" ? Currency::fromDouble(s3.DPH2)
                    : typD == u"8" ? Currency::fromDouble(s3.DPH3)
                                   : Currency();
        f21w::nastav(r, "SAZBADPH", QVariant::fromValue(sazba));
        if (w.rezim.typDph == u"910") f21w::nastav(r, "TYPDPH", QStringLiteral("910"));
        QString tisk = f21w::txt(r, "TISKPARAM");
        // Position 8 is written next, so the text must be long enough; a shorter one is replaced
        // whole. An empty value ends as "0000000020".
        if (tisk.size() < 10) tisk = QStringLiteral("0000000000");
        tisk[8] = QLatin1Char('2');
        f21w::nastav(r, "TISKPARAM", tisk);
        // a line short in the shop's warehouse is issued from the replacement one
        const QString polozkaCislo = f21w::txt(radky, "CISLO");
        int sklad = f21w::txt(radky, "SKLAD").toInt();
        const bool sluzba = f21w::txt(polozka, "DRUH") == u"9";
        Currency skladem = ZustatekKarty(tr, sklad, polozkaCislo);
        bool doDvojky = false;
        // The line moves whole and is never split. With 5 wanted, 3 in the shop's warehouse and 8
        // in the replacement, all 5 come from the replacement. Services are exempt from both stock
        // tests.
        if (sklad == w.nast.sklad && mnoz > Currency() && !sluzba && skladem < mnoz) {
            doDvojky = true;
            sklad = w.nast.skladNahradni;
            f21w::nastav(r, "SKLAD", sklad);
            skladem = ZustatekKarty(tr, sklad, polozkaCislo);
        }
        if (mnoz <= Currency()) {
            r.Cancel();
            return;
        }
        // If the replacement is short too, the original warehouse goes back on the line before it
        // is listed. With 5 wanted, 3 in the shop's and 4 in the replacement, the list shows the
        // shop's warehouse but a balance of 4, the last one read. A line without an item number is
        // not listed here; it goes on to Post.
        if (mnoz > skladem && !sluzba && !polozkaCislo.isEmpty()) {
            if (doDvojky) f21w::nastav(r, "SKLAD", w.nast.sklad);
            neskladem.Append();
            // Fields are matched by name, and those the document line lacks or holds as null are
            // left out. The copy must come before r.Cancel(), which discards the row it reads
            // from.
            for (int i = 0; i < neskladem.fieldCount(); ++i) {
                const int j = r.fieldIndex(neskladem.fieldDef(i).name);
                if (j >= 0 && !r.field(j).isNull()) neskladem.field(i).setValue(r.field(j).AsVariant());
            }
            f21w::nastav(neskladem, "EVIDCIS", qlonglong(cislo));
            f21w::nastav(neskladem, "ZUSTSKUT", QVariant::fromValue(skladem));
            // A failure in this list costs only its own row; the fill of the document goes on.
            try {
                if (!neskladem.Post()) neskladem.Cancel();
            } catch (const std::exception&) {
                if (neskladem.state() != MemTable::State::Browse) neskladem.Cancel();
            }
            r.Cancel();
            return;
        }
        bool vlozen = false;
        QString proc;
        try {
            // Post can refuse by returning false or by throwing. Both end in the list of lines not
            // taken, and an exception adds its reason in brackets.
            vlozen = r.Post();
        } catch (const std::exception& e) {
            proc = QString::fromUtf8(e.what());
        }
        if (!vlozen) {
            // the line's rules refused it: said, not lost unseen
            w.odmitnute << f21w::t8("obj. ") + QString::number(cislo) + f21w::t8(", řádek ") + f21w::txt(radky, "RADEK") + QStringLiteral(": ")
                             + (polozkaCislo.isEmpty() ? f21w::t8("bez čísla položky") : polozkaCislo) + QLatin1Char(' ')
                             + f21w::txt(radky, "NAZEV") + (proc.isEmpty() ? QString() : QStringLiteral(" (") + proc + QLatin1Char(')'));
            if (r.state() != MemTable::State::Browse) r.Cancel();
            return;
        }
        // Said only after the line is posted, so no issue from the replacement warehouse is
        // announced for a line that was refused.
        if (doDvojky)
            o.dotazy.Oznameni(f21w::t8("Položka ") + f21w::txt(r, "NAZEV") + QLatin1Char(' ') + f21w::txt(r, "POPIS")
                            + f21w::t8("\rbude vydána ze skladu ") + QString::number(w.nast.skladNahradni) + QStringLiteral(" !"));
}

// The lines of the customer's orders of one delivery place.
void radkyObjednavekWeb(PlneniWeb& w)
{
    TFormS21& o = w.o;
    db::Transaction& tr = w.tr;
    MemTable& r = w.r;
    r.EmptyTable();
    if (o.pamet.S096.isActive()) o.pamet.S096.EmptyTable();
    const bool bezDph = w.rezim.typDph == u"410";
    const bool vlastniDph = w.rezim.typDph == u"000" || w.rezim.typDph == u"910";
    o.stav.rad2 = 0;
    MemTable radky{QStringLiteral("WEBRADKY")}, polozka{QStringLiteral("WEBPOL")};
    for (const int64_t cislo : w.objednavky) {
        NactiObjednavku(tr, cislo, w.obj);
        if (w.obj.IsEmpty()) continue;
        // Orders count as one delivery place when name, street and town all agree with the source.
        // A reservation is not compared.
        if (!w.rezervace
            && (f21w::txt(w.obj, "DODNAZEV1") != f21w::txt(w.zdroj, "DODNAZEV1") || f21w::txt(w.obj, "DODULICE") != f21w::txt(w.zdroj, "DODULICE")
                || f21w::txt(w.obj, "DODMISTO") != f21w::txt(w.zdroj, "DODMISTO"))) {
            ++w.jineMisto;
            continue;
        }
        const QStringList p = RadkyWebPoznamky(f21w::txt(w.obj, "POZNAMKAI"), 15);
        // This note line holds a percentage and an amount split by a semicolon: "5;120,50" gives 5
        // and adds 120.50. Amounts add up over all the orders taken.
        if (p.at(9).contains(QLatin1Char(';'))) {
            w.obsazenaProc = f21w::desetinne(p.at(9).section(QLatin1Char(';'), 0, 0));
            w.obsazenaCastka += f21w::desetinne(p.at(9).section(QLatin1Char(';'), 1));
        }
        // Must be read before the lines below, because radekObjednavkyWeb lowers every price by
        // it.
        if (const auto s = Currency::parse(QString(p.at(8)).replace(QLatin1Char(','), QLatin1Char('.')))) w.slevaRadku = *s;
        NactiRadkyWeb(tr, cislo, o.stav.idRez, radky);
        for (radky.First(); !radky.Eof(); radky.Next()) radekObjednavkyWeb(w, radky, polozka, cislo, bezDph, vlastniDph);
    }
}

// The lines of the document carry 1 to n, whatever was left out on the way.
void cislujRadkyWeb(PlneniWeb& w)
{
    TFormS21& o = w.o;
    MemTable& r = w.r;
    // Runs after all orders are in, since cancelled and refused lines would leave gaps in a number
    // given on the way. The last number is also kept in the window's state.
    if (!r.IsEmpty() && r.state() == MemTable::State::Browse) {
        int n = 0;
        for (r.First(); !r.Eof(); r.Next()) {
            r.Edit();
            f21w::nastav(r, "RADEVCIS", ++n);
            if (TS001.UkazPos == 1) f21w::nastav(r, "POS", n);
            r.Post();
        }
        o.stav.rad2 = n;
    }
}

// The totals and the discount sentences; paid by card in the shop, a
// deduction line brings the amount to pay to nought.
void souctyASlevyWeb(PlneniWeb& w)
{
    TFormS21& o = w.o;
    db::Transaction& tr = w.tr;
    MemTable& h = w.h;
    MemTable& r = w.r;
    TS003Rec& s3 = w.s3;
    // A document that received no lines gets no totals, no sentences and no deduction.
    if (!r.IsEmpty()) {
        r.First();
        // The totals must come first: the discount sentence and the card deduction both read the
        // head's total.
        o.VypocetSouctu(2);
        o.KontrolaMinFaktury();
        const QString mena = f21w::txt(h, "MENA");
        if (w.obsazenaCastka > Currency() && o.Memo1)
            o.Memo1->appendPlainText(VetaObsazeneSlevy(mena, s3.Dealer.str().trimmed() == u"V", w.obsazenaProc, w.obsazenaCastka));
        if (w.slevaRadku > Currency() && o.Memo1)
            o.Memo1->appendPlainText(VetaPoskytnuteSlevy(mena, w.slevaRadku, CastkaSlevyWeb(f21w::kc(h, "FAKTCELK"), w.slevaRadku)));
        o.value1.clear();
        o.DBEditExit(QStringLiteral("SKLAD"), QStringLiteral("DBEdit4"));
        // paid by card in the shop: a deduction line brings the amount to pay to nought
        if (f21w::txt(h, "FORMAUHR") == u"K") {
            // Read before the deduction line exists. With a total of 1210 the line is -1 piece at
            // 1210, KCND becomes -1210 and the two totals of the head become 0.
            const Currency celkem = f21w::kc(h, "FAKTCELK");
            MemTable srazka{QStringLiteral("WEBSRAZKA")};
            NactiPolozkuSrazkyWeb(tr, w.nast.polozkaKartou, srazka);
            r.Last();
            r.Append();
            f21w::nastav(r, "SKLAD", f21w::txt(h, "SKLAD").toInt());
            f21w::nastav(r, "CISLO", w.nast.polozkaKartou);
            for (const char* f : {"NAZEV", "POPIS", "MJ", "SK", "DRUH", "TYPD"})
                if (!f21w::txt(srazka, f).isEmpty()) f21w::nastav(r, f, f21w::txt(srazka, f));
            f21w::nastav(r, "MNOZ", QVariant::fromValue(Currency::fromInt(-1)));
            for (const char* f : {"PCENA", "PCENAD", "PCENAP", "PCENAPD", "DCENA"}) f21w::nastav(r, f, QVariant::fromValue(celkem));
            f21w::nastav(r, "SAZBADPH", QVariant::fromValue(Currency()));
            bool vlozen = false;
            try {
                vlozen = r.Post();
            } catch (const std::exception&) {
            }
            // The head is changed only once the line is in. If it is refused, the full amount
            // stays payable and the item joins the list of lines not taken.
            if (!vlozen) {
                if (r.state() != MemTable::State::Browse) r.Cancel();
                w.odmitnute << f21w::t8("úhrada kartou: ") + w.nast.polozkaKartou;
            } else {
                f21w::upravuj(h);
                f21w::nastav(h, "KCND", QVariant::fromValue(Currency() - celkem));
                f21w::nastav(h, "KCCELC", QVariant::fromValue(Currency()));
                f21w::nastav(h, "FAKTCELK", QVariant::fromValue(Currency()));
                h.Post();
            }
        }
    }
}

} // namespace forms21_web_p

// Runs the stages in a fixed order: the regime decides the head's book and the prices of the
// lines, and the totals need the finished lines. All reading goes through one read-only
// transaction, so filling the window writes nothing to the database through it.
void TFormS21::NaplnObjW()
{
    MemTable& h = pamet.S091;
    if (!h.isActive() || h.IsEmpty() || !DataModule1) return;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    PlneniRadku plneni(*this, false, false);
    MemTable& neskladem = pamet.S099;
    // The table belongs to the window and outlives this call, so rows from an earlier fill must go
    // or they would be listed again.
    if (neskladem.isActive()) neskladem.EmptyTable();
    f21w::PlneniWeb w(*this, tr, neskladem);
    // The stage has already told the user why, except when the source was not found; neither the
    // head nor the lines have been touched.
    if (!f21w::nactiZdroj(w)) return;
    // ---- the VAT regime and the head
    f21w::rezimDph(w);
    f21w::hlavaZakaznika(w);
    f21w::radkyObjednavekWeb(w);
    // The head is still open after its fields were set, and the first line may have reopened it
    // for the warehouse. It is posted before the numbering and the totals.
    if (h.state() != MemTable::State::Browse) h.Post();
    f21w::cislujRadkyWeb(w);
    f21w::souctyASlevyWeb(w);
    // The reports wait until the document is complete, so one message covers all the lines and
    // orders left out.
    if (!neskladem.IsEmpty()) UkazSeznamPolozek(neskladem, f21w::t8("Seznam položek, které nejsou skladem"), QStringLiteral("S099"));
    if (!w.odmitnute.isEmpty())
        dotazy.Oznameni(f21w::t8("Tyto řádky objednávky nebyly do dokladu převzaty:\r") + w.odmitnute.join(QLatin1Char('\r')));
    if (w.jineMisto > 0) dotazy.Oznameni(f21w::t8("Odběratel má další objednávky s jiným místem dodání !"));
}
