#include "stock/pohyb/kontrolazapisu.h"

#include <QDateTime>
#include "books/provadecukonu.h"
#include "documents/obchod/eet.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/context/globaly.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shared/text/dates.h"
#include "stock/pohyb/hlavadruh.h"
#include "stock/pohyb/karta_osoby.h"
#include "stock/pohyb/kontrolauveru.h"
#include "stock/pohyb/obsluhahlavy.h"
#include "stock/pohyb/souctypohybu.h"
#include "stock/pohyb/zapisdokladu.h"
#include "stock/pohyb/volnyradek.h"
#include "stock/pohyb/zaokrouhleni.h"
#include "platform/programtime.h"

namespace stock::pohyb {

namespace {

QString txt(const char* t) { return QString::fromUtf8(t); }

const Currency hranceVelkehoProdeje = Currency::fromInt(10000);

bool velkyProdej(const QDate& datum, Currency kcCelC, Currency kcND, bool pprodej)
{
    return !pprodej && datum.isValid() && datum.year() >= 2016 && kcCelC > hranceVelkehoProdeje && kcCelC != kcND;
}

} // namespace

bool VelkyProdejBezDic(const QDate& datum, Currency kcCelC, Currency kcND, bool pprodej, const QString& ico,
                       const QString& dic)
{
    if (!velkyProdej(datum, kcCelC, kcND, pprodej) || !dic.trimmed().isEmpty()) return false;
    bool ok = false;
    const qlonglong i = ico.trimmed().toLongLong(&ok);
    return ok && i > 0;
}

bool VelkaProdejkaPlatci(const QDate& datum, Currency kcCelC, Currency kcND, bool pprodej, const QString& danDokl,
                         const QString& dic)
{
    return velkyProdej(datum, kcCelC, kcND, pprodej) && danDokl == QLatin1String("2") && !dic.trimmed().isEmpty();
}

KontrolaZapisu::KontrolaZapisu(PametOkna& p, StavPohybu& s, TDotazyUkonu& dotazy) : p_(p), s_(s), dotazy_(dotazy) {}

QString KontrolaZapisu::sc02(const QString& dp, const QString& pole)
{
    // `pole` is one of our own column names, never the user's.
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select ") + pole + QStringLiteral(" as HODNOTA from SC02 where DP = :DP"));
    q.ParamByName(QStringLiteral("DP")).setString(dp);
    q.ExecQuery();
    if (q.Eof()) return QString();
    return q.FieldByName(QStringLiteral("HODNOTA")).AsString();
}

bool KontrolaZapisu::znamySklad(int sklad)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select first 1 1 as N from SC04 where Sklad = :Sklad"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ExecQuery();
    return !q.Eof();
}

VysledekKontroly KontrolaZapisu::Kontroluj(const VstupKontroly& v)
{
    VysledekKontroly r;
    nuloveRadky_ = false;
    if (!p_.S091.isActive() || p_.S091.IsEmpty()) return r;
    if (!hlava(r, v)) return r;
    if (!radky()) return r;
    if (!doklad(r, v)) return r;
    // the orders the lines deliver, and the completion questions, last
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        if (!PripravPlneniObjednavek(tr, p_, s_, dotazy_)) return r;
    }
    r.pokracovat = true;
    return r;
}

bool KontrolaZapisu::hlava(VysledekKontroly& r, const VstupKontroly& v)
{
    MemTable& h = p_.S091;
    StavZapisu& z = s_.zapisDokladu;
    auto pole = [&](const char* n) { return h.FieldByName(QLatin1String(n)); };

    // Work in an archive year never writes a document dated in the next one.
    const QDate datum = pole("DATUM").AsDate();
    if (datum.isValid() && datum > TS001.Datum3112 && FormH02 && FormH02->ArchivniRok(TS001.Rok)) {
        dotazy_.Oznameni(txt("POZOR ! Datum pohybu při práci v archivu nesmí být z nového roku !\r"
                             "Doklad není možné zapsat - opravte datum pohybu !"));
        return false;
    }
    z.cisDokUhr = 0;
    z.cisDokAko = 0;

    const QString dp = pole("DP").AsString().trimmed();
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        db::Query q(tr, QStringLiteral("select TypDPH, Dp2 from SC02 where DP = :DP"));
        q.ParamByName(QStringLiteral("DP")).setString(dp);
        q.ExecQuery();
        if (dp.isEmpty() || q.Eof()) {
            dotazy_.Oznameni(txt("Neznámý druh pohybu (") + dp + txt(") - doklad nelze zapsat !"));
            return false;
        }
        z.typDPHDruhu = q.FieldByName(QStringLiteral("TYPDPH")).AsString().trimmed();
        z.dp2 = q.FieldByName(QStringLiteral("DP2")).AsString().trimmed();
    }
    z.typDp2 = z.dp2.isEmpty() ? QString() : sc02(z.dp2, QStringLiteral("TYP")).trimmed();

    // The user's allowed movement types are a list of codes: "1" is not "11".
    const QString seznam = TH002.SeznamDP.str().trimmed();
    if (!PovolenyDruhPohybu(seznam, dp)) {
        dotazy_.Oznameni(txt("Máte povoleny pouze vybrané druhy pohybu: ") + seznam + QStringLiteral(" !"));
        return false;
    }

    // The user's last choice starts the next document: the movement type and
    // the warehouse of the document being written.
    {
        QString klicSkladu = QStringLiteral("S021F2SKL");
        if (TH002.CisloFirmy > 1) klicSkladu += QString::number(TH002.CisloFirmy);
        ZapisParam(TH002.CU, QStringLiteral("S021F2DP"), dp);
        ZapisParam(TH002.CU, klicSkladu, QString::number(pole("SKLAD").AsInteger()));
    }

    // A line still being typed belongs to the document; a post it refuses is dropped.
    if (p_.S092.isActive() && p_.S092.state() != MemTable::State::Browse) {
        try {
            if (!p_.S092.Post()) p_.S092.Cancel();
        } catch (const std::exception&) {
            p_.S092.Cancel();
        }
    }

    const QString typ = s_.S003.Typ.str().trimmed();
    const QString danDokl = s_.S003.DanDokl.str().trimmed();
    const QString puvDanDokl = s_.puvDanDokl.trimmed();
    if ((puvDanDokl == QLatin1String("1") || puvDanDokl == QLatin1String("2")) && danDokl != puvDanDokl) {
        dotazy_.Oznameni(txt("Nelze měnit typ daňového dokladu (faktura-prodejka)"));
        return false;
    }

    if (s_.pprodej && (v.typProdeje == ProdejDodaciList || v.typProdeje == ProdejFaktura)) {
        if (pole("NAZEVDO").AsString().trimmed().isEmpty()) {
            dotazy_.Oznameni(txt("Není zadán zákazník !"));
            r.pole = QStringLiteral("NAZEVDO");
            return false;
        }
        if (v.typProdeje == ProdejFaktura && pole("CISLOOBJ").AsString().trimmed().isEmpty()) {
            dotazy_.Oznameni(txt("Není zadáno číslo smlouvy !"));
            r.pole = QStringLiteral("CISLOOBJ");
            return false;
        }
    }

    if (typ == QLatin1String("PR")) {
        const QString dic = pole("DIC").AsString().trimmed();
        if (dic.toUpper().startsWith(QLatin1String("CZ")) && v.kontrolaDic && v.kontrolaDic(dic)
            && !dotazy_.Otazka(txt("DIČ odběratele (") + dic + txt(") je v nesprávném formátu !\r")
                                   + txt("Pokračovat v zápisu dokladu ?"),
                               false))
            return false;
        if (TH002.PlatceDPH.str() != QLatin1String("N") && !s_.pprodej) {
            if (pole("DATDPH").isNull()) {
                dotazy_.Oznameni(txt("Není zadán datum uskutečnění zdan.plnění (DPH)\r"
                                     "doklad nelze zapsat - doplňte datum DPH !"));
                r.stranka = 3;
                r.pole = QStringLiteral("DATDPH");
                return false;
            }
            if (pole("OBDOBIDPH").isNull() || pole("OBDOBIDPH").AsInteger() == 0) {
                if (h.state() == MemTable::State::Browse) h.Edit();
                pole("OBDOBIDPH").setAsInteger(VratObdobiDPH(pole("DATDPH").AsDate()));
            }
        }
    }

    if (typ == QLatin1String("PV")) {
        const int pskl = pole("PSKL").AsInteger();
        if (pole("PSKL").isNull() || !znamySklad(pskl)) {
            dotazy_.Oznameni(txt("Převodka - není zadán cílový sklad !\rDoklad nelze zapsat !"));
            return false;
        }
        if (pskl == pole("SKLAD").AsInteger()) {
            dotazy_.Oznameni(txt("Převodka na stejný sklad nemá smysl - doklad nelze zapsat !"));
            return false;
        }
    }
    if (h.state() != MemTable::State::Browse) h.Post();
    // Merging equal lines and splitting the cash sale by discount category
    // come with the cash desk's line rules; the document is written as typed.
    return true;
}

bool KontrolaZapisu::radky()
{
    MemTable& t = p_.S092;
    if (!t.isActive()) return true;
    t.setFiltered(false);
    const QString typ = s_.S003.Typ.str().trimmed();
    const int pskl = p_.S091.FieldByName(QStringLiteral("PSKL")).AsInteger();
    const bool druhaSkupina = s_.S003.DanDokl.str() == QLatin1String("2") && TS002.KnihaProd2 >= 1;
    const QString skupina2 = QLatin1Char(',') + TS002.SkladProd2.trimmed() + QLatin1Char(',');
    bool prvni = false, druha = false, dotazCeny = false;
    auto druhRadku = [&](int vychozi) {
        bool ok = false;
        const int d = t.FieldByName(QStringLiteral("DRUH")).AsString().trimmed().toInt(&ok);
        return ok ? d : vychozi;
    };

    t.DisableControls();
    struct Zapnout {
        MemTable& t;
        ~Zapnout() { t.EnableControls(); }
    } zapnout{t};
    t.First();
    bool volnyText = false;
    while (!t.Eof()) {
        const QString sklad = t.FieldByName(QStringLiteral("SKLAD")).AsString().trimmed();
        const QString cislo = t.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
        if (cislo == PolozkaVolnyText()) volnyText = true;
        if (t.FieldByName(QStringLiteral("RADEVCIS")).AsInteger() == -901) {
            dotazy_.Oznameni(txt("Skladová karta ") + sklad + QStringLiteral("-") + cislo + txt(" neexistuje,\r")
                             + txt("nemáte oprávnění pro vytváření skladových karet !\r")
                             + txt("Doklad nemůže být zapsán !"));
            return false;
        }
        if (typ == QLatin1String("PV") && t.FieldByName(QStringLiteral("SKLAD")).AsInteger() == pskl
            && druhRadku(9) < 3) {
            dotazy_.Oznameni(txt("Převodka na stejný sklad nemá smysl - doklad nelze zapsat !"));
            return false;
        }
        const bool skladova = druhRadku(0) < 4;
        if (skladova) {
            if (!znamySklad(t.FieldByName(QStringLiteral("SKLAD")).AsInteger())) {
                dotazy_.Oznameni(txt("Neznámý sklad (") + sklad + txt(") - doklad nelze zapsat !"));
                return false;
            }
            if (typ == QLatin1String("NA") && t.FieldByName(QStringLiteral("PCENA")).AsCurrency() == Currency()
                && !dotazCeny) {
                dotazCeny = true;
                if (!dotazy_.Otazka(txt("POZOR ! Prodejní ceny některých položek jsou nulové !\r"
                                        "Pokračovat v zápisu příjemky ?"),
                                    false))
                    return false;
            }
        }
        if (druhaSkupina) {
            if (skupina2.contains(QLatin1Char(',') + sklad + QLatin1Char(','))) druha = true;
            else prvni = true;
            if (prvni && druha) {
                dotazy_.Oznameni(textObeSkupiny);
                return false;
            }
        }
        if (skladova && t.FieldByName(QStringLiteral("MNOZ")).AsCurrency() == Currency()) {
            // The cash sale drops a line left at no quantity; elsewhere the user decides.
            if (s_.pprodej) {
                t.Delete();
                continue;
            }
            nuloveRadky_ = true;
        }
        t.Next();
    }
    // The free-text lines are sold as the firm's free-text item, made now
    // when the firm has none, before the write needs it.
    if (volnyText) {
        try {
            ZajistiPolozkuVolnyText();
        } catch (const std::exception& e) {
            if (DataModule1)
                DataModule1->ZapisDenik1(QStringLiteral("S010"), PolozkaVolnyText(), QStringLiteral("KontrolaZapisu.radky"),
                                         txt("Položku volného textu se nepodařilo založit !"), QString::fromUtf8(e.what()));
            dotazy_.Oznameni(txt("Položku volného textu se nepodařilo založit !\rDoklad není možné zapsat !"));
            return false;
        }
    }
    if (druha) {
        if (p_.S091.state() == MemTable::State::Browse) p_.S091.Edit();
        p_.S091.FieldByName(QStringLiteral("KNIHAFA")).setAsInteger(TS002.KnihaProd2);
        p_.S091.Post();
    }
    return true;
}

// The seller of the document and, for a consumption or transfer, the person
// who issued and who received the goods; false when one is not valid.
bool KontrolaZapisu::osobyDokladu(const VstupKontroly& v, const QString& typ)
{
    MemTable& h = p_.S091;
    StavZapisu& z = s_.zapisDokladu;
    auto pole = [&](const char* n) { return h.FieldByName(QLatin1String(n)); };
    z.kodProd = 0;
    z.jmenoProd = TH002.Uzivatel.str().trimmed();
    if (TS001.PPKodProd == 1 || TS001.PPKodProd == 2 || (TS001.PPKodProd == 3 && s_.pprodej)) {
        int kod = 0;
        QString jmeno = z.jmenoProd;
        if (v.zadaniProd) v.zadaniProd(kod, jmeno);
        if (kod < 1) {
            dotazy_.Oznameni(txt("Byl zadán neplatný kód prodávajícího !"));
            return false;
        }
        z.kodProd = kod;
        z.jmenoProd = jmeno;
    } else if (TS001.PPKodProd == 4) {
        z.kodProd = TH002.KodProd;
    }
    // The issuer and receiver of a consumption or transfer (seller-code modes
    // 11 and 12): the person dialog. A document of the general consumer
    // (999999) names no person.
    z.kodVydal = 0;
    z.kodPrijal = 0;
    z.jmenoPrijal.clear();
    if ((TS001.PPKodProd == 11 || TS001.PPKodProd == 12) && (typ == QLatin1String("SP") || typ == QLatin1String("PV"))
        && pole("CISODB").AsInteger() != 999999) {
        int kodVydal = 0, kodPrijal = 0, cisOsoby = 0, doplneni = 0;
        QString jmeno;
        if (v.zadaniVydal) v.zadaniVydal(kodVydal, kodPrijal, cisOsoby, doplneni, jmeno);
        else kodVydal = -1;
        if (kodVydal < 0) {
            dotazy_.Oznameni(txt("Byl zadán neplatný kód vydávajícího !"));
            return false;
        }
        // Goods issued to nobody cannot be accounted for: no document without the receiver.
        if (jmeno.trimmed().isEmpty()) {
            dotazy_.Oznameni(txt("Není zadána osoba, která zboží převzala !"));
            return false;
        }
        z.kodVydal = kodVydal;
        z.kodPrijal = kodPrijal;
        z.jmenoPrijal = jmeno.trimmed();
        s_.jmenoOsoby = z.jmenoPrijal;
        if (TS001.PPKodProd == 12 && (pole("CISODB").isNull() || pole("CISODB").AsInteger() == 0)) {
            if (h.state() == MemTable::State::Browse) h.Edit();
            pole("CISODB").setAsInteger(cisOsoby);
            pole("NAZEVDO").setAsString(z.jmenoPrijal.left(40));
            h.Post();
            s_.S003.NazevDO = z.jmenoPrijal.left(40);
        }
        // A refill of the vending point is a transfer to its warehouse, not a consumption.
        if (TS001.PPKodProd == 12 && doplneni >= 1) {
            const QString chyba = PrevodDoplneni(h, s_.S003, doplneni, [this](int sklad) { return znamySklad(sklad); });
            if (!chyba.isEmpty()) {
                dotazy_.Oznameni(chyba);
                return false;
            }
        }
    }
    return true;
}

// A sale on invoice paid by transfer or on delivery may go as a parcel: the
// carrier chosen waits in the document for the dispatch book (BF '3').
void KontrolaZapisu::dopravceBaliku(const VstupKontroly& v, const QString& typ, const QString& danDokl)
{
    MemTable& h = p_.S091;
    StavZapisu& z = s_.zapisDokladu;
    auto pole = [&](const char* n) { return h.FieldByName(QLatin1String(n)); };
    z.balik = false;
    const QString sloz = s_.S003.FUhrSloz.str().trimmed();
    if (typ == QLatin1String("PR") && danDokl == QLatin1String("1") && !s_.pprodej
        && (sloz == QLatin1String("B") || sloz == QLatin1String("D")) && s_.DruhZap != RezimFakturaceZakazky
        && ZapisRezimu(s_.DruhZap) && v.zpusobDopravy) {
        const QString dopravce = v.zpusobDopravy(pole("ZEME").AsString().trimmed(), pole("SKLAD").AsInteger(), s_.S003.Trasa);
        if (!dopravce.isEmpty()) {
            if (h.state() == MemTable::State::Browse) h.Edit();
            pole("ZPUSDOPR").setAsString(dopravce);
            h.Post();
            z.balik = true;
        }
    }
}

// The purchase prices' write, the rate and the currency of the head; `mena`
// the currency as typed. False when a rate stands beside the crown.
bool KontrolaZapisu::kurzDokladu(const QString& typ, const QString& danDokl, QString& mena)
{
    MemTable& h = p_.S091;
    StavZapisu& z = s_.zapisDokladu;
    auto pole = [&](const char* n) { return h.FieldByName(QLatin1String(n)); };
    if (h.state() == MemTable::State::Browse) h.Edit();
    z.zapisCenNak = true;
    if (typ == QLatin1String("NA")) {
        if (TS001.ZapisCenNA == 2)
            z.zapisCenNak = dotazy_.Otazka(txt("Zapsat ceny pořízení do položek a skladových karet ?"), true);
        else if (TS001.ZapisCenNA == 3)
            z.zapisCenNak = s_.S003.TypCenyP.str() != QLatin1String("1");
    }
    if (pole("KURZ").isNull() || pole("KURZ").AsCurrency() <= Currency()) pole("KURZ").setAsCurrency(Currency::fromInt(1));
    mena = pole("MENA").AsString().trimmed().toUpper();
    if (typ == QLatin1String("PR") && pole("KURZ").AsCurrency() != Currency::fromInt(1)) {
        if (mena.isEmpty() || mena == QLatin1String("CZK") || mena == QLatin1String("KČ")) {
            h.Post();
            dotazy_.Oznameni(txt("Je zadán kurz, ale měna je \"CZK\" - doklad nelze zapsat !"));
            return false;
        }
        if (danDokl == QLatin1String("2")) s_.uhradaKc = true;
        else if (TS001.UhradaCMvKc == 1) s_.uhradaKc = true;
        else if (TS001.UhradaCMvKc == 2) s_.uhradaKc = dotazy_.Otazka(txt("Faktura bude uhrazena v Kč ?"), true);
        else s_.uhradaKc = false;
    }
    h.Post();
    return true;
}

// The fee lines, the sums, the rounding line and a sale's small invoice and
// credit limit; false when the write stops.
bool KontrolaZapisu::souctyDokladu(const VstupKontroly& v, const QString& typ, const QString& danDokl, const QString& mena)
{
    MemTable& h = p_.S091;
    StavZapisu& z = s_.zapisDokladu;
    auto pole = [&](const char* n) { return h.FieldByName(QLatin1String(n)); };
    // Recycling fees as separate lines of a sale without VAT exemption.
    if (TS001.ZpusRecPri == 1 && typ == QLatin1String("PR") && s_.S003.TypDPH.str().trimmed() == QLatin1String("000")
        && z.checkBoxRecPri && v.zapisPolRecPri)
        VlozRadkyPoplatku(p_.S092, v.zapisPolRecPri);
    if (v.vypocetSouctu) v.vypocetSouctu(typ == QLatin1String("PR") && v.mnozSleva ? 2 : 0);
    // Lines whose sums leave an amount's range make no document.
    if (!s_.chybaSouctu.isEmpty()) {
        dotazy_.Oznameni(s_.chybaSouctu);
        return false;
    }

    // The rounding line of a sale with a tax document in CZK.
    const bool czk = mena.isEmpty() || mena == QLatin1String("CZK") || mena == QLatin1String("KČ");
    if (typ == QLatin1String("PR") && TS001.ZaokAut >= 1 && czk
        && (danDokl == QLatin1String("1") || danDokl == QLatin1String("2"))) {
        const Currency zaok = pole("KC_ZAOK").AsCurrency();
        if (zaok != Currency()) {
            ZapisPolZaok(p_, s_, dotazy_, zaok);
            if (v.vypocetSouctu) v.vypocetSouctu(0);
            Currency zbytek = pole("KC_ZAOK").AsCurrency();
            if (zbytek != Currency()) {
                // What the line could not carry goes into the first VAT band in use.
                h.Edit();
                bool umisteno = false;
                for (const char* n : {"KCDPH2", "KCDPH1", "KCDPH3"})
                    if (pole(n).AsCurrency() != Currency()) {
                        pole(n).setAsCurrency(pole(n).AsCurrency() + zbytek);
                        umisteno = true;
                        break;
                    }
                if (!umisteno) pole("KCND").setAsCurrency(pole("KCND").AsCurrency() + zbytek);
                h.Post();
                NaplnSouctyFaktury(h);
            }
        }
    }
    if (typ == QLatin1String("PR")) {
        // A small invoice: the user may stop to add the carriage.
        if (v.minFaktura) {
            const QString varovani = VarovaniMinFaktury(mena, s_.faCelk);
            if (!varovani.isEmpty()) {
                dotazy_.Oznameni(varovani);
                if (dotazy_.Otazka(txt("Přerušit zápis a zadat dopravné ?"), true)) return false;
            }
        }
        // A customer over the credit limit the firm does not sell beyond.
        const QString uver = OdmitnutiUveru(s_, mena);
        if (!uver.isEmpty()) {
            dotazy_.Oznameni(uver);
            return false;
        }
    }
    return true;
}

// The questions and checks of a sale before its write; false when it stops.
bool KontrolaZapisu::kontrolyProdeje(const VstupKontroly& v, const QString& danDokl)
{
    MemTable& h = p_.S091;
    StavZapisu& z = s_.zapisDokladu;
    auto pole = [&](const char* n) { return h.FieldByName(QLatin1String(n)); };
    const QDate datum = pole("DATUM").AsDate();
    const Currency kcCelC = pole("KCCELC").AsCurrency(), kcND = pole("KCND").AsCurrency();
    const QString dic = pole("DIC").AsString(), ico = pole("ICO").AsString();
    if (VelkaProdejkaPlatci(datum, kcCelC, kcND, s_.pprodej, danDokl, dic)
        && !dotazy_.Otazka(txt("Prodejní doklad je na částku nad 10.000 Kč !\r"
                               "Pro odběratele, který je plátce DPH doporučujeme vystavit fakturu !\r"
                               "Pokračovat v zápisu prodejky za hotové ?"),
                           false))
        return false;
    if (VelkyProdejBezDic(datum, kcCelC, kcND, s_.pprodej, ico, dic)
        && !dotazy_.Otazka(txt("Prodejní doklad je na částku nad 10.000 Kč !\r"
                               "Není zadán DIČ odběratele pro kontrolní hlášení DPH !\r"
                               "Pokračovat v zápisu prodejního dokladu ?"),
                           false))
        return false;

    // The receipt printer's question of the cash sale.
    z.tiskDD = true;
    if (s_.pprodej
        && ((v.typProdeje == ProdejHotove && TS002.PPDotazTisk >= 1)
            || (v.typProdeje == ProdejKartou && TS002.PPDotazTisk == 2)))
        z.tiskDD = dotazy_.Otazka(txt("Vytisknout doklad ?"), true);

    if (danDokl == QLatin1String("0") && s_.S003.Stav.str().trimmed() == QLatin1String("ZZZ")) {
        dotazy_.Oznameni(txt("Zákazník nemá povolen odběr zboží na dodací list !"));
        return false;
    }
    if (s_.S003.DodList.str() == QLatin1String("3") && pole("DODLIST").AsString().trimmed().isEmpty()) {
        dotazy_.Oznameni(txt("Není zadáno číslo dodacího listu !"));
        return false;
    }
    bool ok = false;
    const int typDph = z.typDPHDruhu.toInt(&ok);
    if (ok && typDph >= 1 && z.typDPHDruhu != s_.S003.TypDPH.str().trimmed()
        && dotazy_.Otazka(txt("Pro druh pohybu ") + pole("DP").AsString().trimmed()
                              + txt(" je přednastaven jiný typ DPH (") + z.typDPHDruhu + txt(") !\r")
                              + txt("Chcete opravit typ DPH před zápisem dokladu ?"),
                          true))
        return false;
    // The receiver's name, the EU supply's VIES check and the card
    // terminal come with their dialogs and services.

    // A cash receipt of a day before today, while EET runs: its time of
    // sale is not the time it is registered at.
    const QDate od = TU002.EET_DatumOd;
    if (danDokl == QLatin1String("2") && od.isValid() && !EETZrusena(datum) && datum >= od
        && datum < programtime::today()
        && !dotazy_.Otazka(txt("Prodej za hotové (na kartu) - datum není aktuální !\r"
                               "Pokračovat v zápisu prodejního dokladu ? (EET !!!)"),
                           false))
        return false;
    return true;
}

// The head's last completion: a transfer's partner is the other warehouse,
// the moment of the write, the warehouses and the EET decision.
void KontrolaZapisu::dokonciHlavu(const QString& typ, const QString& danDokl)
{
    MemTable& h = p_.S091;
    StavZapisu& z = s_.zapisDokladu;
    auto pole = [&](const char* n) { return h.FieldByName(QLatin1String(n)); };
    h.Edit();
    if (typ == QLatin1String("PP") || typ == QLatin1String("PV")) {
        const int pskl = pole("PSKL").AsInteger();
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        db::Query q(tr, QStringLiteral("select Nazev from SC04 where Sklad = :Sklad"));
        q.ParamByName(QStringLiteral("SKLAD")).setInteger(pskl);
        q.ExecQuery();
        const QString nazev = q.Eof() ? QString() : q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
        pole("NAZEVDO").setAsString((QStringLiteral("Sklad ") + QString::number(pskl) + QStringLiteral(" - ") + nazev).left(40));
    }
    pole("DATZAPIS").setAsDateTime(programtime::now());
    h.Post();
    z.sklad = pole("SKLAD").AsInteger();
    z.pSkl = pole("PSKL").AsInteger();
    s_.zapisDokladu.registrovatEET = registrovatEET(typ, danDokl);
}

bool KontrolaZapisu::doklad(VysledekKontroly& r, const VstupKontroly& v)
{
    (void)r;
    const QString typ = s_.S003.Typ.str().trimmed();
    const QString danDokl = s_.S003.DanDokl.str().trimmed();

    if (nuloveRadky_ && !dotazy_.Otazka(txt("V dokladu jsou skladové položky s nulovým množstvím !\r"
                                            "Opravdu chcete zapsat takový doklad ?"),
                                        true))
        return false;
    if (!p_.S092.isActive() || p_.S092.IsEmpty()) {
        dotazy_.Oznameni(txt("Nebyly zadány žádné položky !\rDoklad není možné zapsat !"));
        return false;
    }
    // The cash advance of a delivery-note or invoice sale at the desk comes
    // with the cash-desk entries' input dialog; no advance is taken until then.
    s_.zalohaDL = Currency();

    if (!osobyDokladu(v, typ)) return false;
    if (s_.pprodej && (TS001.PotvrdZapis == 0 || (TS001.PotvrdZapis == 1 && v.typProdeje != ProdejHotove))) {
        static const char* const druhy[] = {"PLACENO HOTOVĚ", "Úhrada PLATEBNÍ KARTOU", "DODACÍ LIST",
                                            "FAKTURA - PRODEJ NA SPLÁTKY"};
        const int i = v.typProdeje >= 0 && v.typProdeje <= 3 ? v.typProdeje : 0;
        if (!dotazy_.Otazka(txt(druhy[i]) + QStringLiteral("\r") + txt("Opravdu zapsat doklad ?"), true)) return false;
    }
    dopravceBaliku(v, typ, danDokl);

    QString mena;
    if (!kurzDokladu(typ, danDokl, mena)) return false;
    if (!souctyDokladu(v, typ, danDokl, mena)) return false;
    if (typ == QLatin1String("PR") && !kontrolyProdeje(v, danDokl)) return false;
    dokonciHlavu(typ, danDokl);
    return true;
}

bool KontrolaZapisu::registrovatEET(const QString& typ, const QString& danDokl)
{
    // A new cash receipt of a day the registration runs on; the workstation
    // says whether the desk's sales go (1 never, 2 asked, else always) and
    // whether a card sale does (1 never).
    if (typ != QLatin1String("PR") || danDokl != QLatin1String("2") || s_.DruhZap != RezimZapis) return false;
    const QDate datum = p_.S091.FieldByName(QStringLiteral("DATUM")).AsDate();
    if (!EvidovatTrzbu(datum, TU002.EET_DatumOd, TU002.EET_Rezim)) return false;
    if (TU002.EET_ZapisPH == 1) return false;
    if (p_.S091.FieldByName(QStringLiteral("KODOZ")).AsInteger() == KodOZKartou && TU002.EET_ZapisPK == 1) return false;
    if (TU002.EET_ZapisPH == 2) return dotazy_.Otazka(txt("Odeslat prodejku do EET ?"), false);
    return true;
}

void VlozRadkyPoplatku(MemTable& r, const std::function<void(int, int, Currency, Currency)>& zapis)
{
    if (!r.isActive() || !zapis) return;
    if (r.state() != MemTable::State::Browse) r.Post();
    const QString rec = TS001.PolRecPri.trimmed();
    const QString aut = TS001.PolAutPri.trimmed();
    auto jePoplatek = [&](const MemTable& t) {
        const QString c = t.TextPole(QStringLiteral("CISLO")).trimmed();
        return !c.isEmpty() && (c == rec || c == aut);
    };
    // Positions are counted, not taken from the cursor: a fee line whose
    // post failed leaves no row, and the next goods line must not be skipped.
    for (int i = 1; i <= r.RecordCount(); ++i) {
        r.setRecNo(i);
        if (jePoplatek(r)) continue;
        const Currency recPri = r.CastkaPole(QStringLiteral("RECPRI"));
        const Currency autPri = r.CastkaPole(QStringLiteral("AUTPRI"));
        const Currency mnoz = r.CastkaPole(QStringLiteral("MNOZ"));
        const int radek = r.FieldByName(QStringLiteral("RADEK")).AsInteger();
        if (i < r.RecordCount()) {
            r.setRecNo(i + 1);
            if (jePoplatek(r)) continue;
        }
        for (const auto& [druh, poplatek] : {std::pair{1, recPri}, std::pair{2, autPri}}) {
            if (poplatek <= Currency()) continue;
            const int pred = r.RecordCount();
            if (i < pred) {
                r.setRecNo(i + 1);
            } else {
                r.Last();
                r.Next();
            }
            zapis(druh, radek, mnoz, poplatek);
            if (r.state() != MemTable::State::Browse) r.Cancel();
            i += r.RecordCount() - pred;
        }
    }
    r.First();
}

} // namespace stock::pohyb
