/*
 * Builds the piece of work that attaches one file to a set of records, and words the message for
 * its success. Nothing happens when it is built: the steps sit in a lambda that runs later with
 * the transaction it is handed. There the input is checked first, then the H017 row is inserted,
 * the file is copied under the number that row got, and the link rows are written last. The number
 * and the path of the copy reach the caller through the shared result.
 */
#include "stock/sluzby/dokumenty.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace stock {

namespace {

// Table and column names cannot be bound as parameters and are joined into the SQL text, so only a
// letter followed by up to 30 letters, digits or underscores passes: "S035" does, "S035 X" does
// not.
bool prosteJmeno(const QString& n)
{
    static const QRegularExpression jmeno(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,30}$"));
    return jmeno.match(n).hasMatch();
}

bool maSloupec(db::Transaction& tr, const QString& tabulka, const QString& sloupec)
{
    db::Query q(tr, QStringLiteral("select count(*) from RDB$RELATION_FIELDS"
                                   " where RDB$RELATION_NAME = :T and RDB$FIELD_NAME = :S"));
    // Firebird stores unquoted names in capitals, so the catalogue is asked in capitals.
    q.ParamByName(QStringLiteral("T")).setString(tabulka.toUpper());
    q.ParamByName(QStringLiteral("S")).setString(sloupec.toUpper());
    q.ExecQuery();
    return q.field(0).AsInteger() > 0;
}

} // namespace

TUkonKnihy UkonPripojeniDokumentu(const PripojeniDokumentu& p, std::shared_ptr<VysledekPripojeni> v)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.PripojDokument1");
    u.klice = p.klice.join(QLatin1Char(','));
    u.zmena = QStringLiteral("Připojení dokumentu");
    u.zprava = QStringLiteral("Dokument se nepodařilo připojit !");
    // Both are captured by value: the work may run after the caller's arguments are gone.
    u.prace = [p, v](TTransakceKnihy& t) {
        if (!prosteJmeno(p.tabulka) || !prosteJmeno(p.sloupec) || (!p.historie.isEmpty() && !prosteJmeno(p.historie)))
            throw TOdmitnutiUkonu(QStringLiteral("Dokument nelze připojit k tabulce ") + p.tabulka + QStringLiteral(" !"), false);
        const QFileInfo f(p.soubor);
        if (!f.isFile() || !f.isReadable())
            throw TOdmitnutiUkonu(QStringLiteral("Soubor ") + p.soubor + QStringLiteral(" nenalezen !"), false);
        if (p.slozka.trimmed().isEmpty() || !QDir(p.slozka).exists())
            throw TOdmitnutiUkonu(QStringLiteral("Není nastavena složka pro ukládání dokumentů !"), false);
        db::Query h(t.rok, QStringLiteral("insert into H017 (NazevDok,PopisDok,CestaDok,DatZapis,Poznamka,CU)"
                                          "  values (:NazevDok,:PopisDok,:CestaDok,current_timestamp,:Poznamka,:CU)"
                                          "  returning ID"));
        h.ParamByName(QStringLiteral("NazevDok")).setString(f.fileName().left(100));
        h.ParamByName(QStringLiteral("PopisDok")).setString(p.popis.left(100));
        h.ParamByName(QStringLiteral("CestaDok")).setString(f.absoluteFilePath().left(300));
        h.ParamByName(QStringLiteral("Poznamka")).setString(QString());
        h.ParamByName(QStringLiteral("CU")).setInteger(p.cu);
        h.ExecQuery();
        // The number has to be known before the copy is made, as it forms the file name.
        v->id = h.field(0).AsInt64();
        // Only the last extension is kept: document 57 from "smlouva.pdf" becomes "dok_57.pdf",
        // and a file without one becomes "dok_57".
        const QString pripona = f.suffix().isEmpty() ? QString() : QLatin1Char('.') + f.suffix();
        v->kopie = QDir(p.slozka).filePath(QStringLiteral("dok_") + QString::number(v->id) + pripona);
        // QFile::copy refuses to overwrite, so a file already bearing this name has to go first.
        QFile::remove(v->kopie);
        if (!QFile::copy(f.absoluteFilePath(), v->kopie))
            throw std::runtime_error(("the document could not be copied to " + v->kopie).toStdString());
        // Not every link table has a KOD column; the statement is chosen once and serves all the
        // keys.
        const bool sKodem = maSloupec(t.rok, p.tabulka, QStringLiteral("KOD"));
        db::Query l(t.rok, sKodem ? QStringLiteral("insert into ") + p.tabulka + QStringLiteral(" (") + p.sloupec +
                                       QStringLiteral(",DokID,Kod,DatZapis,CU) values (:Klic,:DokID,:Kod,current_timestamp,:CU)")
                                 : QStringLiteral("insert into ") + p.tabulka + QStringLiteral(" (") + p.sloupec +
                                       QStringLiteral(",DokID,DatZapis,CU) values (:Klic,:DokID,current_timestamp,:CU)"));
        for (const QString& k : p.klice) {
            l.ParamByName(QStringLiteral("Klic")).setString(k.trimmed());
            l.ParamByName(QStringLiteral("DokID")).setInt64(v->id);
            if (sKodem) l.ParamByName(QStringLiteral("Kod")).setString(p.kod.left(40));
            l.ParamByName(QStringLiteral("CU")).setInteger(p.cu);
            l.ExecQuery();
            // The history row names the record by the same key column as the link table.
            if (!p.historie.isEmpty()) {
                db::Query hi(t.rok, QStringLiteral("insert into ") + p.historie + QStringLiteral(" (") + p.sloupec +
                                        QStringLiteral(",Text,CU) values (:Klic,:Text,:CU)"));
                hi.ParamByName(QStringLiteral("Klic")).setString(k.trimmed());
                hi.ParamByName(QStringLiteral("Text")).setString(QString());
                hi.ParamByName(QStringLiteral("CU")).setInteger(p.cu);
                hi.ExecQuery();
            }
        }
    };
    return u;
}

QString ZpravaPripojeni(const QString& soubor, const QString& co, int pocet, bool vymazan)
{
    return QStringLiteral("Dokument \"") + QFileInfo(soubor).fileName() + QStringLiteral("\"\rbyl připojen k označeným ") + co +
           QStringLiteral(" (") + QString::number(pocet) + QLatin1Char(')') +
           (vymazan ? QStringLiteral("\ra následně vymazán v původní složce.") : QString());
}

} // namespace stock
