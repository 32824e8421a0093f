/*
 * Mails payslips as password-locked PDF attachments and keeps a record of what happened to each
 * employee. Adresati picks the employees of a period, RozesliListky checks, prints, locks and
 * sends one at a time, and NaplnMailing turns the returned rows into a table for display. Printing
 * and sending are callbacks of the Rozeslani passed in, and both report failure through a
 * non-empty text. A payslip is printed only after consent, address and password have passed, and
 * the outcome, sent or not, also goes into the history table M071. NactiSouhlasy stands apart from
 * the run and loads personal data for a given list of employees.
 */
#include "payroll/evl.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <stdexcept>
#include <unordered_set>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/knihovny/pdfsoubory.h"
#include "platform/memtable/memtable.h"
#include "platform/secrets.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"

namespace EVL {

namespace {

QString Te(const char* t) { return QString::fromUtf8(t); }

// The clear password of a stored value; empty when there is none or it does
// not open (the caller then refuses, it never sends the payslip unprotected).
QString hesloPdf(const QString& ulozene, QString& duvod)
{
    // No reason is set here, so a password never entered shows only as a status, while one that
    // cannot be opened also produces a message in the run.
    if (ulozene.trimmed().isEmpty()) return {};
    bool ok = false;
    const QString h = secrets::open(ulozene, &ok);
    if (!ok) {
        // A problem with the shared key explains the failure better than the general text, so it
        // is preferred when there is one.
        const QString p = secrets::sharedKeyProblem();
        duvod = p.isEmpty() ? Te("heslo PDF nelze přečíst") : p;
        return {};
    }
    return h;
}

}   // namespace

// Reads those employees of M020 who have a row in M030 for the period. The selection is resolved
// in a fixed order: all, then marked numbers, then a range. When none of them is given, no filter
// applies and the whole period is returned.
std::vector<Adresat> Adresati(db::Transaction& t, int obdobi, const TiskMezd::VyberPracovniku& vyber, bool podleJmena)
{
    QString sql = QStringLiteral(
        "select A.CPracov, A.Prijmeni, A.Jmeno, A.Email1, A.Email2, A.EVLzasilat, A.EVLheslo\n"
        "  from M020 A\n"
        " where exists (select 1 from M030 where CPracov = A.CPracov and Obdobi = :Obd1)\n");
    // Marked employees are kept by number after the read: any count of them
    // fits, and no number reaches the SQL text.
    const bool oznaceni = !vyber.vsichni && !vyber.oznaceni.empty();
    // Marked employees win over a range, so the two are never combined. This flag also guards the
    // binding below: the range parameters exist in the SQL only when it is true.
    const bool rozsah = !vyber.vsichni && !oznaceni && vyber.cPracov1 > 0;
    const std::unordered_set<int> oznaceno(vyber.oznaceni.begin(), vyber.oznaceni.end());
    if (rozsah) {
        sql += QStringLiteral("   and A.CPracov >= :CPracov1 and A.CPracov <= :CPracov2\n");
    }
    // The number closes the name order, so namesakes come out in the same order on each run.
    sql += podleJmena ? QStringLiteral(" order by A.Prijmeni, A.Jmeno, A.CPracov") : QStringLiteral(" order by A.CPracov");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("Obd1")).setInteger(obdobi);
    if (rozsah) {
        q.ParamByName(QStringLiteral("CPracov1")).setInteger(vyber.cPracov1);
        // An upper bound of 0 means a single employee: 120 and 0 select 120 to 120.
        q.ParamByName(QStringLiteral("CPracov2")).setInteger(vyber.cPracov2 > 0 ? vyber.cPracov2 : vyber.cPracov1);
    }
    q.ExecQuery();
    std::vector<Adresat> a;
    for (; !q.Eof(); q.Next()) {
        Adresat x;
        x.cPracov = q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
        // Skipped before the other fields are read; the query itself still returns everyone in the
        // period.
        if (oznaceni && !oznaceno.count(x.cPracov)) continue;
        x.prijmeni = q.FieldByName(QStringLiteral("PRIJMENI")).AsString().trimmed();
        x.jmeno = q.FieldByName(QStringLiteral("JMENO")).AsString().trimmed();
        // an address is kept as typed: a line break in it must reach the check, not vanish
        x.email1 = q.FieldByName(QStringLiteral("EMAIL1")).AsString();
        x.email2 = q.FieldByName(QStringLiteral("EMAIL2")).AsString();
        x.souhlas = q.FieldByName(QStringLiteral("EVLZASILAT")).AsString().trimmed();
        x.heslo = q.FieldByName(QStringLiteral("EVLHESLO")).AsString();
        a.push_back(x);
    }
    return a;
}

// Email2 takes precedence and Email1 serves only when Email2 is empty or all spaces. An Email2
// holding just a line break is not empty, so it is chosen and then refused by JednaAdresa instead
// of being quietly replaced by Email1.
QString AdresaPracovnika(const Adresat& a)
{
    // only blanks at the ends are dropped; anything inside stays for the check
    const auto orez = [](const QString& s) {
        int b = 0, e = int(s.size());
        while (b < e && s[b] == QLatin1Char(' ')) ++b;
        while (e > b && s[e - 1] == QLatin1Char(' ')) --e;
        // QString's trimmed() would also remove line breaks and tabs at the ends, and JednaAdresa
        // would never see them.
        return s.mid(b, e - b);
    };
    const QString e2 = orez(a.email2);
    return e2.isEmpty() ? orez(a.email1) : e2;
}

// Accepts a single bare address, at most 254 characters long. Spaces, control characters, list
// separators, quotes and angle brackets are refused, so neither a second recipient nor a display
// name fits in. It checks the form only, not that the domain exists.
bool JednaAdresa(const QString& adresa)
{
    if (adresa.isEmpty() || adresa.size() > 254) return false;
    for (const QChar c : adresa)
        if (c.unicode() < 0x21 || c.unicode() == 0x7f || c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char(';')
            || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('"'))
            return false;
    const int z = int(adresa.indexOf(QLatin1Char('@')));
    // Exactly one @ with something on both sides: "a@b" has it at 1, below the last index 2, and
    // passes; "@b" fails with 0, and "a@" fails because 1 is not below 1.
    return z > 0 && z == adresa.lastIndexOf(QLatin1Char('@')) && z < adresa.size() - 1;
}

QString TextStavu(int vysledek)
{
    switch (vysledek) {
    case Odeslano: return Te("odesláno");
    case ChybiEmail: return Te("chybí email");
    case BezSouhlasu: return Te("není evidován souhlas");
    case ChybiHeslo: return Te("chybí heslo PDF");
    case ChybnaAdresa: return Te("chybná adresa");
    default: return Te("chyba odeslání");
    }
}

// Composes the history text for M071. For a sent mail it holds the address used, otherwise the
// cause; the technical reason appears only with the general error.
QString TextHistorie(int obdobi, int vysledek, const QString& adresa, const QString& duvod)
{
    QString co;
    switch (vysledek) {
    case Odeslano: co = adresa; break;
    case ChybiEmail: co = Te("není zadán mail"); break;
    case BezSouhlasu: co = Te("není evidován souhlas"); break;
    case ChybiHeslo: co = Te("není zadáno heslo PDF, neodesláno"); break;
    case ChybnaAdresa: co = Te("chybná adresa, neodesláno"); break;
    default: co = Te("neodesláno") + (duvod.isEmpty() ? QString() : QStringLiteral(": ") + duvod); break;
    }
    // control characters of a refused address never reach the history
    for (QChar& c : co)
        if (c.unicode() < 0x20) c = QLatin1Char(' ');
    // The cut applies to the whole sentence. The opening words take 37 characters and the dash
    // with its blanks 3, so a six-digit period leaves 100 - 46 = 54 characters; a longer address
    // or reason loses its end.
    return (Te("Odeslání výplatního lístku za období ") + QString::number(obdobi) + QStringLiteral(" - ") + co).left(100);
}

QString PredmetMailu(int obdobi, const Adresat& a)
{
    return Te("Výplatní lístek za období ") + QString::number(obdobi) + QStringLiteral(" - ") + QString::number(a.cPracov)
           + QLatin1Char(' ') + (a.prijmeni + QLatin1Char(' ') + a.jmeno).trimmed();
}

// The signature is inserted as it stands, so the caller must supply it as HTML.
QString TeloMailu(int obdobi, const QString& podpis)
{
    const QString cr = QStringLiteral("\r");
    return QStringLiteral("<HTML>") + cr + QStringLiteral("<HEAD>") + cr + QStringLiteral("</HEAD>") + cr + QStringLiteral("<BODY>") + cr
           + Te("V příloze zasíláme výplatní lístek za období ") + QString::number(obdobi) + QStringLiteral("<BR><BR>") + cr + cr
           + podpis + QStringLiteral("</BODY>") + QStringLiteral("</HTML>");
}

// Period and number together make the name unique within a run: 202401 and 15 give
// vyplistek_202401_15. RozesliListky adds the endings for the open and the locked file.
QString NazevSouboru(int obdobi, int cPracov)
{
    return QStringLiteral("vyplistek_%1_%2").arg(obdobi).arg(cPracov);
}

// The suffixes combine in a fixed order, language before document, so a German payslip with a
// document is TMZVYPL1DEV.
QString NazevListku(bool nemecky, bool sDokladem)
{
    return QStringLiteral("TMZVYPL1") + (nemecky ? QStringLiteral("DE") : QString()) + (sDokladem ? QStringLiteral("V") : QString());
}

// Only the value 5 means German. Text that is not a number, including an empty one, counts as 1
// and so gives the other form.
bool NemeckyListek(const QString& vyplList)
{
    bool ok = false;
    const int n = vyplList.trimmed().toInt(&ok);
    return (ok ? n : 1) == 5;
}

// Handles the employees in order and returns one row for each, whatever the outcome, unless the
// list is empty or the folder cannot be written to. One employee's failure to print, lock or send,
// reported by text or by the lock's exception, does not stop the others.
std::vector<RadekMailingu> RozesliListky(db::Database& data, const std::vector<Adresat>& adresati, const Rozeslani& r,
                                         QStringList& zpravy)
{
    std::vector<RadekMailingu> log;
    if (adresati.empty()) return log;
    // The folder must take files before anyone is mailed: a folder that does
    // not, stops the run with a message and no employee's row claims a mail.
    {
        QDir().mkpath(r.slozka);
        // Actually creating a file is the test, so the result of mkpath need not be looked at. The
        // enclosing block ends the object's life, and with it the trial file, before the first
        // payslip.
        QTemporaryFile zkouska(QDir(r.slozka).filePath(QStringLiteral("zkouska_XXXXXX")));
        if (!zkouska.open()) {
            zpravy << Te("Do složky %1 nelze zapisovat, výplatní lístky nebyly odeslány !").arg(QDir::toNativeSeparators(r.slozka));
            return log;
        }
    }
    const int n = int(adresati.size());
    // Passed to r.odesli, the only place that can set it. Once true, it holds for the rest of the
    // run.
    bool bezSpojeni = false;
    for (int i = 0; i < n; ++i) {
        const Adresat& a = adresati[size_t(i)];
        RadekMailingu radek;
        radek.obdobi = r.obdobi;
        radek.radek = i + 1;
        radek.cPracov = a.cPracov;
        radek.jmenPrac = (a.prijmeni + QLatin1Char(' ') + a.jmeno).trimmed();
        const QString adresa = AdresaPracovnika(a);
        radek.email = adresa;
        if (r.prubeh) r.prubeh(i + 1, n, adresa);

        QString duvod;
        int vysledek = Odeslano;
        QString heslo;
        // The order decides which cause is reported when several apply: consent, missing address,
        // malformed address, password. Only the exact letter A counts as consent. The password
        // comes last, so it is decrypted only for an employee who could otherwise be mailed.
        if (a.souhlas != QLatin1String("A")) {
            vysledek = BezSouhlasu;
        } else if (adresa.isEmpty()) {
            vysledek = ChybiEmail;
        } else if (!JednaAdresa(adresa)) {
            vysledek = ChybnaAdresa;
            zpravy << Te("Pracovník %1 %2: chybná e-mailová adresa, výplatní lístek nebyl odeslán.").arg(a.cPracov).arg(radek.jmenPrac);
        } else if ((heslo = hesloPdf(a.heslo, duvod)).isEmpty()) {
            vysledek = ChybiHeslo;
            // Name and reason go into one arg call, so a percent sign with a digit inside the name
            // is not taken for the next placeholder.
            if (!duvod.isEmpty()) zpravy << Te("Pracovník %1 %2: %3").arg(a.cPracov).arg(radek.jmenPrac, duvod);
        }
        if (vysledek == Odeslano && bezSpojeni) {
            // the server could not be reached for an employee before: not tried again
            vysledek = Chyba;
            duvod = Te("nepodařilo se připojit k SMTP");
        } else if (vysledek == Odeslano) {
            // The payslip is drawn unlocked into a file of the run, locked into
            // the attachment, and both files go once the mail has gone.
            const QString zaklad = QDir(r.slozka).filePath(NazevSouboru(r.obdobi, a.cPracov));
            const QString otevreny = zaklad + QStringLiteral("_t.pdf");
            const QString priloha = zaklad + QStringLiteral(".pdf");
            // Files left by an interrupted run must go first, or the existence test below could
            // accept an old payslip as the one just printed.
            QFile::remove(otevreny);
            QFile::remove(priloha);
            duvod = r.vytiskni(a.cPracov, otevreny);
            // A print that reports no error but leaves no file is still a failure; without this
            // test the cause would surface only as a locking error.
            if (duvod.isEmpty() && !QFileInfo::exists(otevreny)) duvod = Te("výplatní lístek se nepodařilo vytisknout");
            if (duvod.isEmpty()) {
                try {
                    pdfsoubory::sifruj(otevreny, priloha, heslo);
                } catch (const std::exception& e) {
                    duvod = Te("PDF nelze zamknout heslem: ") + QString::fromUtf8(e.what());
                }
            }
            // The unlocked copy is deleted before sending and also after a failed print or lock,
            // so it does not wait on the disk while the mail goes out.
            QFile::remove(otevreny);
            if (duvod.isEmpty()) duvod = r.odesli(adresa, PredmetMailu(r.obdobi, a), priloha, bezSpojeni);
            // Removed whether or not the mail went; a repeated run prints and locks the payslip
            // again.
            QFile::remove(priloha);
            if (!duvod.isEmpty()) {
                vysledek = Chyba;
                ZapisLog(Te("Odeslání výplatního lístku mailem se nepovedlo ! ") + QString::number(a.cPracov) + QStringLiteral(": ") + duvod);
            }
        }
        radek.stat = vysledek;
        radek.stav = TextStavu(vysledek);

        // the employee's history row, in a piece of work of its own
        TUkonKnihy u;
        u.rutina = QStringLiteral("TFormM01.TiskVypListek");
        u.tabulkaChyby = QStringLiteral("M020");
        const QString klic = QString::number(a.cPracov);
        u.kliceChyby = [klic] { return klic; };
        u.zprava = Te("Odeslání výplatního lístku mailem se nepovedlo !");
        const QString text = TextHistorie(r.obdobi, vysledek, adresa, duvod);
        const int cPracov = a.cPracov, obdobi = r.obdobi, cu = r.cu;
        // The work captures copies, so it does not depend on the loop's variables while the
        // executor runs it.
        u.prace = [=](TTransakceKnihy& t) {
            db::Query q(t.rok, QStringLiteral("insert into M071 (CPracov, Obdobi, Text, CU) values (:CPracov, :Obdobi, :Text, :CU)"));
            q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
            q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
            q.ParamByName(QStringLiteral("Text")).setString(text);
            q.ParamByName(QStringLiteral("CU")).setInteger(cu);
            q.ExecQuery();
        };
        // Each employee gets a separate transaction, so a history row that fails does not take
        // back those written for earlier employees.
        db::Transaction rok(data);
        TProvadecUkonu provadec(rok);
        if (const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("M071")); !v.hotovo()) {
            zpravy << Te("Pracovník %1: záznam o odeslání nelze zapsat - %2").arg(a.cPracov).arg(v.zprava);
            // A mail that has gone cannot be called back, so its row stays as sent even when the
            // history fails, and only the message tells of it. Any other outcome, a missing
            // address for example, turns into the general error.
            if (vysledek != Odeslano) {
                radek.stat = Chyba;
                radek.stav = TextStavu(Chyba);
            }
        }
        log.push_back(radek);
    }
    return log;
}

// Adds its fields without clearing any, so radky is expected to come without fields of its own. An
// empty log still gives an open table with all columns and no rows.
void NaplnMailing(const std::vector<RadekMailingu>& log, MemTable& radky)
{
    radky.addField(QStringLiteral("OBDOBI"), MemFieldType::Integer);
    radky.addField(QStringLiteral("RADEK"), MemFieldType::Integer);
    radky.addField(QStringLiteral("CPRACOV"), MemFieldType::Integer);
    radky.addField(QStringLiteral("JMENPRAC"), MemFieldType::String, 60);
    radky.addField(QStringLiteral("EMAIL1"), MemFieldType::String, 50);
    radky.addField(QStringLiteral("STAV"), MemFieldType::String, 30);
    radky.addField(QStringLiteral("STAT"), MemFieldType::Integer);
    radky.Open();
    for (const RadekMailingu& r : log) {
        radky.Append();
        radky.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(r.obdobi);
        radky.FieldByName(QStringLiteral("RADEK")).setAsInteger(r.radek);
        radky.FieldByName(QStringLiteral("CPRACOV")).setAsInteger(r.cPracov);
        radky.FieldByName(QStringLiteral("JMENPRAC")).setAsString(r.jmenPrac.left(60));
        // Control characters become blanks, as in the history text, since a refused address may
        // hold them. Here the address is cut to the 50 characters of its field; the whole one was
        // used for sending.
        QString e = r.email;
        for (QChar& c : e)
            if (c.unicode() < 0x20) c = QLatin1Char(' ');
        radky.FieldByName(QStringLiteral("EMAIL1")).setAsString(e.left(50));
        radky.FieldByName(QStringLiteral("STAV")).setAsString(r.stav);
        radky.FieldByName(QStringLiteral("STAT")).setAsInteger(r.stat);
        radky.Post();
    }
    radky.First();
}

void NactiSouhlasy(db::Transaction& t, const std::vector<int>& pracovnici, MemTable& radky)
{
    QStringList par;
    // Each number gets its own parameter: three employees give :P0,:P1,:P2. The binding loop below
    // must use the same names and count; for an empty list it binds nothing.
    for (size_t i = 0; i < pracovnici.size(); ++i) par << QStringLiteral(":P%1").arg(i);
    // no employee given selects none (never all of them)
    if (par.isEmpty()) par << QStringLiteral("0");
    // Null parts of the postal address are read as empty, because one null would make the whole
    // joined text null; a missing PSC leaves just the closing comma and blank. The Email column
    // prefers Email2 over Email1, as AdresaPracovnika does.
    db::Query q(t, QStringLiteral(
        "select CPracov, CisOsoby, Jmeno, Prijmeni, Titul, (trim(Jmeno) || ' ' || trim(Prijmeni)) as JmenPrac, DatNar,\n"
        "       Ulice, Cp, Mesto, PSC,\n"
        "       (trim(coalesce(Ulice, '')) || ' ' || trim(coalesce(Cp, '')) || ', ' || trim(coalesce(Mesto, '')) || ', '"
        " || trim(coalesce(PSC, ''))) as Adresa,\n"
        "       case when trim(coalesce(Email2, '')) = '' then Email1 else Email2 end as Email\n"
        "  from M020\n"
        " where CPracov in (%1)\n"
        " order by CPracov").arg(par.join(QLatin1Char(','))));
    for (size_t i = 0; i < pracovnici.size(); ++i) q.ParamByName(QStringLiteral("P%1").arg(i)).setInteger(pracovnici[i]);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    radky.First();
}

}   // namespace EVL
