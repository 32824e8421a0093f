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

void upravuj(MemTable& t)
{
    if (t.state() == MemTable::State::Browse) t.Edit();
}

// The head's VIES fields from the six result lines of a check.
void zapisVies(MemTable& h, const QStringList& v)
{
    if (v.size() < 6) return;
    const std::pair<const char*, QString> pole[] = {{"VIES_DIC", v.at(1)}, {"VIES_DATUM", v.at(2)}, {"VIES_IDENT", v.at(3)},
                                                    {"VIES_NAZEV", v.at(4)}, {"VIES_PLATCE", v.at(0)}};
    for (const auto& [j, hodnota] : pole) {
        const QString n = QLatin1String(j);
        if (!h.hasField(n)) continue;
        const MemField f = h.FieldByName(n);
        if (hodnota.isEmpty()) f.Clear();
        else if (f.def().type == MemFieldType::Date || f.def().type == MemFieldType::DateTime)
            f.setAsDate(QDate::fromString(hodnota, QStringLiteral("dd.MM.yyyy")));
        else f.setAsString(f.def().size > 0 ? hodnota.left(f.def().size) : hodnota);
    }
}

Currency desetinne(const QString& s)
{
    QString t = s.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return Currency::parse(t).value_or(Currency());
}

} // namespace forms21_web_p

namespace f21w = forms21_web_p;

void TFormS21::NaplnObjW()
{
    MemTable& h = pamet.S091;
    MemTable& r = pamet.S092;
    if (!h.isActive() || h.IsEmpty() || !DataModule1) return;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    PlneniRadku plneni(*this, false, false);
    MemTable& neskladem = pamet.S099;
    if (neskladem.isActive()) neskladem.EmptyTable();
    TS003Rec& s3 = stav.S003;

    // ---- the source: the order, or one free reservation line
    const bool rezervace = stav.CisFaObj == kVolnaRezervace;
    MemTable zdroj{QStringLiteral("WEBZDROJ")};
    NactiZdrojWeb(tr, stav.CisFaObj, stav.idRez, zdroj);
    if (zdroj.IsEmpty()) return;
    const QString zakaznik = f21w::txt(zdroj, rezervace ? "POZNAMKA2" : "NAZEVDO");
    const int64_t evidCis = f21w::txt(zdroj, "EVIDCIS").toLongLong();
    const QDate termin = zdroj.FieldByName(QStringLiteral("TERMIN")).isNull()
                             ? QDate()
                             : zdroj.FieldByName(QStringLiteral("TERMIN")).AsDateTime().date();
    if (termin.isValid() && programtime::today() < termin)
        dotazy.Oznameni(f21w::t8("Termín vyřízení objednávky je až ") + termin.toString(QStringLiteral("dd.MM.yyyy")));
    const NastaveniWebObjednavek& nast = NastaveniWeb();

    // ---- what cannot be taken stops the fill before anything is filled
    const QList<int64_t> objednavky = rezervace ? QList<int64_t>{kVolnaRezervace} : ObjednavkyWebZakaznika(tr, zakaznik, evidCis);
    MemTable obj{QStringLiteral("WEBOBJ")};
    {
        QList<int64_t> kontrola = objednavky;
        if (!kontrola.contains(evidCis)) kontrola.prepend(evidCis);
        for (const int64_t cislo : kontrola) {
            QString poznamka;
            if (cislo == evidCis || cislo == kVolnaRezervace) poznamka = zdroj.TextPole(QStringLiteral("POZNAMKAI"));
            else {
                NactiObjednavku(tr, cislo, obj);
                if (obj.IsEmpty()) continue;
                poznamka = obj.TextPole(QStringLiteral("POZNAMKAI"));
            }
            if (const QString chyba = ChybaWebPoznamky(poznamka); !chyba.isEmpty()) {
                dotazy.Oznameni(f21w::t8("Data zákazníka v poznámce objednávky č. ") + QString::number(cislo == kVolnaRezervace ? evidCis : cislo)
                                + f21w::t8(" nelze převzít: ") + chyba + f21w::t8(" !\rDoklad nebyl naplněn."));
                return;
            }
        }
    }
    if (f21w::txt(zdroj, "FORMAUHR").toUpper() == u"K") {
        MemTable srazka{QStringLiteral("WEBSRAZKA")};
        NactiPolozkuSrazkyWeb(tr, nast.polozkaKartou, srazka);
        if (srazka.IsEmpty()) {
            dotazy.Oznameni(f21w::t8("Položka úhrady kartou ") + nast.polozkaKartou
                            + f21w::t8(" není v ceníku položek !\rDoklad objednávky placené kartou nebyl naplněn."));
            return;
        }
    }
    const WebZakaznik z = CtiWebZakaznika(f21w::txt(zdroj, "POZNAMKAI"));

    // ---- the VAT regime and the head
    // The domestic rates of the document's date first: the regime compares
    // the order's rate with their base rate, and a domestic sale keeps them.
    f21w::upravuj(h);
    s3.TypDPH = QStringLiteral("000");
    NastavSazbyDPH();
    const Currency zakladni = Currency::fromDouble(s3.DPH2);
    QStringList vies;
    bool viesPlatny = false;
    if (z.bezDph && PozadavekBezDphPripustny(z)) {
        vies = registr::KontrolaVIES(z.dic, dotazy);
        viesPlatny = vies.size() >= 6 && vies.first() == u"ANO";
    }
    const RezimWeb rezim = RezimWebObjednavky(z, f21w::kc(zdroj, "SAZBADPH"), zakladni, viesPlatny);
    if (rezim.zamitnuto) dotazy.Oznameni(f21w::t8("Požadavek na prodej bez DPH zamítnut !\rDIČ: ") + z.dic);
    else if (rezim.neovereno)
        dotazy.Oznameni(f21w::t8("Požadavek na prodej bez DPH zamítnut !\rDIČ: ") + z.dic
                        + (vies.size() >= 6 ? f21w::t8(" není podle VIES platné.") : f21w::t8(" se nepodařilo ověřit ve VIES."))
                        + f21w::t8("\rDoklad je vystaven s DPH."));
    f21w::upravuj(h);
    s3.TypDPH = rezim.typDph;
    if (rezim.typDph == u"910") {
        s3.KodZeme = z.zeme.left(2);
        stock::NastavRezimOSS(s3);
        NastavSazbyDPH();
    }
    f21w::upravuj(h);
    f21w::nastav(h, "DP", rezim.dp);
    value1.clear();
    DBEditExit(QStringLiteral("DP"), QStringLiteral("DBEdit2"));
    f21w::upravuj(h);
    f21w::nastav(h, "NAZEVDO", zakaznik.left(40));
    f21w::nastav(h, "NAZEV1", zakaznik);
    f21w::nastav(h, "OBJEDNAVKA", QString::number(evidCis));
    f21w::nastav(h, "POZNAMKA", z.r.at(14));
    const QString icoObjednavky = f21w::txt(zdroj, "ICO");
    f21w::nastav(h, "ICO", icoObjednavky.isEmpty() ? z.r.at(4) : icoObjednavky);
    MemTable firma{QStringLiteral("WEBFIRMA")};
    NajdiFirmuWeb(tr, rezervace, rezervace ? zakaznik : z.r.at(4), firma);
    const bool nalezena = !firma.IsEmpty();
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
    if (f21w::txt(h, "ICO").toLongLong() > 0) {
        value1.clear();
        DBEditExit(QStringLiteral("NAZEVDO"));
        f21w::upravuj(h);
    }
    f21w::nastav(h, "KNIHAFA", rezim.typDph == u"410" ? int(TS002.KnihaPohZ) : rezim.typDph == u"910" ? 6 : int(TS002.KnihaPohl));
    const QString odber = Volby.FirmaOsobnihoOdberu.trimmed().toUpper();
    f21w::nastav(h, "FORMAUHR",
                 !odber.isEmpty() && f21w::txt(zdroj, "DODNAZEV1").toUpper() == odber ? QStringLiteral("H") : QStringLiteral("D"));
    s3.FirDp = QString();
    s3.FirFUhr = QString();
    s3.Dealer = QStringLiteral("M");
    podminkyFirmy();
    f21w::nastav(h, "ZNAK", QStringLiteral("WWW"));
    const QString platba = f21w::txt(zdroj, "FORMAUHR").toUpper();
    if (platba == u"P") {
        f21w::nastav(h, "FORMAUHR", QStringLiteral("P"));
        f21w::nastav(h, "KU1", 7);
        if (CheckBoxNeplatte) CheckBoxNeplatte->setChecked(true);
        f21w::upravuj(h);
        f21w::nastav(h, "ZNAK", QStringLiteral("NEP"));
    } else if (platba == u"K" || platba == u"D") {
        f21w::nastav(h, "FORMAUHR", platba);
    }
    value1.clear();
    DBEditExit(QStringLiteral("FORMAUHR"), QStringLiteral("DBEdit10"));
    f21w::upravuj(h);
    // the customer's address: the firm's, or the shop's data
    if (nalezena) {
        for (const char* f : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO"}) f21w::nastav(h, f, f21w::txt(firma, f));
        f21w::nastav(h, "DIC", f21w::txt(firma, "DIC").toUpper());
    } else {
        f21w::nastav(h, "NAZEV2", z.r.at(0));
        f21w::nastav(h, "ULICE", z.r.at(1));
        f21w::nastav(h, "MISTO", z.r.at(2));
        f21w::nastav(h, "PSC", QString(z.r.at(3)).remove(QLatin1Char(' ')));
        f21w::nastav(h, "ZEME", z.r.at(10));
        f21w::nastav(h, "ICO", z.r.at(4));
        f21w::nastav(h, "DIC", z.dic);
    }
    f21w::nastav(h, "TEL1", f21w::txt(zdroj, "TELEFON"));
    f21w::nastav(h, "ZPUSDOPR", f21w::txt(zdroj, "ZPUSDOPR"));
    if (viesPlatny) f21w::zapisVies(h, vies);
    for (const char* f : {"DODNAZEV1", "DODNAZEV2", "DODULICE", "DODMISTO", "DODPSC", "DODZEME"}) f21w::nastav(h, f, f21w::txt(zdroj, f));
    NaplnPostAdresuFirmy();
    f21w::upravuj(h);
    f21w::nastav(h, "JMENO1", f21w::txt(zdroj, "JMENO"));
    if (f21w::txt(h, "NAZEV2") == f21w::txt(h, "NAZEV1")) f21w::nastav(h, "NAZEV2", QString());
    f21w::nastav(h, "KSYM", QStringLiteral("0008"));
    f21w::nastav(h, "MENA", f21w::txt(zdroj, "MENA"));
    f21w::nastav(h, "CISLOOBJ", f21w::txt(zdroj, "CISLOOBJ"));
    // As with every order invoiced: the customer's number goes with the lines,
    // the invoice is paid under its own number, which the write gives it.
    f21w::nastav(h, "VARSYM", QVariant());
    f21w::nastav(h, "KURZ", QVariant::fromValue(Currency::fromInt(1)));
    const ProdejceWeb prodejce = ProdejceWebObjednavky(z.zeme, z.zemeObchodu);
    f21w::nastav(h, "KODOZ", prodejce.kodOZ);
    f21w::nastav(h, "MENA", prodejce.mena);
    if (!prodejce.zeme.isEmpty()) f21w::nastav(h, "ZEME", prodejce.zeme);
    f21w::nastav(h, "KODZEME", z.zeme);
    if (prodejce.kodOZ > 0) {
        value1.clear();
        DBEditExit(QStringLiteral("KODOZ"));
        f21w::upravuj(h);
    } else {
        // a home sale has no seller of its own: no name of an earlier one stays shown
        for (const char* jmeno : {"Edit6N", "Edit10N"})
            if (auto* n = findChild<QLineEdit*>(QLatin1String(jmeno))) n->clear();
    }
    value1.clear();
    DBEditExit(QStringLiteral("MENA"), QStringLiteral("DBEdit16"));
    f21w::upravuj(h);

    // ---- the lines of the customer's orders of one delivery place
    r.EmptyTable();
    if (pamet.S096.isActive()) pamet.S096.EmptyTable();
    const bool bezDph = rezim.typDph == u"410";
    const bool vlastniDph = rezim.typDph == u"000" || rezim.typDph == u"910";
    Currency obsazenaProc, obsazenaCastka, slevaRadku;
    int jineMisto = 0;
    stav.rad2 = 0;
    MemTable radky{QStringLiteral("WEBRADKY")}, polozka{QStringLiteral("WEBPOL")};
    QStringList odmitnute;
    for (const int64_t cislo : objednavky) {
        NactiObjednavku(tr, cislo, obj);
        if (obj.IsEmpty()) continue;
        if (!rezervace
            && (f21w::txt(obj, "DODNAZEV1") != f21w::txt(zdroj, "DODNAZEV1") || f21w::txt(obj, "DODULICE") != f21w::txt(zdroj, "DODULICE")
                || f21w::txt(obj, "DODMISTO") != f21w::txt(zdroj, "DODMISTO"))) {
            ++jineMisto;
            continue;
        }
        const QStringList p = RadkyWebPoznamky(f21w::txt(obj, "POZNAMKAI"), 15);
        if (p.at(9).contains(QLatin1Char(';'))) {
            obsazenaProc = f21w::desetinne(p.at(9).section(QLatin1Char(';'), 0, 0));
            obsazenaCastka += f21w::desetinne(p.at(9).section(QLatin1Char(';'), 1));
        }
        if (const auto s = Currency::parse(QString(p.at(8)).replace(QLatin1Char(','), QLatin1Char('.')))) slevaRadku = *s;
        NactiRadkyWeb(tr, cislo, stav.idRez, radky);
        for (radky.First(); !radky.Eof(); radky.Next()) {
            if (r.IsEmpty()) {
                f21w::upravuj(h);
                f21w::nastav(h, "SKLAD", f21w::txt(radky, "SKLAD").toInt());
            }
            r.Append();
            for (const char* f : {"SKLAD", "CISLO", "NAZEV", "POPIS", "MJ"}) f21w::nastav(r, f, f21w::txt(radky, f));
            const Currency mnoz = f21w::kc(radky, "MNOZOBJ") - f21w::kc(radky, "MNOZDOD");
            f21w::nastav(r, "MNOZ", QVariant::fromValue(mnoz));
            f21w::nastav(r, "PROC", QVariant::fromValue(Currency()));
            const Currency cena = CenaSeSlevouWeb(f21w::kc(radky, bezDph ? "PCENA" : "PCENAD"), slevaRadku);
            f21w::nastav(r, "PCENA", QVariant::fromValue(cena));
            f21w::nastav(r, "DCENA", QVariant::fromValue(cena));
            f21w::nastav(r, "CISLOOBJ", f21w::txt(radky, "EVIDCIS"));
            f21w::nastav(r, "RADEKOBJ", f21w::txt(radky, "ID").toLongLong());
            f21w::nastav(r, "VARSYMOBJ", f21w::txt(obj, "CISLOOBJ"));
            NactiPolozkuWeb(tr, f21w::txt(radky, "CISLO"), polozka);
            for (const char* f : {"SK", "DRUH", "TYP1", "TYP2", "TYPD", "KATSLEV", "STAT1", "VAHA", "OBJEM"})
                f21w::nastav(r, f, f21w::txt(polozka, f));
            f21w::nastav(r, "SLEVAX", f21w::txt(polozka, "SLEVAX").toInt());
            f21w::nastav(r, "MPCENA", QVariant::fromValue(f21w::kc(polozka, "PCENA")));
            f21w::nastav(r, "MPCENAD", QVariant::fromValue(f21w::kc(polozka, "PCENAD")));
            const QString typD = f21w::txt(polozka, "TYPD");
            Currency sazba;
            if (vlastniDph)
                sazba = typD == u"1" ? Currency::fromDouble(s3.DPH1)
                        : typD == u"2" ? Currency::fromDouble(s3.DPH2)
                        : typD == u"8" ? Currency::fromDouble(s3.DPH3)
                                       : Currency();
            f21w::nastav(r, "SAZBADPH", QVariant::fromValue(sazba));
            if (rezim.typDph == u"910") f21w::nastav(r, "TYPDPH", QStringLiteral("910"));
            QString tisk = f21w::txt(r, "TISKPARAM");
            if (tisk.size() < 10) tisk = QStringLiteral("0000000000");
            tisk[8] = QLatin1Char('2');
            f21w::nastav(r, "TISKPARAM", tisk);
            // a line short in the shop's warehouse is issued from the replacement one
            const QString polozkaCislo = f21w::txt(radky, "CISLO");
            int sklad = f21w::txt(radky, "SKLAD").toInt();
            const bool sluzba = f21w::txt(polozka, "DRUH") == u"9";
            Currency skladem = ZustatekKarty(tr, sklad, polozkaCislo);
            bool doDvojky = false;
            if (sklad == nast.sklad && mnoz > Currency() && !sluzba && skladem < mnoz) {
                doDvojky = true;
                sklad = nast.skladNahradni;
                f21w::nastav(r, "SKLAD", sklad);
                skladem = ZustatekKarty(tr, sklad, polozkaCislo);
            }
            if (mnoz <= Currency()) {
                r.Cancel();
                continue;
            }
            if (mnoz > skladem && !sluzba && !polozkaCislo.isEmpty()) {
                if (doDvojky) f21w::nastav(r, "SKLAD", nast.sklad);
                neskladem.Append();
                for (int i = 0; i < neskladem.fieldCount(); ++i) {
                    const int j = r.fieldIndex(neskladem.fieldDef(i).name);
                    if (j >= 0 && !r.field(j).isNull()) neskladem.field(i).setValue(r.field(j).AsVariant());
                }
                f21w::nastav(neskladem, "EVIDCIS", qlonglong(cislo));
                f21w::nastav(neskladem, "ZUSTSKUT", QVariant::fromValue(skladem));
                try {
                    if (!neskladem.Post()) neskladem.Cancel();
                } catch (const std::exception&) {
                    if (neskladem.state() != MemTable::State::Browse) neskladem.Cancel();
                }
                r.Cancel();
                continue;
            }
            bool vlozen = false;
            QString proc;
            try {
                vlozen = r.Post();
            } catch (const std::exception& e) {
                proc = QString::fromUtf8(e.what());
            }
            if (!vlozen) {
                // the line's rules refused it: said, not lost unseen
                odmitnute << f21w::t8("obj. ") + QString::number(cislo) + f21w::t8(", řádek ") + f21w::txt(radky, "RADEK") + QStringLiteral(": ")
                                 + (polozkaCislo.isEmpty() ? f21w::t8("bez čísla položky") : polozkaCislo) + QLatin1Char(' ')
                                 + f21w::txt(radky, "NAZEV") + (proc.isEmpty() ? QString() : QStringLiteral(" (") + proc + QLatin1Char(')'));
                if (r.state() != MemTable::State::Browse) r.Cancel();
                continue;
            }
            if (doDvojky)
                dotazy.Oznameni(f21w::t8("Položka ") + f21w::txt(r, "NAZEV") + QLatin1Char(' ') + f21w::txt(r, "POPIS")
                                + f21w::t8("\rbude vydána ze skladu ") + QString::number(nast.skladNahradni) + QStringLiteral(" !"));
        }
    }
    if (h.state() != MemTable::State::Browse) h.Post();
    // The lines of the document carry 1 to n, whatever was left out on the way.
    if (!r.IsEmpty() && r.state() == MemTable::State::Browse) {
        int n = 0;
        for (r.First(); !r.Eof(); r.Next()) {
            r.Edit();
            f21w::nastav(r, "RADEVCIS", ++n);
            if (TS001.UkazPos == 1) f21w::nastav(r, "POS", n);
            r.Post();
        }
        stav.rad2 = n;
    }

    // ---- the totals and the discount sentences
    if (!r.IsEmpty()) {
        r.First();
        VypocetSouctu(2);
        KontrolaMinFaktury();
        const QString mena = f21w::txt(h, "MENA");
        if (obsazenaCastka > Currency() && Memo1)
            Memo1->appendPlainText(VetaObsazeneSlevy(mena, s3.Dealer.str().trimmed() == u"V", obsazenaProc, obsazenaCastka));
        if (slevaRadku > Currency() && Memo1)
            Memo1->appendPlainText(VetaPoskytnuteSlevy(mena, slevaRadku, CastkaSlevyWeb(f21w::kc(h, "FAKTCELK"), slevaRadku)));
        value1.clear();
        DBEditExit(QStringLiteral("SKLAD"), QStringLiteral("DBEdit4"));
        // paid by card in the shop: a deduction line brings the amount to pay to nought
        if (f21w::txt(h, "FORMAUHR") == u"K") {
            const Currency celkem = f21w::kc(h, "FAKTCELK");
            MemTable srazka{QStringLiteral("WEBSRAZKA")};
            NactiPolozkuSrazkyWeb(tr, nast.polozkaKartou, srazka);
            r.Last();
            r.Append();
            f21w::nastav(r, "SKLAD", f21w::txt(h, "SKLAD").toInt());
            f21w::nastav(r, "CISLO", nast.polozkaKartou);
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
            if (!vlozen) {
                if (r.state() != MemTable::State::Browse) r.Cancel();
                odmitnute << f21w::t8("úhrada kartou: ") + nast.polozkaKartou;
            } else {
                f21w::upravuj(h);
                f21w::nastav(h, "KCND", QVariant::fromValue(Currency() - celkem));
                f21w::nastav(h, "KCCELC", QVariant::fromValue(Currency()));
                f21w::nastav(h, "FAKTCELK", QVariant::fromValue(Currency()));
                h.Post();
            }
        }
    }
    if (!neskladem.IsEmpty()) UkazSeznamPolozek(neskladem, f21w::t8("Seznam položek, které nejsou skladem"), QStringLiteral("S099"));
    if (!odmitnute.isEmpty())
        dotazy.Oznameni(f21w::t8("Tyto řádky objednávky nebyly do dokladu převzaty:\r") + odmitnute.join(QLatin1Char('\r')));
    if (jineMisto > 0) dotazy.Oznameni(f21w::t8("Odběratel má další objednávky s jiným místem dodání !"));
}
