/*
 * Keeps a book's key texts in the database table ZNACKY, builds the SQL condition that finds rows
 * by them, and moves them to and from text files. ZapisZnacky splits a key at "++" into KLIC1 to
 * KLIC3, and PodminkaZnacek turns the book's columns into the same text form, so the two must keep
 * writing values alike. The functions that change the database each open one transaction under a
 * guard and commit as their last step. Reading a file gives its lines unchecked; PlatneKlice and
 * SeradZnacky are separate steps for the caller.
 */
#include "books/znacky.h"
#include <QDate>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <memory>
#include "books/sloupce.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/journal/denik.h"

// The old keys are deleted and the new ones inserted in one transaction, so the commit at the end
// makes both visible together. An empty `klice` leaves just the delete. With 120 keys the loop
// runs three times: two blocks of 50 and one of 20.
void ZapisZnacky(db::Database& data, const QString& tabulka, char druh, const QStringList& klice)
{
    db::Transaction t(data);
    db::TransactionGuard g(t);
    db::Query smaz(t, QStringLiteral("delete from ZNACKY where TABULKA = :TABULKA and DRUH = :DRUH"));
    smaz.ParamByName(QStringLiteral("TABULKA")).setString(tabulka);
    smaz.ParamByName(QStringLiteral("DRUH")).setString(QString(QLatin1Char(druh)));
    smaz.ExecQuery();
    // The keys go in blocks of rows per statement: a statement's round trip
    // costs more than the row it writes.
    constexpr int blok = 50;
    // Builds the statement for `radku` rows. T and D are shared by all rows, and row 0 adds K0 for
    // the whole key and K0_1 to K0_3 for its parts, so a block of 50 has 2 + 50 * 4 = 202
    // parameters.
    auto prikaz = [](int radku) {
        QString hlava, telo;
        for (int i = 0; i < radku; ++i) {
            hlava += QStringLiteral(", K%1 varchar(255) character set WIN1250 = :K%1").arg(i);
            for (int j = 1; j <= 3; ++j)
                hlava += QStringLiteral(", K%1_%2 varchar(100) character set WIN1250 = :K%1_%2").arg(i).arg(j);
            telo += QStringLiteral("  insert into ZNACKY (TABULKA, DRUH, KLIC, KLIC1, KLIC2, KLIC3)"
                                   " values (:T, :D, :K%1, :K%1_1, :K%1_2, :K%1_3);\n").arg(i);
        }
        return QStringLiteral("execute block (T varchar(10) character set WIN1250 = :T, D char(1) = :D") + hlava +
               QStringLiteral(")\nas\nbegin\n") + telo + QStringLiteral("end");
    };
    // Declared outside the loop so that all full blocks run through one query. Only the last block
    // can be shorter, and it gets a query of its own length.
    std::unique_ptr<db::Query> plny;
    for (int od = 0; od < klice.size(); od += blok) {
        const int radku = std::min<int>(blok, int(klice.size()) - od);
        std::unique_ptr<db::Query> zbytek;
        db::Query* q = nullptr;
        if (radku == blok) {
            if (!plny) plny = std::make_unique<db::Query>(t, prikaz(blok));
            q = plny.get();
        } else {
            zbytek = std::make_unique<db::Query>(t, prikaz(radku));
            q = zbytek.get();
        }
        q->ParamByName(QStringLiteral("T")).setString(tabulka);
        q->ParamByName(QStringLiteral("D")).setString(QString(QLatin1Char(druh)));
        for (int i = 0; i < radku; ++i) {
            const QString& k = klice[od + i];
            // "12++AB" gives KLIC1 "12", KLIC2 "AB" and a null KLIC3. Parts after the third remain
            // only in the whole key. The texts are cut to the lengths declared in the statement,
            // 255 and 100.
            const QStringList casti = k.split(QStringLiteral("++"));
            q->ParamByName(QStringLiteral("K%1").arg(i)).setString(k.left(255));
            for (int j = 0; j < 3; ++j) {
                db::Param& p = q->ParamByName(QStringLiteral("K%1_%2").arg(i).arg(j + 1));
                if (j < casti.size()) p.setString(casti[j].left(100));
                else p.setNull();
            }
        }
        q->ExecQuery();
    }
    g.commit();
}

// DRUH is not in the condition, so marked and found rows go together.
void SmazZnacky(db::Database& data, const QString& tabulka)
{
    db::Transaction t(data);
    db::TransactionGuard g(t);
    db::Query q(t, QStringLiteral("delete from ZNACKY where TABULKA = :TABULKA"));
    q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka);
    q.ExecQuery();
    g.commit();
}

void ZapisDenikKnihy(db::Database& data, const QString& tabulka, const QList<RadekDenikuKnihy>& radky,
                     bool smazZnacky)
{
    // With nothing to write, no transaction is opened at all.
    if (radky.isEmpty() && !smazZnacky) return;
    db::Transaction t(data);
    db::TransactionGuard g(t);
    if (!radky.isEmpty()) {
        db::Query q(t, QString::fromUtf8(SqlZapisDeniku));
        for (const RadekDenikuKnihy& r : radky) {
            NaplnRadekDeniku(q, tabulka, r.klice, r.zmena, QString(), QString());
            q.ExecQuery();
        }
    }
    if (smazZnacky) {
        db::Query q(t, QStringLiteral("delete from ZNACKY where TABULKA = :TABULKA"));
        q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka);
        q.ExecQuery();
    }
    g.commit();
}

QString PodminkaZnacek(const QString& tabulka, char druh, const QStringList& sloupce, const QList<MemFieldType>& typy)
{
    // The names are pasted into the SQL text, not passed as parameters, so they are checked first.
    // ZNACKY has three part columns, which limits the number of key columns.
    if (!JeIdentifikator(tabulka) || sloupce.isEmpty() || sloupce.size() > 3) return {};
    QString s = QStringLiteral("exists (select 1 from ZNACKY ZN where ZN.TABULKA = '%1' and ZN.DRUH = '%2'")
                    .arg(tabulka, QString(QLatin1Char(druh)));
    for (int i = 0; i < sloupce.size(); ++i) {
        // The column may carry the alias of the list's table ("A.CISLO").
        const QString c = sloupce[i].trimmed();
        const QStringList casti = c.split(QLatin1Char('.'));
        if (casti.size() > 2) return {};
        for (const QString& x : casti)
            if (!JeIdentifikator(x)) return {};
        QString v = c;
        // A column without an entry in `typy` is taken as text.
        switch (typy.value(i, MemFieldType::String)) {
        case MemFieldType::SmallInt: case MemFieldType::Integer: case MemFieldType::LargeInt:
            // Twenty characters hold the longest 64-bit number, -9223372036854775808.
            v = QStringLiteral("cast(%1 as varchar(20))").arg(c);
            break;
        case MemFieldType::Date:
            // The day and month come without leading zeros: 5 March 2024 gives "5.3.2024", the
            // d.M.yyyy form PlatneKlice reads.
            v = QStringLiteral("(extract(day from %1) || '.' || extract(month from %1) || '.' || extract(year from %1))").arg(c);
            break;
        default: break;
        }
        s += QStringLiteral(" and ZN.KLIC%1 = %2").arg(i + 1).arg(v);
    }
    return s + QLatin1Char(')');
}

// For an integer and a date column "12++5.3.2024" is kept, while "12" (one part) and "x++5.3.2024"
// (no number) are dropped. The order and any repeated keys stay.
QStringList PlatneKlice(const QStringList& klice, const QList<MemFieldType>& typy)
{
    QStringList r;
    for (const QString& k : klice) {
        const QStringList casti = k.split(QStringLiteral("++"));
        if (casti.size() != typy.size()) continue;
        bool ok = true;
        for (int i = 0; i < casti.size() && ok; ++i) {
            switch (typy[i]) {
            case MemFieldType::SmallInt: case MemFieldType::Integer: case MemFieldType::LargeInt:
                // Only the success flag matters here; an empty part fails as well.
                casti[i].toLongLong(&ok);
                break;
            case MemFieldType::Currency: case MemFieldType::Float:
                casti[i].toDouble(&ok);
                break;
            case MemFieldType::Date:
                ok = QDate::fromString(casti[i], QStringLiteral("d.M.yyyy")).isValid();
                break;
            // The limit of 100 matches the cut in ZapisZnacky: a longer part would be stored
            // shortened and no longer equal its column.
            default:
                // A text the key columns (Windows-1250) cannot hold is no key of theirs.
                ok = casti[i].size() <= 100 &&
                     codepage::decode(codepage::encode(casti[i], codepage::CP1250), codepage::CP1250) == casti[i];
                break;
            }
        }
        if (ok) r << k;
    }
    return r;
}

bool UlozSouborZnacek(const QString& soubor, const QStringList& klice, QString* chyba)
{
    QSaveFile f(soubor);
    if (!f.open(QIODevice::WriteOnly)) {
        if (chyba) *chyba = f.errorString();
        return false;
    }
    QByteArray b;
    for (const QString& k : klice) {
        b += codepage::encode(k, codepage::CP1250);
        b += "\r\n";
    }
    // commit() puts the new file in place of the old, and it is reached only when every byte was
    // written. Otherwise QSaveFile drops its temporary file and an existing file stays as it was.
    if (f.write(b) != b.size() || !f.commit()) {
        if (chyba) *chyba = f.errorString();
        return false;
    }
    return true;
}

bool NactiSouborZnacek(const QString& soubor, QStringList& klice, QString* chyba)
{
    klice.clear();
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        if (chyba) *chyba = f.errorString();
        return false;
    }
    QByteArray b = f.readAll();
    // readAll() returns what it got even after a failure, so the error has to be asked for
    // separately.
    if (f.error() != QFileDevice::NoError) {
        if (chyba) *chyba = f.errorString();
        return false;
    }
    QString text;
    const bool bom = b.startsWith("\xEF\xBB\xBF");
    if (bom) b.remove(0, 3);
    // Text with bytes above 127 that decodes as UTF-8 without a fault is UTF-8;
    // Windows-1250 text with Czech letters practically never does.
    bool utf8 = bom;
    // Plain ASCII reads the same either way and skips the test. In Windows-1250 "é" is the byte
    // E9, which UTF-8 takes as the start of a three-byte character, so a plain letter after it is
    // a fault.
    if (!utf8 && std::any_of(b.begin(), b.end(), [](char c) { return uchar(c) > 127; })) {
        auto dekoder = QStringDecoder(QStringDecoder::Utf8);
        const QString t = dekoder(b);
        if (!dekoder.hasError()) {
            utf8 = true;
            text = t;
        }
    }
    if (bom) text = QString::fromUtf8(b);
    else if (!utf8) text = codepage::decode(b, codepage::CP1250);
    for (QString radek : text.split(QLatin1Char('\n'))) {
        radek = radek.trimmed();   // also the CR of a CR LF line
        if (!radek.isEmpty()) klice << radek;
    }
    return true;
}

void SeradZnacky(QStringList& klice)
{
    // Sorting must come first and compare the same way, since std::unique drops only neighbours.
    // Of "ab" and "AB" one stays, and which one is not determined.
    std::sort(klice.begin(), klice.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    klice.erase(std::unique(klice.begin(), klice.end(),
                            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }),
                klice.end());
}
