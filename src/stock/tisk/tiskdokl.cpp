// The stock document printouts and the dispatcher of the documents' print list.
#include "stock/tisk/tiskdokl.h"
#include "platform/memtable/memtable.h"
#include "books/provadecukonu.h"
#include "shared/context/th002.h"
#include "shared/printing/soubory.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/texts.h"
#include "stock/tisk/dodl.h"
#include "stock/tisk/dodl_p.h"
#include "stock/tisk/ramec.h"

namespace stock {

namespace {

namespace td = tiskdod;

// The static inside the function is built on the first call, so the printout can be registered at
// start-up whatever the order in which the program's globals are initialised. It holds an empty
// function until then.
TiskFaktDokladu& dokTiskFakt()
{
    static TiskFaktDokladu f;
    return f;
}

// What the printout hands over to the frame: the head rows, the user lines,
// the printed lines with the excise note, the subject and the recipient.
bool dokNaplnData(RamecTisku& r, PrubehTisku& p, td::MailTisku& mail, const QString& cis1, const QString& cis2, bool archiv)
{
    const td::CislaDokladu cisla = td::RozeberCisla(cis1, cis2);
    if (!cisla.chyba.isEmpty()) {
        r.Dotazy->Oznameni(cisla.chyba);
        return false;
    }
    // The head's wording follows from TypDP: PV gives PŘEVODKA with Odběratel, PP gives PŘEVODKA
    // with Dodavatel, PR gives VÝDEJKA with Odběratel, and a type not listed falls to PŘÍJEMKA
    // with Dodavatel. The left join keeps a document whose movement code is not in SC02.
    const QString sql = QStringLiteral(
        "select A.DOKLAD, A.DP, A.TYPDP, A.DATUM, A.OBDOBI, A.NAZEVDO, A.MISTO,"
        "       A.FAKTURA, A.DODLIST, A.OBJEDNAVKA, A.POZNAMKA, A.DPH1, A.DPH2, A.DPH3, A.CU, A.KodZeme,"
        "       A.Mena, A.Kurz,"
        "       C.Nazev as NazevDP,"
        "       (case when A.TypDP in ('PP','PV') then 'PŘEVODKA' when A.TypDP in ('PR','SP','SM') then 'VÝDEJKA' else 'PŘÍJEMKA' end) as DruhDokladu,"
        "       (case when A.TypDP in ('PR','SP','SM','PV') then 'Odběratel' else 'Dodavatel' end) as TextDO,"
        "       A.Text1, A.Text2, C.DanDokl,"
        "       A.PuvDoklad, A.VarSym, A.DatZapis"
        "  from ") + (archiv ? QStringLiteral("SA21") : QStringLiteral("S021")) +
        QStringLiteral(" A left join SC02 C on C.Dp = A.Dp");
    if (!td::NactiHlavy(r, sql, cisla, QStringLiteral(" order by A.DOKLAD"))) {
        r.Dotazy->Oznameni(QStringLiteral("Doklad ") + cis1 + QStringLiteral(" nenalezen !"));
        return false;
    }
    const MemTable& h = r.pFIBDataSet1;
    const QStringList uzivatel = td::UdajeUzivatele(td::Text(h, QStringLiteral("CU")).toInt());
    for (int i = 0; i < 3; ++i) r.nastavParametr(5 + i, uzivatel.value(i));
    ZadaniXpol z;
    z.cis1 = cis1;
    z.cis2 = cis2;
    z.archiv = archiv;
    if (!r.NaplnXpol(HlavaXpol::zTabulky(h), z)) return false;
    // the excise note keeps its line; a note of the partial print follows it
    const QString castecne = r.parametr(8);
    while (r.Sestava.parametry.size() > 8) r.Sestava.parametry.removeLast();
    r.nastavParametr(8, td::TextSpotrebniDane(r.PoleRadku.sumKcSD));
    if (!castecne.isEmpty()) r.nastavParametr(9, castecne);
    // The line table of a comma list can hold lines of several documents, so it is narrowed to
    // those of the first head. The number is captured by value because the filter outlives this
    // function.
    if (cisla.seznam) {
        const QString prvni = td::Text(h, QStringLiteral("DOKLAD"));
        r.CdsXpol.setFilter([prvni](const MemTable& t) {
            return t.hasField(QStringLiteral("DOKLAD")) && t.FieldByName(QStringLiteral("DOKLAD")).AsString().trimmed() == prvni;
        });
    }
    r.CdsXpol.First();
    r.DataSourceQ2 = &r.CdsXpol;

    // One document gives a subject such as "VYDEJKA: 120", a range "VYDEJKA: 120 - 125".
    p.predmet = OdstranDiakritiku(td::Text(h, QStringLiteral("DRUHDOKLADU"))) + QStringLiteral(": ") + cis1;
    if (cis2 != cis1) p.predmet += QStringLiteral(" - ") + cis2;
    if (cis1 == cis2) {
        p.historie = QStringLiteral("S071");
        p.dokladHistorie = cis1.trimmed().toLongLong();
    }
    mail.nazevDO = TH002.Nazev.str();
    // The warehouse comes from ANAL of the first line, so this has to follow the filter and
    // First() above. When no address is found, the one TiskDokl preset stays.
    if (td::Text(h, QStringLiteral("TYPDP")) == QLatin1String("PV") && !r.CdsXpol.IsEmpty()) {
        // a transfer goes to the receiving warehouse
        const QString adresa = td::MailSkladu(r.pFIBTransaction(), td::CisloTextu(td::Text(r.CdsXpol, QStringLiteral("ANAL"))));
        if (!adresa.isEmpty()) mail.adresa = adresa;
    }
    return true;
}

} // namespace

// Replaces whatever was registered before; an empty function brings back the dispatcher's message.
void NastavTiskFaktDokl2(TiskFaktDokladu tisk) { dokTiskFakt() = std::move(tisk); }

void TiskDokl(RamecTisku& r, const QString& cis1, const QString& cis2, int zpus, int pocet, bool archiv, const QString& sestava)
{
    // A blank second number means one document, and dokNaplnData relies on both numbers then being
    // equal for its subject and history entry.
    const QString konec = cis2.trimmed().isEmpty() ? cis1 : cis2;
    PrubehTisku p;
    p.popis = QStringLiteral("Skladový doklad - příjemka, výdejka");
    const int n = TS001.TiskSklDok;
    // A variant outside 1 to 9 falls back to the first template, so both 0 and 12 give TSKLDOK1. A
    // template named by the caller wins over either.
    p.nazevSestavy = QStringLiteral("TSKLDOK") + QString::number(n >= 1 && n <= 9 ? n : 1);
    if (!sestava.trimmed().isEmpty()) p.nazevSestavy = sestava.trimmed().toUpper();
    p.vlastniHlavicka = true;
    p.parametry = QStringList{TH002.Nazev.str(), QStringLiteral("NazevDP"), QStringLiteral("DruhDokladu"),
                              QStringLiteral("TextDO")};
    // the recipient is decided by the printout, not looked up by a head's partner
    p.polePartnera.clear();
    p.zpus = zpus;
    // Six or more copies are cut to one, while smaller counts pass unchanged.
    p.pocet = pocet >= 6 ? 1 : pocet;
    p.variantaTisku = TS001.TiskSklDok;
    td::MailTisku mail;
    mail.adresa = TS002.MailAdr;
    int cu = 0;
    // The callback fills p, mail and cu by reference, so these locals must live until the print
    // has ended. cu stays 0 when the data is refused.
    p.naplnData = [&] {
        const bool ok = dokNaplnData(r, p, mail, cis1, konec, archiv);
        if (ok) cu = td::Text(r.pFIBDataSet1, QStringLiteral("CU")).toInt();
        return ok;
    };
    td::Tiskni(r, p, mail);
    // Must follow the print, because the address and the subject passed here are set by the
    // callback.
    td::OdesliPoTisku(zpus, mail, p.predmet, cu, QStringLiteral("Zasíláme vám skladový doklad"),
                  QStringLiteral("Skladový doklad nelze odeslat mailem - není zadán email !"),
                  QStringLiteral("Skladový doklad byl odeslán mailem"), *r.Dotazy);
}

void TiskDokl2(RamecTisku& r, TPoleTisku& pole, int& pocet, const MemTable* doklady, QObject* zdrojDat, bool archiv)
{
    // 99 stands for no choice: if it is still there at the end, the closing call is left out. The
    // branches below set 0 after printing, so the closing call then runs with 0 instead of the
    // dialog's mode.
    int zpus = 99;
    if (!doklady || !doklady->isActive()) {
        r.Dotazy->Oznameni(QStringLiteral("Není otevřen soubor skladových dokladů !"));
        return;
    }
    if (doklady->IsEmpty()) {
        r.Dotazy->Oznameni(QStringLiteral("Nejsou zobrazeny žádné doklady !"));
        return;
    }
    if (!doklady->hasField(QStringLiteral("DOKLAD"))) {
        r.Dotazy->Oznameni(QStringLiteral("Není zvoleno prohlížení skladových dokladů !"));
        return;
    }
    TiskInit(QStringLiteral("S021"), pole, pocet);
    TiskovaUloha uloha;
    DalsiTiskStart(zpus, QStringLiteral("Tisk dokladu"), pocet, pole, zdrojDat, uloha);
    const QString nazev = uloha.parametry.value(0);
    const QString cislo = doklady->FieldByName(QStringLiteral("DOKLAD")).AsString().trimmed();
    // The first seven letters name the family, so "TSKLDOK3" goes to TiskDokl. The rest of the
    // name is not passed on; the printouts choose their own variant.
    const QString rodina = nazev.left(7);
    if (rodina == QLatin1String("TSKLDOK")) {
        TiskDokl(r, cislo, cislo, zpus, 1, archiv);
        zpus = 0;
    } else if (rodina == QLatin1String("TSKLFAK") || rodina == QLatin1String("TSKLPRO") || rodina == QLatin1String("TSKLPAR")) {
        const bool pp = rodina == QLatin1String("TSKLPAR");
        // A receipt meant for the ordinary printer is moved to mode 31 when TypProdPP is above 10;
        // the other modes keep the user's choice.
        if (pp && TS002.TypProdPP > 10 && zpus == TiskTiskarna) zpus = 31;
        if (dokTiskFakt()) dokTiskFakt()(r, cislo, zpus, 1, pp, archiv, QString());
        else r.Dotazy->Oznameni(QStringLiteral("Tisk daňového dokladu zatím není k dispozici."));
        zpus = 0;
    } else if (rodina == QLatin1String("TSKLDOD")) {
        TiskDodL(r, cislo, zpus, 1, false, archiv, QString());
        zpus = 0;
    }
    if (zpus < 99) DalsiTiskKonec(zpus, uloha);
}

} // namespace stock
