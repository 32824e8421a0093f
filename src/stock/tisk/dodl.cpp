// The delivery and issue notes: one body for the four printouts, each
// differing in its head, template, user and bank lines, kind check, subject
// and mail signature.
#include "stock/tisk/dodl.h"
#include <QFileInfo>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "books/provadecukonu.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/printing/soubory.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/forms01.h"
#include "stock/tisk/dodl_p.h"
#include "stock/tisk/ramec.h"

namespace stock {

namespace {

namespace td = tiskdod;

// DodL and DodLX are delivery notes, VydL and VydL2 issue notes. The kind picks the head query,
// the template, the source of user and bank data and the accepted movement types. VydL2 reads no
// head from the database but prints the two tables handed in.
enum class DruhListu { DodL, DodLX, VydL, VydL2 };

// The entry functions fill this positionally, so the order of the fields must match their braces.
// A field put in the middle would shift the values after it.
struct ZadaniListu {
    DruhListu druh = DruhListu::DodL;
    QString cis;
    int zpus = 21, pocet = 1;
    bool pp = false, archiv = false;
    QString jazyk;
    // Neither table is owned. Both must live until the print call returns, because the frame's
    // data sources point straight at them.
    MemTable* vl1 = nullptr;   // the caller's head and lines (issue note of collected goods)
    MemTable* vl2 = nullptr;
};

// The comparison is exact and case-sensitive, so values are expected already trimmed.
bool dodlJe(const QString& hodnota, std::initializer_list<const char*> seznam)
{
    for (const char* s : seznam)
        if (hodnota == QLatin1String(s)) return true;
    return false;
}

// A template the catalogue holds, or the program's own file of it.
bool dodlMaPredlohu(const QString& nazev)
{
    // The catalogue is asked first and the disk only when it holds nothing. Without FormH02 the
    // path is relative to the working directory; programDir is joined without a separator.
    if (KontrolaPredlohy(nazev, QString())) return true;
    const QString soubor = (FormH02 ? FormH02->programDir : QString()) + QStringLiteral("tisksest/") + nazev + QStringLiteral(".pts");
    return QFileInfo(soubor).isFile();
}

// One object serves one print. The request is copied, the frame is only referenced, and the
// results of the fill step (type, language, subject, signature user) stay in fields for the later
// steps and for the mailing after the print.
class TiskListu {
public:
    TiskListu(RamecTisku& r, const ZadaniListu& z) : r_(r), z_(z) {}
    void proved();

private:
    bool dodaci() const { return z_.druh == DruhListu::DodL || z_.druh == DruhListu::DodLX; }
    // Dereferences the frame's first source without a check, so it and pole() may be used only
    // after nactiHlavu() has succeeded.
    MemTable& hlava() const { return *r_.DataSourceQ1; }
    QString pole(const char* n) const { return td::Text(hlava(), QLatin1String(n)); }

    bool naplnData();
    bool nactiHlavu();
    QString sablona();
    bool druhDokladu();
    void radkyUzivatele();
    void bankovniRadky();
    bool radkyDokladu();
    void textParagonu();
    void predmetAHistorie();
    void adresaPrevodu();

    RamecTisku& r_;
    ZadaniListu z_;
    PrubehTisku p_;
    td::MailTisku mail_;
    td::CislaDokladu cisla_;
    QString typ_;        // the movement type's kind (the document's own for the received-orders variant)
    QString jazyk_;      // the print language of the template and the lines
    QString predmet_;    // the mail subject
    int podpisCu_ = 0;   // the user whose signature the mail carries
};

// Sets up the run, hands it to td::Tiskni with naplnData() as the data callback, and then lets
// td::OdesliPoTisku deal with the mail. The subject and signature user are filled by the callback,
// so the mailing has to come after the print.
void TiskListu::proved()
{
    p_.popis = dodaci() ? QStringLiteral("Dodací list") : QStringLiteral("Výdejní list");
    // the name is chosen from the first document once it is read
    p_.nazevSestavy = dodaci() ? QStringLiteral("TSKLDOD1") : QStringLiteral("TSKLVYD1");
    p_.parametry = QStringList{TS002.TextFA};
    p_.polePartnera = QStringLiteral("NAZEVDO");
    p_.zpus = z_.zpus;
    // Six copies or more fall back to one: 5 stays 5, 7 becomes 1. Lower values pass unchanged.
    p_.pocet = z_.pocet >= 6 ? 1 : z_.pocet;
    // 21 and more: every delivery and issue note goes the DOS route
    p_.variantaTisku = TS001.TiskProdDL;
    // The callback captures this object, so it must not be called once proved() has returned.
    p_.naplnData = [this] { return naplnData(); };
    // an address the caller set before the call wins over any look-up
    mail_.adresa = TS002.MailAdr;
    td::Tiskni(r_, p_, mail_);
    td::OdesliPoTisku(z_.zpus, mail_, predmet_, podpisCu_, QStringLiteral("Zasíláme vám dodací list."),
                  QStringLiteral("Dodací list nelze odeslat mailem - není zadán email !"),
                  QStringLiteral("Dodací list byl odeslán mailem"), *r_.Dotazy);
}

// The order matters. The head feeds every later step, the kind check must settle typ_ before the
// transfer template is chosen, and the bank lines write parameters 20 to 25 before a receipt text
// replaces number 20. False from a step ends the fill.
bool TiskListu::naplnData()
{
    if (!nactiHlavu()) return false;
    QString nazev = sablona();
    mail_.nazevDO = pole("NAZEVDO");
    // The DODNAZEV1 name is looked up first and the NAZEVDO name only if that gave nothing. Both
    // need the mail setting at 1 and an address still empty.
    if (TS001.TiskFaMailD == 1 && mail_.adresa.isEmpty()) mail_.adresa = NajdiMailAdr(pole("DODNAZEV1"));
    if (TS001.TiskFaMailD == 1 && mail_.adresa.isEmpty()) mail_.adresa = NajdiMailAdr(pole("NAZEVDO"));
    radkyUzivatele();
    if (!druhDokladu()) return false;
    // a transfer prints on the transfer template whatever was chosen above
    if (dodaci() && typ_ == QLatin1String("PV")) nazev = QStringLiteral("TSKLDOD") + QString::number(TS001.TiskPrevDL % 10);
    r_.nastavParametr(0, nazev);
    p_.nazevSestavy = nazev;
    bankovniRadky();
    // Has to follow bankovniRadky(), which would otherwise overwrite parameter 20. textParagonu()
    // leaves this kind alone for that reason.
    if (z_.druh == DruhListu::VydL && z_.pp) r_.nastavParametr(20, TS002.PPTEXT1);
    if (!radkyDokladu()) return false;
    textParagonu();
    predmetAHistorie();
    adresaPrevodu();
    if (dodaci()) {
        r_.cisloStranky = 0;
        r_.tiskHlavaStranky = false;
    }
    return true;
}

// Makes the head rows available as the frame's first source. A bad number list or a document not
// found is reported to the user; an inactive or empty table from the caller ends the print
// silently.
bool TiskListu::nactiHlavu()
{
    if (z_.druh == DruhListu::VydL2) {
        r_.DataSourceQ1 = z_.vl1;
        r_.DataSourceQ2 = z_.vl2;
        if (!z_.vl1 || !z_.vl1->isActive() || z_.vl1->IsEmpty()) return false;
        z_.vl1->First();
        return true;
    }
    cisla_ = td::RozeberCisla(z_.cis);
    if (!cisla_.chyba.isEmpty()) {
        r_.Dotazy->Oznameni(cisla_.chyba);
        return false;
    }
    const QString tabulka = z_.archiv ? QStringLiteral("SA21") : QStringLiteral("S021");
    QString sql;
    if (z_.druh == DruhListu::DodL) {
        // The left joins keep the head even when the movement code or the partner is not in its
        // book; the joined columns are then null. For types SP and VY the document number is
        // selected as DODLIST.
        sql = QStringLiteral(
                  "select (case when A.TYPDP in ('SP','VY') then A.DOKLAD else A.DODLIST end) as DODLIST,"
                  "       A.*, D.AdresaEmail, D.ICOdopl, D.TiskDodL, C.DanDokl,"
                  "       D.HesloPDF, D.ZapisPDF,"
                  "       H.ICO as DodICO, H.DIC as DodDIC"
                  "  from ") + tabulka + QStringLiteral(" A left join SC02 C on C.Dp = A.Dp"
                  "            left join H031 D on D.Nazev = A.NazevDO"
                  "            left join H031 H on H.Nazev = A.DodNazev1");
    } else if (z_.druh == DruhListu::DodLX) {
        // a firm whose documents name no bank account of their own prints none
        const QString ucet = db::columnExists(r_.pFIBTransaction(), tabulka, QStringLiteral("KU1"))
                                 ? QStringLiteral("            left join HC03 E on E.Kod = A.KU1")
                                 : QStringLiteral("            left join HC03 E on 1 = 0");
        // The select list names the bank columns in either case. When the table has no KU1, the
        // join on 1 = 0 matches nothing and they come back null, so the statement stays valid.
        sql = QStringLiteral(
                  "select (case when A.TypDP in ('SP','VY') then A.Doklad else A.DodList end) as DODLIST,"
                  "       A.*, D.AdresaEmail, D.ICOdopl, D.TiskDodL,"
                  "       C.DodList as CDodList, F.Text as TextFUhr,"
                  "       E.SidloBanky, E.CisloUctu, E.Smer, E.AdresaBa, E.SwiftCode as BIC, E.IBAN,"
                  "       G.Uzivatel as VystJmeno, G.Telefon as VystTel, G.Email as VystMail, C.DanDokl,"
                  "       D.HesloPDF, D.ZapisPDF"
                  "  from ") + tabulka + QStringLiteral(" A"
                  "            left join SC02 C on C.Dp = A.Dp"
                  "            left join H031 D on D.Nazev = A.NazevDO") + ucet + QStringLiteral(
                  "            left join HC07 F on F.FormaUhr = A.FormaUhr"
                  "            left join H011 G on G.CU = A.CU");
    } else {
        // Only SP takes the document number as DODLIST here, since the issue note does not accept
        // type VY. No partner columns are read.
        sql = QStringLiteral("select (case when A.TYPDP = 'SP' then A.DOKLAD else A.DODLIST end) as DODLIST,"
                             "       A.*, C.DanDokl"
                             "  from ") + tabulka + QStringLiteral(" A left join SC02 C on C.Dp = A.Dp");
    }
    if (!td::NactiHlavy(r_, sql, cisla_, QStringLiteral(" order by A.DOKLAD"))) {
        r_.Dotazy->Oznameni(QStringLiteral("Doklad ") + z_.cis + QStringLiteral(" nenalezen !"));
        return false;
    }
    return true;
}

// Besides returning the template name, this sets jazyk_ for DodL, so it must run before
// radkyDokladu() passes the language to the lines.
QString TiskListu::sablona()
{
    const bool bezOdberatele = pole("NAZEVDO").isEmpty();
    const int cislo = TS001.TiskProdDL;
    switch (z_.druh) {
    case DruhListu::DodL:
        if (z_.pp) {
            jazyk_ = z_.jazyk;
            // A non-zero KCBD11 decides first, whether or not the document names a customer.
            if (td::Castka(hlava(), QStringLiteral("KCBD11")) != Currency{}) return QStringLiteral("TSKLPAR6V");
            return bezOdberatele ? QStringLiteral("TSKLPAR5") : QStringLiteral("TSKLPAR6");
        } else {
            QString n = QStringLiteral("TSKLDOD") + QString::number(cislo);
            // Only numbers below 21 are checked: a missing TSKLDOD7 falls back to TSKLDOD1, while
            // 23 gives TSKLDOD23 unchecked. The check uses the name without its language suffix,
            // which is added afterwards as in TSKLDOD7#DE.
            if (cislo < 21 && !dodlMaPredlohu(n)) n = QStringLiteral("TSKLDOD1");
            jazyk_ = td::JazykTisku(z_.jazyk, pole("ZEME"));
            return jazyk_.isEmpty() ? n : n + QLatin1Char('#') + jazyk_;
        }
    case DruhListu::DodLX:
        if (z_.pp) return bezOdberatele ? QStringLiteral("TSKLPAR5") : QStringLiteral("TSKLPAR6");
        return cislo <= 20 ? QStringLiteral("TSKLDOD1X") : QStringLiteral("TSKLDOD") + QString::number(cislo);
    case DruhListu::VydL:
    case DruhListu::VydL2:
        if (z_.pp) return bezOdberatele ? QStringLiteral("TSKLPAR7") : QStringLiteral("TSKLPAR8");
        // The two issue notes differ in their threshold. With setting 5, VydL takes TSKLVYD5 but
        // VydL2 takes TSKLVYD1; from 21 on both use the number.
        if (cislo <= (z_.druh == DruhListu::VydL ? 1 : 20)) return QStringLiteral("TSKLVYD1");
        return QStringLiteral("TSKLVYD") + QString::number(cislo);
    }
    return {};
}

// Settles typ_ and refuses movement types that have no such note. DodLX uses the type stored in
// the document and the flag joined to its head; the others look the movement code up in SC02. An
// unknown code leaves the type empty and is therefore refused.
bool TiskListu::druhDokladu()
{
    QString dodList;
    if (z_.druh == DruhListu::DodLX) {
        typ_ = pole("TYPDP");
        dodList = pole("CDODLIST");
    } else {
        db::Query q(r_.pFIBTransaction(), QStringLiteral("SELECT DP,TYP,NAZEV,DODLIST,DANDOKL FROM SC02 WHERE DP=:DP"));
        q.ParamByName(QStringLiteral("DP")).setString(pole("DP"));
        q.ExecQuery();
        typ_ = q.Eof() ? QString() : q.FieldByName(QStringLiteral("TYP")).AsString().trimmed();
        dodList = q.Eof() ? QString() : q.FieldByName(QStringLiteral("DODLIST")).AsString().trimmed();
    }
    // VY is accepted for delivery notes only.
    const bool znamy = dodaci() ? dodlJe(typ_, {"PR", "PV", "SP", "VY"}) : dodlJe(typ_, {"PR", "PV", "SP"});
    if (!znamy) {
        r_.Dotazy->Oznameni(QStringLiteral("Doklad není typ PRODEJ, SPOTŘEBA ani PŘEVODKA !"));
        return false;
    }
    // This compares text, not numbers: an empty flag and "0" sort before "1" and stop the print.
    // Only sales (PR) on a delivery note are tested; transfers and consumption pass whatever the
    // flag says.
    if (dodaci() && typ_ == QLatin1String("PR") && dodList < QLatin1String("1")) {
        r_.Dotazy->Oznameni(QStringLiteral("Pro DP=\"") + pole("DP") + QStringLiteral("\" není nastaven tisk dodacích listů !"));
        return false;
    }
    return true;
}

// Fills parameters 13 to 19: three user details, the form of payment, two workstation texts and a
// closing mark. The mail signature of DodLX is that of the user at work, for the others that of
// the document's CU.
void TiskListu::radkyUzivatele()
{
    podpisCu_ = z_.druh == DruhListu::DodLX ? int(TH002.CU) : pole("CU").toInt();
    QStringList uzivatel;
    QString forma;
    if (z_.druh == DruhListu::DodLX) {
        uzivatel = QStringList{pole("VYSTJMENO"), pole("VYSTTEL"), pole("VYSTMAIL")};
        // Phone and mail fall back to the workstation's own values; a missing name stays empty.
        if (uzivatel[1].isEmpty()) uzivatel[1] = TH002.Telefon1.str();
        if (uzivatel[2].isEmpty()) uzivatel[2] = TH002.AdresaEmail.str();
        forma = pole("TEXTFUHR");
    } else {
        uzivatel = td::UdajeUzivatele(pole("CU").toInt());
        forma = td::TextFormyUhrady(r_.pFIBTransaction(), pole("FORMAUHR"));
    }
    // value() returns an empty text past the end of the list, so a short list still overwrites all
    // three parameters.
    for (int i = 0; i < 3; ++i) r_.nastavParametr(13 + i, uzivatel.value(i));
    r_.nastavParametr(16, forma);
    r_.nastavParametr(17, TH002.ZapisOR1.str());
    r_.nastavParametr(18, TH002.Provoz.str());
    r_.nastavParametr(19, z_.druh == DruhListu::DodLX ? QStringLiteral("1") : QStringLiteral("CELKEM"));
}

// Writes parameters 20 to 25, with empty text where the account is unknown. A receipt text set
// later reuses number 20.
void TiskListu::bankovniRadky()
{
    QStringList ucet;
    if (z_.druh == DruhListu::DodLX) {
        for (const char* n : {"SIDLOBANKY", "CISLOUCTU", "SMER", "ADRESABA", "BIC", "IBAN"}) ucet << pole(n);
    } else {
        // without an account of the firm the lines stay empty, never the columns' names
        const QVariant ku1 = hlava().hasField(QStringLiteral("KU1")) ? hlava().FieldByName(QStringLiteral("KU1")).AsVariant()
                                                                     : QVariant();
        // Without a KU1 column an invalid QVariant is passed in place of an account code.
        ucet = td::BankovniUcet(r_.pFIBTransaction(), ku1);
    }
    for (int i = 0; i < 6; ++i) r_.nastavParametr(20 + i, ucet.value(i));
}

bool TiskListu::radkyDokladu()
{
    // The caller's second table already is the line source, so nothing is loaded. Parameter 26 is
    // cleared and the head's note goes to 27.
    if (z_.druh == DruhListu::VydL2) {
        r_.nastavParametr(26, QString());
        r_.nastavParametr(27, pole("POZNAMKA"));
        return true;
    }
    ZadaniXpol z;
    z.cis1 = z_.cis;
    z.cis2 = z_.cis;
    z.paragon = z_.pp;
    z.archiv = z_.archiv;
    // The language chosen in sablona() keeps the lines in step with the template. DodLX and the
    // issue notes leave it unset.
    if (z_.druh == DruhListu::DodL) z.jazykTisk = jazyk_;
    // An empty format in the stock form leaves the default of ZadaniXpol in place.
    if (FormS01 && !FormS01->formatMnoz.isEmpty()) z.formatMnoz = FormS01->formatMnoz;
    if (FormS01 && !FormS01->formatCena.isEmpty()) z.formatCena = FormS01->formatCena;
    if (FormS01 && !FormS01->formatPCena.isEmpty()) z.formatPCena = FormS01->formatPCena;
    // The cursor goes back to the first document before the lines are filled.
    hlava().First();
    if (!r_.NaplnXpol(HlavaXpol::zTabulky(hlava()), z)) return false;
    // the excise note keeps its line; a note of the partial print follows it
    const QString castecne = r_.parametr(26);
    while (r_.Sestava.parametry.size() > 26) r_.Sestava.parametry.removeLast();
    // The list was cut to indexes 0 to 25 so that the excise text takes 26. What stood there after
    // the line fill was saved beforehand and moves to 27.
    r_.nastavParametr(26, td::TextSpotrebniDane(r_.PoleRadku.sumKcSD));
    if (!castecne.isEmpty()) r_.nastavParametr(27, castecne);
    // With a list of numbers, only the lines of the head's current document stay visible. The
    // number is captured by value because the filter outlives this method. First() below must
    // follow the filter, so that the cursor starts on a visible line.
    if (cisla_.seznam) {
        const QString prvni = pole("DOKLAD");
        r_.CdsXpol.setFilter([prvni](const MemTable& t) {
            return t.hasField(QStringLiteral("DOKLAD")) && t.FieldByName(QStringLiteral("DOKLAD")).AsString().trimmed() == prvni;
        });
    }
    r_.CdsXpol.First();
    r_.DataSourceQ2 = &r_.CdsXpol;
    r_.DataSourceQ3 = &r_.SDPH;
    // The flags are set before NaplnSDPH runs. The VAT summary takes DatP1 as its source for SP
    // and the head for other types; without a handler SDPH is left as it was.
    r_.PoleDPH.dotazPrepKc = false;
    r_.PoleDPH.prepocetKc = true;
    MemTable& zdroj = pole("TYPDP") == QLatin1String("SP") ? r_.DatP1 : hlava();
    if (r_.NaplnSDPH) r_.NaplnSDPH(zdroj, r_.SDPH, QString());
    return true;
}

// Builds the receipt text in parameter 20 in place of the bank line. VydL got its text in
// naplnData(), and VydL2 has no filled lines to take excise or a line text from.
void TiskListu::textParagonu()
{
    if (!z_.pp || z_.druh == DruhListu::VydL) return;
    if (z_.druh == DruhListu::VydL2) {
        r_.nastavParametr(20, TS002.PPTEXT1);
        return;
    }
    QString text = TS002.PPTEXT1;
    if (z_.druh == DruhListu::DodL && !r_.PoleRadku.ppText.isEmpty()) text = r_.PoleRadku.ppText;
    // The excise text goes in front, the receiver behind, parted by carriage returns: excise,
    // text, "Převzal: " and the name. A zero excise sum adds nothing.
    if (r_.PoleRadku.sumKcSD != Currency{}) text = td::TextSpotrebniDane(r_.PoleRadku.sumKcSD) + QLatin1Char('\r') + text;
    const QString prevzal = pole("JMENO1");
    if (TS001.JmenoPrevzal > 0 && !prevzal.isEmpty())
        text += QStringLiteral("\rPřevzal: ") + prevzal + QLatin1Char('\r');
    r_.nastavParametr(20, text);
}

// Transfers are named by their document number, other notes by their delivery note number. The
// same subject goes to the print run and to the mail.
void TiskListu::predmetAHistorie()
{
    const bool prevod = pole("TYPDP") == QLatin1String("PV");
    if (z_.druh == DruhListu::VydL2) {
        predmet_ = QStringLiteral("Výdejní list ze skladových karet");
    } else if (dodaci()) {
        predmet_ = prevod ? QStringLiteral("Prevodka - dodaci list: ") + pole("DOKLAD") : QStringLiteral("Dodaci list: ") + pole("DODLIST");
    } else {
        predmet_ = prevod ? QStringLiteral("Prevodka - výdejní list: ") + pole("DOKLAD") : QStringLiteral("Výdejní list: ") + pole("DODLIST");
    }
    p_.predmet = predmet_;
    if (z_.druh != DruhListu::VydL2) {
        p_.historie = QStringLiteral("S071");
        // A text that is not one whole number, such as a list with commas, converts to 0.
        p_.dokladHistorie = z_.cis.trimmed().toLongLong();
    }
}

// For a transfer, an address found for the warehouse replaces the one held so far, including one
// given by the caller. If none is found, the earlier address stays. The warehouse is read from the
// current line, so this must follow radkyDokladu().
void TiskListu::adresaPrevodu()
{
    if (z_.druh == DruhListu::VydL2 || pole("TYPDP") != QLatin1String("PV") || r_.CdsXpol.IsEmpty()) return;
    db::Transaction& tr = r_.pFIBTransaction();
    const int sklad = td::Text(r_.CdsXpol, QStringLiteral("SKLAD")).toInt();
    int uzel = 0;
    QString adresa = td::MailSkladu(tr, sklad, &uzel);
    // The override must precede the comparison with the own node. With the option on and warehouse
    // 2, node 3 counts; a workstation on node 3 then looks up the warehouse in ANAL instead.
    if (Volby.Sklad2NaUzlu3 && sklad == 2) uzel = 3;
    // issued here: the receiving warehouse is the one to tell
    if (uzel == TH002.Uzel) adresa = td::MailSkladu(tr, td::CisloTextu(td::Text(r_.CdsXpol, QStringLiteral("ANAL"))));
    if (!adresa.isEmpty()) mail_.adresa = adresa;
}

void tiskListu(RamecTisku& r, ZadaniListu z) { TiskListu(r, z).proved(); }

} // namespace

void TiskDodL(RamecTisku& r, const QString& cis, int zpus, int pocet, bool pp, bool archiv, const QString& jazykTisk)
{
    tiskListu(r, ZadaniListu{DruhListu::DodL, cis, zpus, pocet, pp, archiv, jazykTisk});
}

void TiskDodLX(RamecTisku& r, const QString& cis, int zpus, int pocet, bool pp, bool archiv)
{
    tiskListu(r, ZadaniListu{DruhListu::DodLX, cis, zpus, pocet, pp, archiv, {}});
}

void TiskVydL(RamecTisku& r, const QString& cis, int zpus, int pocet, bool pp, bool archiv)
{
    tiskListu(r, ZadaniListu{DruhListu::VydL, cis, zpus, pocet, pp, archiv, {}});
}

void TiskVydL2(RamecTisku& r, MemTable& DatVL1, MemTable& DatVL2, int zpus, int pocet, bool pp)
{
    // The number stays empty, as the data come from the tables; nactiHlavu() returns before
    // parsing it and no history entry is set.
    ZadaniListu z{DruhListu::VydL2, {}, zpus, pocet, pp, false, {}};
    z.vl1 = &DatVL1;
    z.vl2 = &DatVL2;
    tiskListu(r, z);
}

} // namespace stock
