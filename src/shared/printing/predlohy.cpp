// Report templates in the report catalogue and the template files.
#include "shared/printing/predlohy.h"
#include "shared/journal/denik.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QThread>
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/dialogs/statusbar.h"
#include "shared/printing/tisk.h"
#include "platform/programtime.h"

namespace {

// A template file beyond this size is no template of ours.
constexpr qint64 MaxVelikostPredlohy = 16 * 1024 * 1024;

// The base report never matches a variant row.
QString podminkaVarianty(const QString& varianta)
{
    return varianta.isEmpty() ? QStringLiteral("   and (coalesce(Varianta,'') = '')")
                              : QStringLiteral("   and (Varianta = :Varianta)");
}

void nastavVariantu(db::Query& q, const QString& varianta)
{
    if (!varianta.isEmpty()) q.ParamByName(QStringLiteral("VARIANTA")).setString(varianta);
}

QString textPredlohy(const QStringList& radky)
{
    return radky.join(QStringLiteral("\r\n"));
}

QStringList radkyPredlohy(const QString& text)
{
    if (text.isEmpty()) return {};
    QStringList r = text.split(QLatin1Char('\n'));
    for (QString& s : r)
        if (s.endsWith(QLatin1Char('\r'))) s.chop(1);
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}

db::Database& systemova()
{
    if (!DataModule1 || !DataModule1->pFIBDBSys.connected())
        throw db::DbError(QStringLiteral("Databáze není připojena"), -902);
    return DataModule1->pFIBDBSys;
}

} // namespace

QString SlozkaPredloh()
{
    return (FormH02 ? FormH02->programDir : QString()) + QStringLiteral("tisksest/");
}

QString SouborPredlohy(const QString& jmeno)
{
    // A name that would reach outside the template folder names no file of it.
    if (jmeno.isEmpty() || jmeno.contains(QLatin1Char('/')) || jmeno.contains(QLatin1Char('\\'))
        || jmeno.contains(QLatin1String("..")))
        return {};
    const QString soubor = jmeno + QStringLiteral(".pts");
    const QString cesta = SlozkaPredloh() + soubor;
    if (QFileInfo(cesta).isFile()) return cesta;
    // Names in the catalogue are written in capitals, files are not always so.
    const QDir slozka(SlozkaPredloh());
    for (const QString& f : slozka.entryList(QDir::Files))
        if (f.compare(soubor, Qt::CaseInsensitive) == 0) return slozka.filePath(f);
    return cesta;
}

bool NactiSouborPredlohy(const QString& cesta, QStringList& radky, bool hlasit)
{
    radky.clear();
    if (cesta.isEmpty() || !QFileInfo(cesta).isFile()) return false;
    QFile f(cesta);
    auto chyba = [&](const QString& proc) {
        if (hlasit) ui::ShowMessage(QStringLiteral("Soubor ") + cesta + QStringLiteral(" není tisková předloha !\r") + proc);
        ZapisLog(QStringLiteral("Soubor ") + cesta + QStringLiteral(" není tisková předloha: ") + proc);
        return false;
    };
    if (f.size() > MaxVelikostPredlohy) return chyba(QStringLiteral("Soubor je příliš velký."));
    if (!f.open(QIODevice::ReadOnly)) return chyba(f.errorString());
    const QByteArray data = f.readAll();
    if (data.contains('\0')) return chyba(QStringLiteral("Soubor není textový."));
    // Files written by the designer are in CP1250; UTF-8 files are taken as they are.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(data);
    if (utf8.hasError()) text = codepage::decode(data, "CP1250");
    QStringList r = radkyPredlohy(text);
    // A template begins with its setting lines ("I0", "I1" ...).
    qsizetype prvni = 0;
    while (prvni < r.size() && r[prvni].trimmed().isEmpty()) ++prvni;
    if (prvni >= r.size() || !r[prvni].startsWith(QLatin1Char('I')))
        return chyba(QStringLiteral("Chybí úvodní řádek nastavení sestavy."));
    radky = r;
    return true;
}

namespace {

// The template as the catalogue (HS07) holds it; its read transaction ends here.
bool predlohaZKatalogu(SestavaPredlohy& sestava, const QString& nazev, const QString& varianta)
{
    db::Transaction t(systemova(), db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select * from HS07\n where NAZEVSESTAVY = :NAZEV\n") + podminkaVarianty(varianta));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    nastavVariantu(q, varianta);
    q.ExecQuery();
    if (q.Eof()) return false;
    sestava.nastavPredlohu(radkyPredlohy(q.FieldByName(QStringLiteral("PREDLOHA")).AsString()));
    // A copy count set before (by the print dialog) stays.
    if (sestava.pocetKopii() == 0) sestava.nastavPocetKopii(q.FieldByName(QStringLiteral("POCET")).AsInteger());
    // A row without a description of its own leaves the template's title as
    // the report's name (the preview names its PDF after it).
    const QString popis = q.FieldByName(QStringLiteral("POPISSESTAVY")).AsString();
    if (!popis.trimmed().isEmpty()) sestava.nastavPopis(popis);
    sestava.nastavJmenoSestavy(nazev);
    return true;
}

} // namespace

bool NactiPredlohu(SestavaPredlohy& sestava)
{
    QString nazev, varianta;
    RozdelNazevSestavy(sestava.idSestavy(), nazev, varianta);
    if (predlohaZKatalogu(sestava, nazev, varianta)) return true;
    QStringList radky;
    if (NactiSouborPredlohy(SouborPredlohy(nazev), radky)) {
        sestava.nastavPredlohu(radky);
        // A file the component refused is not stored as if it were a template.
        if (!sestava.predloha().isEmpty()) UlozPredlohu(sestava);
    } else {
        sestava.nastavPredlohu({});
    }
    return false;
}

namespace {

// Stores the template in one transaction: the row of the report and variant
// is changed, or made when there is none. The base report's variant is
// stored as '' so that the catalogue's key covers it.
void zapisPredlohu(const QString& nazev, const QString& varianta, const QString& predloha)
{
    db::Transaction t(systemova());
    db::TransactionGuard zapis(t);
    db::Query q(t, QStringLiteral("update or insert into HS07 (NAZEVSESTAVY,VARIANTA,PREDLOHA,DATUMZMENY)\n"
                                  "  values (:NAZEV,:VARIANTA,:PREDLOHA,:DATUMZMENY)\n"
                                  "  matching (NAZEVSESTAVY,VARIANTA)"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    q.ParamByName(QStringLiteral("VARIANTA")).setString(varianta);
    q.ParamByName(QStringLiteral("PREDLOHA")).setString(predloha);
    q.ParamByName(QStringLiteral("DATUMZMENY")).setDateTime(programtime::now());
    q.ExecQuery();
    zapis.commit();
}

// Another program storing the same new report at this moment: its row is not
// yet committed (a lock conflict) or was committed after this one looked (the
// key refuses a second row).
bool zapisJinehoProgramu(const db::DbError& e)
{
    return e.isLockConflict() || e.hasCode(335544665L) || e.hasCode(335544349L);
}

} // namespace

bool UlozPredlohu(SestavaPredlohy& sestava)
{
    QString nazev, varianta;
    RozdelNazevSestavy(sestava.idSestavy(), nazev, varianta);
    const QString predloha = textPredlohy(sestava.predloha());
    try {
        // The other program's row is waited for a short while and then
        // changed: the catalogue keeps one row, holding the template stored last.
        for (int pokus = 1;; ++pokus) {
            try {
                zapisPredlohu(nazev, varianta, predloha);
                break;
            } catch (const db::DbError& e) {
                if (pokus >= 20 || !zapisJinehoProgramu(e)) throw;
                QThread::msleep(100);
            }
        }
    } catch (const std::exception& e) {
        const QString popis = QStringLiteral("Nelze uložit předlohu ") + nazev;
        const QString text = QString::fromUtf8(e.what());
        HlasChybu(QStringLiteral("HS07"), nazev, QStringLiteral("H02.UlozPredlohu"), popis, text);
        // the caller keeps its template as unsaved: it was not stored
        return false;
    }
    return true;
}

QString SouborSestavy(const QString& nazev, const QString& varianta)
{
    QString jmeno = nazev.trimmed();
    if (!varianta.trimmed().isEmpty()) jmeno += QLatin1Char('_') + varianta.trimmed();
    return SouborPredlohy(jmeno);
}

bool NactiSestavu(int id)
{
    db::Transaction t(systemova());
    db::TransactionGuard zapis(t);
    db::Query q(t, QStringLiteral("select NAZEVSESTAVY, VARIANTA from HS07 where ID = :ID"));
    q.ParamByName(QStringLiteral("ID")).setInteger(id);
    q.ExecQuery();
    if (q.Eof()) return false;
    const QString soubor = SouborSestavy(q.field(0).AsString(), q.field(1).AsString());
    q.Close();
    QStringList predloha;
    if (!NactiSouborPredlohy(soubor, predloha)) return false;
    q.setSql(QStringLiteral("update HS07 set PREDLOHA = :PREDLOHA, DATUMZMENY = :DATUMZMENY where ID = :ID"));
    q.ParamByName(QStringLiteral("PREDLOHA")).setString(textPredlohy(predloha));
    q.ParamByName(QStringLiteral("DATUMZMENY")).setDateTime(programtime::now());
    q.ParamByName(QStringLiteral("ID")).setInteger(id);
    q.ExecQuery();
    zapis.commit();
    return true;
}

void NactiSestavy()
{
    UkazPrubeh(QStringLiteral("Aktualizace katalogu tiskových sestav"));
    try {
        db::Transaction t(systemova());
        db::TransactionGuard zapis(t);
        db::Query q(t, QStringLiteral("select ID, NAZEVSESTAVY, VARIANTA from HS07\n where Predloha is null"));
        q.ExecQuery();
        struct Radek { int id; QString soubor; };
        std::vector<Radek> radky;
        for (; !q.Eof(); q.Next()) {
            radky.push_back({q.FieldByName(QStringLiteral("ID")).AsInteger(),
                             SouborSestavy(q.FieldByName(QStringLiteral("NAZEVSESTAVY")).AsString(),
                                           q.FieldByName(QStringLiteral("VARIANTA")).AsString())});
        }
        q.Close();
        db::Query u(t, QStringLiteral("update HS07 set PREDLOHA = :PREDLOHA, DATUMZMENY = :DATUMZMENY where ID = :ID"));
        for (const Radek& r : radky) {
            QStringList predloha;
            if (!NactiSouborPredlohy(r.soubor, predloha, false)) continue;
            u.ParamByName(QStringLiteral("PREDLOHA")).setString(textPredlohy(predloha));
            u.ParamByName(QStringLiteral("DATUMZMENY")).setDateTime(programtime::now());
            u.ParamByName(QStringLiteral("ID")).setInteger(r.id);
            u.ExecQuery();
        }
        zapis.commit();
    } catch (const std::exception& e) {
        const QString popis = QStringLiteral("Chyba při aktualizaci katalogu tiskových sestav");
        const QString text = QString::fromUtf8(e.what());
        HlasChybu(QStringLiteral("HS07"), QString(), QStringLiteral("TFormH02.NactiSestavy"), popis, text);
    }
}
