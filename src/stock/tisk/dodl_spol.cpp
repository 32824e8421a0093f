// What the delivery, issue and stock-document printouts share.
#include <QFileInfo>
#include "books/provadecukonu.h"
#include "documents/obchod/sluzbyucetnictvi.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "reports/nahledpdf.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "shared/transfer/posta.h"
#include "stock/tisk/dodl_p.h"
#include "stock/tisk/ramec.h"

namespace stock::tiskdod {

// A comma anywhere makes the text a list, and `cis2` is then ignored. "12, 15," gives the list
// {12, 15}, because blank pieces are skipped, while "7" gives the range {7, 7}. On bad input
// `cisla` is empty and `chyba` holds the message, so a caller has to look at `chyba` before
// passing the result to NactiHlavy.
CislaDokladu RozeberCisla(const QString& cis1, const QString& cis2)
{
    CislaDokladu c;
    const auto cislo = [](const QString& t, bool& ok) { return t.trimmed().toLongLong(&ok); };
    if (cis1.contains(QLatin1Char(','))) {
        c.seznam = true;
        for (const QString& kus : cis1.split(QLatin1Char(','))) {
            if (kus.trimmed().isEmpty()) continue;
            bool ok = false;
            const int64_t n = cislo(kus, ok);
            if (!ok) {
                // the whole list is named: the user sees which one he pasted
                c.chyba = QStringLiteral("Seznam dokladů \"") + cis1.trimmed() + QStringLiteral("\" obsahuje neplatné číslo \"") +
                          kus.trimmed() + QStringLiteral("\" !");
                c.cisla.clear();
                return c;
            }
            c.cisla.push_back(n);
        }
        if (c.cisla.empty()) c.chyba = QStringLiteral("Seznam dokladů \"") + cis1.trimmed() + QStringLiteral("\" je prázdný !");
        return c;
    }
    bool ok1 = false, ok2 = false;
    const int64_t od = cislo(cis1, ok1);
    // An empty `cis2` leaves `ok2` false on purpose; the test below counts it only when there was
    // a second text to read.
    const int64_t po = cis2.trimmed().isEmpty() ? od : cislo(cis2, ok2);
    if (!ok1 || (!cis2.trimmed().isEmpty() && !ok2)) {
        c.chyba = QStringLiteral("Doklad ") + (ok1 ? cis2 : cis1).trimmed() + QStringLiteral(" nenalezen !");
        return c;
    }
    c.cisla = {od, po};
    return c;
}

// Expects numbers that RozeberCisla accepted: an empty list would build "in ()", and an empty
// range makes `at` throw. The WHERE clause is appended here, so `select` must not bring its own
// and `razeni` must start with a blank.
bool NactiHlavy(RamecTisku& r, const QString& select, const CislaDokladu& c, const QString& razeni)
{
    QString sql = select;
    QVariantList hodnoty;
    if (c.seznam) {
        QStringList jmena;
        // Two numbers become "in (:D0,:D1)". The binding loop below builds the same names from the
        // same index, so both must change together.
        for (size_t i = 0; i < c.cisla.size(); ++i) jmena << QStringLiteral(":D%1").arg(i);
        sql += QStringLiteral(" where (A.DOKLAD in (") + jmena.join(QLatin1Char(',')) + QStringLiteral("))");
    } else if (c.cisla.size() == 2 && c.cisla[0] == c.cisla[1]) {
        sql += QStringLiteral(" where (A.DOKLAD = :DOKLAD)");
    } else {
        sql += QStringLiteral(" where (A.DOKLAD >= :DOKLAD1) and (A.DOKLAD <= :DOKLAD2)");
    }
    sql += razeni;
    db::Query q(r.pFIBTransaction(), sql);
    if (c.seznam) {
        // The branches mirror those that built the condition: `hasParam` tells the single-number
        // form from the range, which has no parameter named just DOKLAD.
        for (size_t i = 0; i < c.cisla.size(); ++i) q.ParamByName(QStringLiteral("D%1").arg(i)).setInt64(c.cisla[i]);
    } else if (q.hasParam(QStringLiteral("DOKLAD"))) {
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(c.cisla.at(0));
    } else {
        q.ParamByName(QStringLiteral("DOKLAD1")).setInt64(c.cisla.at(0));
        q.ParamByName(QStringLiteral("DOKLAD2")).setInt64(c.cisla.at(1));
    }
    q.ExecQuery();
    MemTable& h = r.pFIBDataSet1;
    // The heads of an earlier print are dropped only after the new statement has run.
    h.Close();
    NaplnZDotazu(h, q);
    return !h.IsEmpty();
}

QString Text(const MemTable& t, const QString& pole)
{
    if (!t.isActive() || t.IsEmpty() || !t.hasField(pole)) return {};
    return t.FieldByName(pole).AsString().trimmed();
}

Currency Castka(const MemTable& t, const QString& pole)
{
    // A null amount counts as 0, so callers can add up the result without testing the field first.
    if (!t.isActive() || t.IsEmpty() || !t.hasField(pole) || t.FieldByName(pole).isNull()) return {};
    return t.FieldByName(pole).AsCurrency();
}

QString TextSpotrebniDane(Currency sumKcSD)
{
    if (sumKcSD == Currency{}) return {};
    // The amount has two decimals and is padded on the left to 12 characters, so shorter amounts
    // line up at the right edge.
    return QStringLiteral("V cenách zboží je zahrnuta spotřební daň ve výši ") +
           format::currToStrF(sumKcSD, format::FloatFormat::Number, 18, 2).rightJustified(12) + QStringLiteral(" Kč");
}

// The result has three items in a fixed order, name, phone, e-mail, even when some are empty.
// Without the main form the user's values are empty, so the firm's phone and e-mail stand in.
QStringList UdajeUzivatele(int cu)
{
    const auto udaj = [cu](int druh) { return FormH02 ? FormH02->VratUdajUzivatele(cu, druh).trimmed() : QString(); };
    QString telefon = udaj(2), mail = udaj(3);
    if (telefon.isEmpty()) telefon = TH002.Telefon1.str();
    if (mail.isEmpty()) mail = TH002.AdresaEmail.str();
    return {udaj(1), telefon, mail};
}

QString TextFormyUhrady(db::Transaction& tr, const QString& forma)
{
    db::Query q(tr, QStringLiteral("SELECT NAZEV,TEXT FROM HC07 WHERE FORMAUHR = :FORMAUHR"));
    q.ParamByName(QStringLiteral("FORMAUHR")).setString(forma);
    q.ExecQuery();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("TEXT")).AsString();
}

QStringList BankovniUcet(db::Transaction& tr, const QVariant& ku1, bool prvni)
{
    const QString sloupce = QStringLiteral("SELECT SIDLOBANKY,CISLOUCTU,SMER,ADRESABA,SWIFTCODE,IBAN FROM HC03");
    // Reads by position, so the order of the columns in `sloupce` is the order of the returned
    // list. The query must stand on a row.
    const auto radek = [](db::Query& q) {
        QStringList r;
        for (int i = 0; i < 6; ++i) r << q.field(i).AsString();
        return r;
    };
    bool ok = false;
    // `ku1` may come as a number or as text with blanks, so it is read through text; null or a
    // non-number counts as no account given. An unknown code also falls through to the first
    // account, unless `prvni` is false.
    const int kod = ku1.toString().trimmed().toInt(&ok);
    if (ok && !ku1.isNull()) {
        db::Query q(tr, sloupce + QStringLiteral(" WHERE KOD = :KOD"));
        q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        q.ExecQuery();
        if (!q.Eof()) return radek(q);
    }
    if (!prvni) return {};
    db::Query q(tr, sloupce + QStringLiteral(" order by Kod"));
    q.ExecQuery();
    return q.Eof() ? QStringList() : radek(q);
}

QString MailSkladu(db::Transaction& tr, int sklad, int* uzel)
{
    db::Query q(tr, QStringLiteral("select Uzel,MailAdresa from SC04 where Sklad = :Sklad"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ExecQuery();
    // `uzel` is written even when the warehouse is not found, with 0, so the caller never keeps a
    // stale value.
    if (uzel) *uzel = q.Eof() ? 0 : q.FieldByName(QStringLiteral("UZEL")).AsInteger();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("MAILADRESA")).AsString().trimmed();
}

int CisloTextu(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// With "?" and the setting on, " Polsko " gives "PL" and an empty country gives "CZ". With the
// setting off the result is empty, which is not the same as "CZ".
QString JazykTisku(const QString& jazyk, const QString& zeme)
{
    if (jazyk != QLatin1String("?")) return jazyk;
    if (!Volby.JazykDleZeme) return {};
    const QString z = zeme.trimmed().toUpper();
    if (z == QLatin1String("POLSKO")) return QStringLiteral("PL");
    if (z == QLatin1String("SLOVENSKO")) return QStringLiteral("SK");
    return QStringLiteral("CZ");
}

namespace {

// Returned by reference because Tiskni both clears the path before the print and reads it
// afterwards. The accounting service keeps its own path; the preview's is used when there is no
// service.
QString& dodPosledniPdf()
{
    TSluzbyUcetnictvi* u = SluzbyUcetnictvi();
    return u ? u->PosledniPdf() : PdfNahledu.PosledniPdf;
}

} // namespace

// The results in `mail` are reset first, so a run that ends before the hand-off leaves `behl`
// false and `pdf` empty, and OdesliPoTisku then does nothing.
void Tiskni(RamecTisku& r, PrubehTisku& p, MailTisku& mail)
{
    mail.behl = false;
    mail.pdf.clear();
    p.mailPoTisku = false;
    // The hand-off is wrapped for this run only: the frame's own stays for every other printout.
    const std::function<void(TiskovaUloha&, int)> predej = r.Predej;
    // Restores the hand-off in its destructor, so also when the print throws. Otherwise the frame
    // would keep a lambda that refers to the `mail` of a finished call.
    struct Vrat {
        RamecTisku& r;
        std::function<void(TiskovaUloha&, int)> f;
        ~Vrat() { r.Predej = f; }
    } vrat{r, predej};
    // The original hand-off is captured by value, since `r.Predej` now holds this lambda and
    // calling that would recurse without end.
    r.Predej = [&mail, predej](TiskovaUloha& u, int zpus) {
        TS002.NazevDO = mail.nazevDO;
        TS002.MailAdr = mail.adresa;
        u.mailAdresa = mail.adresa;
        // a file written by an earlier print is never taken for this one's
        dodPosledniPdf().clear();
        if (predej) predej(u, zpus);
        mail.behl = true;
        // The history target is copied here, straight after the hand-off, because it no longer
        // exists once the whole print has ended.
        mail.historie = MailHistTabulka;
        mail.dokladHistorie = MailHistDoklad;
        const QString pdf = dodPosledniPdf();
        // The path counts only when the file really exists, so the mail is not given an attachment
        // that was never written.
        if (!pdf.isEmpty() && QFileInfo(pdf).isFile()) mail.pdf = pdf;
    };
    r.Tiskni(p);
}

// Lines are separated by a bare CR, as in the rest of the mail body. Missing firm data leaves an
// empty line, because the four items are joined as they are.
QString PodpisMailu(int cu)
{
    const QString vlastni = FormH02 ? FormH02->VratUdajUzivatele(cu, 4).trimmed() : QString();
    if (!vlastni.isEmpty()) return vlastni;
    return QStringList{TH002.Uzivatel.str(), TH002.Nazev.str(), TH002.Telefon1.str(), TH002.AdresaEmail.str()}.join(
        QLatin1Char('\r'));
}

void OdesliPoTisku(int zpus, const MailTisku& mail, const QString& predmet, int cuPodpisu, const QString& uvod,
                   const QString& bezAdresy, const QString& odeslano, TDotazyUkonu& dotazy)
{
    // Other modes and runs without a PDF end silently; the message about a missing address is
    // shown only when there was something to send.
    if ((zpus != 41 && zpus != 42) || mail.pdf.isEmpty()) return;
    const QString adresa = mail.adresa.trimmed();
    if (adresa.isEmpty()) {
        dotazy.Oznameni(bezAdresy);
        return;
    }
    const QString telo = uvod + QStringLiteral("\r\r") + PodpisMailu(cuPodpisu);
    // the print's end cleared the history target; the mail of its PDF is noted there all the same
    MailHistTabulka = mail.historie;
    MailHistDoklad = mail.dokladHistorie;
    const StavMailu stav = OdesliMail(adresa, {}, {}, predmet, QLatin1Char('"') + mail.pdf + QLatin1Char('"'), telo,
                                      TH002.CU, QString());
    // Cleared again so that a later mail is not noted in the history of this document.
    MailHistTabulka.clear();
    // a failure was told by the mail routine itself
    if (stav == StavMailu::Odeslano) dotazy.Oznameni(odeslano + QStringLiteral("\rna adresu: ") + adresa);
}

} // namespace stock::tiskdod
