/*
 * Serves the report catalogue over three tables of the system database: HS07 for the catalogue
 * rows, HS12 for the printer a workstation uses and HS17 for the attached files. Reads open their
 * own read-only transaction and copy the rows out. The writes put their checks and statements into
 * the `prace` of a TUkonKnihy and hand it to TProvadecUkonu, where a broken rule is thrown as
 * TOdmitnutiUkonu. A template taken from a file goes through the same row write as an edit, so it
 * meets the same checks. The workstation number and the administrator's right are fixed when the
 * service is built and shared by its methods.
 */
#include "admin/sluzbahs7.h"
#include <QFileInfo>
#include <QSaveFile>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/printing/predlohy.h"

namespace {

// Upper case of the ASCII letters alone, as the printing compares the stored names.
QString asciiVelka(const QString& t)
{
    // Letters beyond ASCII stay as they are: "Účet a" becomes "ÚčET A". NastavTiskarnu stores the
    // name in this form and Tiskarna searches with it, so both must go on using the same
    // conversion.
    QString r = t;
    for (QChar& c : r)
        if (c.unicode() < 128) c = c.toUpper();
    return r;
}

// Binds an empty text as NULL instead of an empty string. Comparisons with such a column therefore
// need coalesce, as the queries on Varianta have.
void nastavText(db::Query& q, const char* param, const QString& text)
{
    if (text.isEmpty()) q.ParamByName(QLatin1String(param)).setNull();
    else q.ParamByName(QLatin1String(param)).setString(text);
}

// The columns a caller may sort by. The order clause takes its text from here and not from the
// caller, so nothing else can get into the SQL; a column added to the sorting has to be added here
// too.
const char* const kPoradi[] = {"NAZEVSESTAVY", "VARIANTA", "POPISSESTAVY", "TISKARNA", "POCET", "MAIL", "DATUMZMENY", "ID"};

const QString kBezPrava = QStringLiteral("Předlohy a přílohy sestav mění jen správce !");

} // namespace

// Keeps a reference to the database, which must outlive the service. The right is a copy: a change
// of the logged-in user needs a new service.
TSluzbaKataloguSestav::TSluzbaKataloguSestav(db::Database& sys, int pracoviste, bool spravce)
    : sys_(sys), pracoviste_(pracoviste), spravce_(spravce)
{
}

QString TSluzbaKataloguSestav::NavrhSouboru(const QString& nazevSestavy, const QString& varianta)
{
    // A variant of blanks counts as none. "Faktura" with " A4 " gives "Faktura_A4", with "  " just
    // "Faktura"; no extension is added. UlozRadek uses the same form to name a duplicate in its
    // message.
    const QString v = varianta.trimmed();
    return nazevSestavy.trimmed() + (v.isEmpty() ? QString() : QStringLiteral("_") + v);
}

QList<TRadekKatalogu> TSluzbaKataloguSestav::Seznam(const QString& poradi) const
{
    // Stays in force when `poradi` matches none of the allowed columns, so an unknown order is not
    // an error.
    QString order = QStringLiteral(" order by NAZEVSESTAVY, VARIANTA");
    for (const char* p : kPoradi)
        if (poradi.compare(QLatin1String(p), Qt::CaseInsensitive) == 0) order = QStringLiteral(" order by ") + QLatin1String(p);
    db::Transaction t(sys_, db::Transaction::ReadOnly);
    // The fields are read below by position, so the order of the columns here and the indexes 0 to
    // 7 must change together.
    db::Query q(t, QStringLiteral("select ID,NAZEVSESTAVY,VARIANTA,POPISSESTAVY,TISKARNA,POCET,MAIL,PREDLOHA from HS07") + order);
    QList<TRadekKatalogu> r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        TRadekKatalogu k;
        k.id = q.field(0).AsInteger();
        // Name and variant are trimmed here, and trimmed again wherever they are written or
        // searched for, so padding never decides whether two of them match.
        k.nazev = q.field(1).AsString().trimmed();
        k.varianta = q.field(2).AsString().trimmed();
        k.popis = q.field(3).AsString();
        k.tiskarna = q.field(4).AsInteger();
        k.pocet = q.field(5).AsInteger();
        k.mail = q.field(6).AsString();
        k.predloha = q.field(7).AsString();
        r << k;
    }
    return r;
}

// Finds one row by reading the whole catalogue, templates included. A missing row comes back as a
// default one with id 0, which the callers test before using it.
TRadekKatalogu TSluzbaKataloguSestav::radek(int id) const
{
    for (const TRadekKatalogu& r : Seznam())
        if (r.id == id) return r;
    return {};
}

QString TSluzbaKataloguSestav::Tiskarna(const QString& nazevSestavy) const
{
    db::Transaction t(sys_, db::Transaction::ReadOnly);
    // The stored name is upper-cased in the query as well, so a row written in another case is
    // still found.
    db::Query q(t, QStringLiteral("select NazevTiskarny from HS12 where CisloPC = :CisloPC and upper(NazevSestavy) = :NazevSestavy"));
    q.ParamByName(QStringLiteral("CisloPC")).setInteger(pracoviste_);
    q.ParamByName(QStringLiteral("NazevSestavy")).setString(asciiVelka(nazevSestavy.trimmed()));
    q.ExecQuery();
    // No row and a blank printer name give the same empty result, meaning the default printer.
    return q.Eof() ? QString() : q.field(0).AsString().trimmed();
}

QList<TPrilohaSestavy> TSluzbaKataloguSestav::Prilohy(const QString& nazevSestavy, const QString& varianta) const
{
    db::Transaction t(sys_, db::Transaction::ReadOnly);
    // coalesce lets an empty variant find rows holding NULL as well as an empty string. ID settles
    // the order of attachments that share a number.
    db::Query q(t, QStringLiteral("select ID,Por,Nazev,Priloha from HS17 where NazevSestavy = :NazevSestavy"
                                  " and coalesce(Varianta,'') = :Varianta order by Por, ID"));
    q.ParamByName(QStringLiteral("NazevSestavy")).setString(nazevSestavy.trimmed());
    q.ParamByName(QStringLiteral("Varianta")).setString(varianta.trimmed());
    QList<TPrilohaSestavy> r;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r << TPrilohaSestavy{q.field(0).AsInteger(), q.field(1).AsInteger(), q.field(2).AsString(), q.field(3).AsString()};
    return r;
}

// Replaces the workstation's row by a delete and an insert in one piece of work. Unlike the other
// writes here it does not ask for the administrator's right, as it touches only the rows of this
// workstation's number.
TVysledekUkonu TSluzbaKataloguSestav::NastavTiskarnu(const QString& nazevSestavy, const QString& tiskarna) const
{
    db::Transaction tr(sys_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormHS7.NastavTiskarnu");
    u.tabulkaChyby = QStringLiteral("HS07");
    u.zprava = QStringLiteral("Nelze nastavit předvolenou tiskárnu !");
    const QString nazev = asciiVelka(nazevSestavy.trimmed());
    u.prace = [this, nazev, tiskarna](TTransakceKnihy& t) {
        // Both refusals come before the delete, so a refused call has not touched the existing
        // setting.
        if (nazev.isEmpty()) throw TOdmitnutiUkonu(QStringLiteral("Není vybrána sestava !"), false);
        if (tiskarna.size() > 250) throw TOdmitnutiUkonu(QStringLiteral("Název tiskárny je příliš dlouhý !"), false);
        db::Query d(t.rok, QStringLiteral("delete from HS12 where CisloPC = :CisloPC and upper(NazevSestavy) = :NazevSestavy"));
        d.ParamByName(QStringLiteral("CisloPC")).setInteger(pracoviste_);
        d.ParamByName(QStringLiteral("NazevSestavy")).setString(nazev);
        d.ExecQuery();
        // With no printer given the delete was the whole job: without a row, Tiskarna answers with
        // the default printer.
        if (tiskarna.isEmpty()) return;
        db::Query i(t.rok, QStringLiteral("insert into HS12 (CisloPC,NazevSestavy,NazevTiskarny) values (:CisloPC,:NazevSestavy,:NazevTiskarny)"));
        i.ParamByName(QStringLiteral("CisloPC")).setInteger(pracoviste_);
        i.ParamByName(QStringLiteral("NazevSestavy")).setString(nazev);
        i.ParamByName(QStringLiteral("NazevTiskarny")).setString(tiskarna);
        i.ExecQuery();
    };
    return provadec.Proved(u, QStringLiteral("HS12"), nazev);
}

// Stores the path of the file and not its content, so the file has to stay where it is. The checks
// run in a fixed order and the first that fails gives the message.
TVysledekUkonu TSluzbaKataloguSestav::PridejPrilohu(const QString& nazevSestavy, const QString& varianta,
                                                    const QString& nazev, const QString& soubor) const
{
    db::Transaction tr(sys_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormHS7.btnNovaPrilohaClick");
    u.zprava = QStringLiteral("Nelze přidat přílohu sestavy !");
    u.prace = [this, nazevSestavy, varianta, nazev, soubor](TTransakceKnihy& t) {
        if (!spravce_) throw TOdmitnutiUkonu(kBezPrava, false);
        if (nazev.trimmed().isEmpty()) throw TOdmitnutiUkonu(QStringLiteral("Není zadán název přílohy !"), false);
        // The length is taken before trimming, so blanks around the caption count towards the 100.
        if (nazev.size() > 100) throw TOdmitnutiUkonu(QStringLiteral("Název přílohy může mít nejvýše 100 znaků !"), false);
        if (soubor.size() > 250) throw TOdmitnutiUkonu(QStringLiteral("Cesta k souboru přílohy může mít nejvýše 250 znaků !"), false);
        const QFileInfo f(soubor);
        if (!f.isFile() || !f.isReadable())
            throw TOdmitnutiUkonu(QStringLiteral("Soubor přílohy ") + soubor + QStringLiteral(" nelze číst !"), false);
        // The first attachment of a variant, and of a report without one, gets number 1.
        db::Query i(t.rok, QStringLiteral("insert into HS17 (NazevSestavy,Varianta,Por,Nazev,Priloha)"
                                          "  values (:NazevSestavy,:Varianta,(select coalesce(max(Por),0) + 1 from HS17"
                                          " where NazevSestavy = :NazevSestavy and coalesce(Varianta,'') = :VariantaPor),"
                                          ":Nazev,:Priloha)"));
        i.ParamByName(QStringLiteral("NazevSestavy")).setString(nazevSestavy.trimmed());
        // The variant is bound twice: as the stored value, NULL when empty, and as `VariantaPor`,
        // an empty string. A NULL in the comparison would match no row, and each attachment of a
        // report without a variant would get number 1.
        nastavText(i, "Varianta", varianta.trimmed());
        i.ParamByName(QStringLiteral("VariantaPor")).setString(varianta.trimmed());
        i.ParamByName(QStringLiteral("Nazev")).setString(nazev.trimmed());
        i.ParamByName(QStringLiteral("Priloha")).setString(soubor);
        i.ExecQuery();
    };
    return provadec.Proved(u, QStringLiteral("HS17"), nazevSestavy);
}

// Leaves the numbers of the other attachments alone. From 1, 2, 3 without 2 the next one added
// gets 4; without 3 it gets 3 again. An id that is not there deletes nothing and is not refused.
TVysledekUkonu TSluzbaKataloguSestav::SmazPrilohu(int id) const
{
    db::Transaction tr(sys_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormHS7.VymazPrilohu");
    u.zprava = QStringLiteral("Nelze zrušit přílohu sestavy !");
    u.prace = [this, id](TTransakceKnihy& t) {
        if (!spravce_) throw TOdmitnutiUkonu(kBezPrava, false);
        db::Query d(t.rok, QStringLiteral("delete from HS17 where ID = :ID"));
        d.ParamByName(QStringLiteral("ID")).setInteger(id);
        d.ExecQuery();
    };
    return provadec.Proved(u, QStringLiteral("HS17"), QString::number(id));
}

// Updates an existing row and never inserts one. The description in `popis` is not written, so a
// change of it in `r` is ignored.
TVysledekUkonu TSluzbaKataloguSestav::UlozRadek(const TRadekKatalogu& r) const
{
    db::Transaction tr(sys_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormHS7.btnUlozitClick");
    u.zprava = QStringLiteral("Změny katalogu sestav nelze uložit !");
    u.prace = [this, r](TTransakceKnihy& t) {
        if (!spravce_) throw TOdmitnutiUkonu(kBezPrava, false);
        const QString nazev = r.nazev.trimmed(), varianta = r.varianta.trimmed();
        if (nazev.isEmpty()) throw TOdmitnutiUkonu(QStringLiteral("Není zadán název sestavy !"), false);
        if (nazev.size() > 40 || varianta.size() > 20 || r.mail.size() > 250)
            throw TOdmitnutiUkonu(QStringLiteral("Název sestavy, varianta nebo mail je příliš dlouhý !"), false);
        // Counts other rows with the same name and variant. Leaving out the row's own ID lets it
        // be saved again under an unchanged name.
        db::Query k(t.rok, QStringLiteral("select count(*) from HS07 where NAZEVSESTAVY = :N and coalesce(VARIANTA,'') = :V and ID <> :ID"));
        k.ParamByName(QStringLiteral("N")).setString(nazev);
        k.ParamByName(QStringLiteral("V")).setString(varianta);
        k.ParamByName(QStringLiteral("ID")).setInteger(r.id);
        k.ExecQuery();
        if (k.field(0).AsInteger() > 0)
            throw TOdmitnutiUkonu(QStringLiteral("Sestava ") + NavrhSouboru(nazev, varianta) + QStringLiteral(" už v katalogu je !"), false);
        // The counting query is finished before the update starts in the same transaction.
        k.Close();
        db::Query q(t.rok, QStringLiteral("update HS07 set NAZEVSESTAVY = :N, VARIANTA = :V, TISKARNA = :TISKARNA, POCET = :POCET,"
                                          " MAIL = :MAIL, PREDLOHA = :PREDLOHA where ID = :ID"));
        q.ParamByName(QStringLiteral("N")).setString(nazev);
        // An empty variant is stored here as an empty string, not as NULL; the duplicate check
        // treats both alike through coalesce.
        q.ParamByName(QStringLiteral("V")).setString(varianta);
        q.ParamByName(QStringLiteral("TISKARNA")).setInteger(r.tiskarna);
        q.ParamByName(QStringLiteral("POCET")).setInteger(r.pocet);
        nastavText(q, "MAIL", r.mail);
        nastavText(q, "PREDLOHA", r.predloha);
        q.ParamByName(QStringLiteral("ID")).setInteger(r.id);
        q.ExecQuery();
        // Zero rows means the ID is gone, for instance deleted by someone else since the list was
        // read. Without this test the lost edit would look saved.
        if (q.RowsAffected() != 1) throw TOdmitnutiUkonu(QStringLiteral("Sestava již v katalogu není !"), false);
    };
    return provadec.Proved(u, QStringLiteral("HS07"), r.nazev);
}

// Reads the file and the current row, swaps in the new template and saves the row through
// UlozRadek. Its refusals, such as a name that is too long, can therefore stop a template too.
TVysledekUkonu TSluzbaKataloguSestav::NactiPredlohu(int id, const QString& soubor) const
{
    QStringList radky;
    const bool predloha = NactiSouborPredlohy(soubor, radky, false);
    TRadekKatalogu r = radek(id);
    TVysledekUkonu odmitnuto;
    odmitnuto.stav = TVysledekUkonu::Stav::Odmitnuto;
    // Tested ahead of the file, so a user without the right gets that message whatever the file is
    // like.
    if (!spravce_) {
        odmitnuto.zprava = kBezPrava;
        return odmitnuto;
    }
    if (!predloha || r.id == 0) {
        odmitnuto.zprava = !QFileInfo(soubor).isFile() ? QStringLiteral("Soubor ") + soubor + QStringLiteral(" neexistuje !")
                                                       : QStringLiteral("Soubor ") + soubor + QStringLiteral(" není tisková předloha !");
        return odmitnuto;
    }
    // The lines are kept as one text with CR LF between them and none after the last.
    r.predloha = radky.join(QStringLiteral("\r\n"));
    return UlozRadek(r);
}

bool TSluzbaKataloguSestav::UlozPredlohu(int id, const QString& soubor, QString& zprava) const
{
    const TRadekKatalogu r = radek(id);
    QSaveFile f(soubor);
    // The conditions run left to right and stop at the first failure, so the file is not opened
    // for a missing row. QSaveFile writes aside and replaces the target only in commit; any
    // earlier exit leaves an existing file as it was.
    if (r.id == 0 || !f.open(QIODevice::WriteOnly) || f.write(r.predloha.toUtf8()) < 0 || !f.commit()) {
        zprava = QStringLiteral("Předlohu nelze uložit do souboru ") + soubor + QStringLiteral(" !");
        return false;
    }
    return true;
}

// Runs outside the piece-of-work runner, so the right is tested here directly. On success `zprava`
// is left untouched.
bool TSluzbaKataloguSestav::DoplnSestavy(QString& zprava) const
{
    if (!spravce_) {
        zprava = kBezPrava;
        return false;
    }
    ::NactiSestavy();
    return true;
}
