/*
 * Works on the attendance program's database through a named Qt SQL connection that must already
 * be open, since nothing here opens one. Tables travel from the catalogue into a MemTable, from
 * there to a .dat file of the work folder, and back from that file without a connection; their
 * field list can be written out as text. Separately, an employee is read from the payroll's M020
 * into an Osoba and inserted into the attendance table osoby. The functions that can fail on a
 * table, file or insert return false and leave a message in their last argument.
 */
#include "payroll/dochazkasystem.h"
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <algorithm>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/safefile.h"
#include "platform/settings.h"
#include "shared/text/texts.h"

namespace DochazkaSystem {

namespace {

QString Tx(const char* t) { return QString::fromUtf8(t); }

const QString kSkupina = QStringLiteral("\\Software\\Korvantis\\Dochazka");

// Chooses the memory field type from the Qt type the driver reports. Types not listed are treated
// as text: a reported length of 1 to 4000 gives String, and an unknown or larger length gives
// Memo. The length is taken as reported, so for Firebird the limit counts bytes: 4000 bytes, or
// 1000 characters, is still a String, while 4004 bytes becomes a Memo.
MemFieldType typPole(const QSqlField& f)
{
    switch (f.metaType().id()) {
    case QMetaType::Short: case QMetaType::UShort: return MemFieldType::SmallInt;
    case QMetaType::Int: case QMetaType::UInt: return MemFieldType::Integer;
    case QMetaType::LongLong: case QMetaType::ULongLong: return MemFieldType::LargeInt;
    case QMetaType::Double: case QMetaType::Float: return MemFieldType::Float;
    case QMetaType::Bool: return MemFieldType::Boolean;
    case QMetaType::QDate: return MemFieldType::Date;
    case QMetaType::QTime: return MemFieldType::Time;
    case QMetaType::QDateTime: return MemFieldType::DateTime;
    case QMetaType::QByteArray: return MemFieldType::Blob;
    default: return f.length() > 0 && f.length() <= 4000 ? MemFieldType::String : MemFieldType::Memo;
    }
}

// The type word for the field list. The integer widths share one word, as do date, time and their
// combination. The longest word has nine letters, so it fits the ten-character column of
// DefinicePoli.
const char* slovoTypu(MemFieldType t)
{
    switch (t) {
    case MemFieldType::String: return "String";
    case MemFieldType::SmallInt: case MemFieldType::Integer: case MemFieldType::LargeInt: return "Integer";
    case MemFieldType::Boolean: return "Boolean";
    case MemFieldType::Currency: return "Currency";
    case MemFieldType::Date: case MemFieldType::Time: case MemFieldType::DateTime: return "DateTime";
    case MemFieldType::Memo: return "Memo";
    default: return "Undefined";
    }
}

// The catalogue's own spelling of a table asked for, empty when it holds none such.
QString tabulkaKatalogu(const QString& spojeni, const QString& tabulka)
{
    for (const QString& t : Tabulky(spojeni))
        if (t.compare(tabulka.trimmed(), Qt::CaseInsensitive) == 0) return t;
    return {};
}

// A setting stored as blank counts as not set: the value is trimmed and, when nothing remains, the
// default is returned, so callers do not search the attendance database for an empty name.
QString nastaveni(const char* jmeno, const QString& vychozi)
{
    const QString v = settings::read(kSkupina, QLatin1String(jmeno), vychozi).toString().trimmed();
    return v.isEmpty() ? vychozi : v;
}

}   // namespace

void Odpoj(const QString& spojeni)
{
    if (!QSqlDatabase::contains(spojeni)) return;
    // The handle is a temporary that ends with this statement. Qt wants no QSqlDatabase object of
    // the connection alive when it is removed, so keeping it in a local variable would break the
    // next line. The false argument stops the lookup from opening a closed connection.
    QSqlDatabase::database(spojeni, false).close();
    QSqlDatabase::removeDatabase(spojeni);
}

QStringList NazvyVoleb()
{
    return {QStringLiteral("Osoby"), QStringLiteral("Karty"), QStringLiteral("Pichy_dochazka"), QStringLiteral("Strediska"),
            QStringLiteral("Edit skupiny"), QStringLiteral("Pichy"), Tx("Ostatní")};
}

// The index follows the order of NazvyVoleb, so both lists must change together. Choices 0 to 5
// have a table; 6, the last name there, and any number outside the range give an empty string.
QString TabulkaVolby(int volba)
{
    static const char* const t[] = {"osoby", "karty", "pichy_dochazka", "strediska", "edit_skupiny", "pichy"};
    return volba >= 0 && volba < 6 ? QLatin1String(t[volba]) : QString();
}

QStringList Tabulky(const QString& spojeni)
{
    if (!QSqlDatabase::contains(spojeni)) return {};
    // Looked up without opening: a closed connection yields an empty list here instead of an
    // attempt to connect.
    QSqlDatabase db = QSqlDatabase::database(spojeni, false);
    if (!db.isOpen()) return {};
    QStringList t = db.tables(QSql::Tables);
    std::sort(t.begin(), t.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return t;
}

// Reads in two stages: connection, name and select are checked first, and only then is radky
// closed and rebuilt. A failure in the first stage therefore leaves the caller's table with its
// former fields and rows.
bool NactiTabulku(const QString& spojeni, const QString& tabulka, MemTable& radky, QString& chyba)
{
    // An empty list alone does not prove a missing connection. An open database without tables
    // passes this test and ends below with the message that the table is not there.
    if (Tabulky(spojeni).isEmpty() && !(QSqlDatabase::contains(spojeni) && QSqlDatabase::database(spojeni, false).isOpen())) {
        chyba = Tx("Není připojeno k SQL docházky !");
        return false;
    }
    // only a table the database itself lists is read: a name is never made into SQL text
    const QString nazev = tabulkaKatalogu(spojeni, tabulka);
    if (nazev.isEmpty()) {
        chyba = Tx("Tabulka ") + tabulka.trimmed() + Tx(" v databázi docházky není !");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(spojeni, false);
    QSqlQuery q(db);
    // The rows are walked once from start to end, so the driver need not keep those already read.
    q.setForwardOnly(true);
    // A quoted identifier may be case-sensitive, which is why the catalogue's spelling goes in and
    // not the caller's: for "osoby" asked and "OSOBY" listed, the select names OSOBY.
    if (!q.exec(QStringLiteral("select * from ") + db.driver()->escapeIdentifier(nazev, QSqlDriver::TableName))) {
        chyba = Tx("Tabulku docházky nelze načíst: ") + q.lastError().text();
        return false;
    }
    const QSqlRecord rec = q.record();
    radky.Close();
    radky.clearFields();
    // Firebird's driver talks UTF8 and gives a text's size in bytes, four to a character
    const int naZnak = db.driverName() == QLatin1String("QIBASE") ? 4 : 1;
    for (int i = 0; i < rec.count(); ++i) {
        const QSqlField f = rec.field(i);
        const MemFieldType typ = typPole(f);
        // Only String fields carry a size. A Firebird text reported as 80 bytes becomes a field of
        // 80 / 4 = 20 characters; with another driver the length is used undivided.
        radky.addField(f.name().toUpper(), typ, typ == MemFieldType::String ? int(f.length()) / naZnak : 0);
    }
    radky.Open();
    while (q.next()) {
        radky.Append();
        // Column i of the query is field i of radky, because the old fields were cleared and the
        // new ones added in the record's order. Skipping a column above would shift the values.
        for (int i = 0; i < rec.count(); ++i) radky.FieldByName(radky.fieldDef(i).name).setValue(q.value(i));
        radky.Post();
    }
    radky.First();
    return true;
}

// Builds the path from a name limited to 1 to 63 ASCII letters, digits and underscores, so the
// name cannot bring a separator or a dot into it. The name is lowered, so "Osoby" and "OSOBY"
// share one file: folder "work" gives "work/osoby.dat". An empty folder gives a relative path.
QString SouborTabulky(const QString& slozka, const QString& tabulka)
{
    static const QRegularExpression jmeno(QStringLiteral("^[A-Za-z0-9_]{1,63}$"));
    const QString t = tabulka.trimmed();
    if (!jmeno.match(t).hasMatch()) return {};
    QString s = slozka;
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/')) && !s.endsWith(QLatin1Char('\\'))) s += QLatin1Char('/');
    return s + t.toLower() + QStringLiteral(".dat");
}

bool UlozTabulku(const MemTable& radky, const QString& soubor, QString& chyba)
{
    // Tested before the file is touched, so a closed table cannot replace rows saved earlier.
    if (!radky.isActive()) {
        chyba = Tx("Tabulka docházky není aktivní !");
        return false;
    }
    QString proc;
    if (safefile::writeReplace(radky.saveData(), soubor, &proc)) return true;
    chyba = Tx("Tabulku docházky nelze uložit do ") + soubor + QStringLiteral(": ") + proc;
    return false;
}

bool NactiUlozenou(const QString& soubor, MemTable& radky, QString& chyba)
{
    if (radky.loadFromFile(soubor)) {
        radky.First();
        return true;
    }
    chyba = Tx("Soubor ") + soubor + Tx(" neobsahuje uloženou tabulku docházky !");
    return false;
}

// Makes lines of 25 + 10 + 5 + 3 = 43 characters. Names longer than 25 are cut to keep the columns
// aligned, numbers are padded on the left, and the precision is written as 0 for each field. A
// size of 20 thus appears as three blanks and 20.
QStringList DefinicePoli(const MemTable& radky)
{
    QStringList out;
    for (int i = 0; i < radky.fieldCount(); ++i) {
        const MemFieldDef& d = radky.fieldDef(i);
        out << d.name.left(25).leftJustified(25) + QString::fromLatin1(slovoTypu(d.type)).leftJustified(10)
                   + QString::number(d.size).rightJustified(5) + QString::number(0).rightJustified(3);
    }
    return out;
}

bool ZapisDefinice(const QStringList& radky, const QString& soubor, QString& chyba)
{
    QString text;
    for (const QString& r : radky) text += r + QStringLiteral("\r\n");
    QString proc;
    if (safefile::writeReplace(text.toUtf8(), soubor, &proc)) return true;
    chyba = Tx("Soubor ") + soubor + Tx(" nelze zapsat: ") + proc;
    return false;
}

// Returns a default Osoba, with cPracov 0, when the number is not found, so the caller must test
// cPracov before passing the result on. Texts are trimmed here because ZapisOsobu binds most of
// them unchanged.
Osoba NactiOsobu(db::Transaction& t, int cPracov)
{
    db::Query q(t, QStringLiteral("select CPracov, Prijmeni, Jmeno, Titul, Telefon, Stred, DatNast\n  from M020\n where CPracov = :CPracov"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ExecQuery();
    Osoba o;
    if (q.Eof()) return o;
    o.cPracov = int(q.FieldByName(QStringLiteral("CPRACOV")).AsInteger());
    o.prijmeni = q.FieldByName(QStringLiteral("PRIJMENI")).AsString().trimmed();
    o.jmeno = q.FieldByName(QStringLiteral("JMENO")).AsString().trimmed();
    o.titul = q.FieldByName(QStringLiteral("TITUL")).AsString().trimmed();
    o.telefon = q.FieldByName(QStringLiteral("TELEFON")).AsString().trimmed();
    o.stred = q.FieldByName(QStringLiteral("STRED")).AsString().trimmed();
    o.datNast = q.FieldByName(QStringLiteral("DATNAST")).AsDate();
    return o;
}

QString FirmaDochazky() { return nastaveni("Firma", QStringLiteral("CSVGUID")); }
QString EditSkupinaDochazky() { return nastaveni("EditSkupina", QStringLiteral("THP")); }

// Looks up the centre and the edit group, checks for a duplicate, then inserts. The insert is the
// only write, so an earlier return leaves the attendance database unchanged. The message is set on
// success too, so a filled zprava does not mean failure; the return value decides.
bool ZapisOsobu(const QString& spojeni, const Osoba& o, QString& zprava)
{
    if (!QSqlDatabase::contains(spojeni) || !QSqlDatabase::database(spojeni, false).isOpen()) {
        zprava = Tx("Nepodařilo se připojit k DB docházky ");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(spojeni, false);
    const QString chybaZapisu = Tx("Zápis pracovníka do databáze docházky se nepovedl !");
    auto nejde = [&](const QSqlQuery& q) {
        zprava = chybaZapisu + QLatin1Char('\n') + q.lastError().text();
        return false;
    };
    // The centre is searched by its description within the configured firm, without leading zeros:
    // a payroll code of 0012 looks for 12. The id found, not the code, goes into the person's row.
    const QString stred = OrizniZleva(QLatin1Char('0'), o.stred.trimmed());
    QSqlQuery s(db);
    s.prepare(QStringLiteral("select s_id_strediska\n  from strediska\n where s_id_firmy = :s_id_firmy\n   and s_popis = :s_popis"));
    s.bindValue(QStringLiteral(":s_id_firmy"), FirmaDochazky());
    s.bindValue(QStringLiteral(":s_popis"), stred);
    if (!s.exec()) return nejde(s);
    if (!s.next()) {
        zprava = Tx("Středisko ") + stred + Tx(" nebylo nalezeno !");
        return false;
    }
    const QVariant idStrediska = s.value(0);
    QSqlQuery e(db);
    e.prepare(QStringLiteral("select es_id_skupiny\n  from edit_skupiny\n where es_zkratka = :es_zkratka"));
    e.bindValue(QStringLiteral(":es_zkratka"), EditSkupinaDochazky());
    if (!e.exec()) return nejde(e);
    if (!e.next()) {
        zprava = Tx("Editační skupina ") + EditSkupinaDochazky() + Tx(" nebyla nalezena !");
        return false;
    }
    const QVariant idSkupiny = e.value(0);
    // the same employee twice would be two persons with one number in the attendance program
    QSqlQuery d(db);
    d.prepare(QStringLiteral("select count(*) from osoby where o_osobni_cislo = :cislo and o_id_firmy = :firma"));
    // The personal number is compared as text, the same form in which it is inserted below. The
    // check covers one firm, so the same number under another firm does not stop the insert.
    d.bindValue(QStringLiteral(":cislo"), QString::number(o.cPracov));
    d.bindValue(QStringLiteral(":firma"), FirmaDochazky());
    if (!d.exec()) return nejde(d);
    if (d.next() && d.value(0).toInt() > 0) {
        zprava = Tx("Pracovník č. ") + QString::number(o.cPracov) + Tx(" již v databázi docházky je !");
        return false;
    }
    QSqlQuery i(db);
    i.prepare(QStringLiteral(
        "insert into osoby (o_id_osoby,o_osobni_cislo,o_tel,o_prijmeni,o_jmeno,o_titul,o_id_firmy,o_id_strediska,o_edit_skupina,"
        "o_nastup_od,o_pritomen,o_aktivni,o_prevod_mzdy,o_prevod_obed,o_auto,o_pritom_prac,o_zmena_strav,o_vip,o_va_zdarma)\n"
        "  values (:o_id_osoby,:o_osobni_cislo,:o_tel,:o_prijmeni,:o_jmeno,:o_titul,:o_id_firmy,:o_id_strediska,:o_edit_skupina,"
        ":o_nastup_od,:o_pritomen,:o_aktivni,:o_prevod_mzdy,:o_prevod_obed,:o_auto,:o_pritom_prac,:o_zmena_strav,:o_vip,:o_va_zdarma)"));
    // The key is made here: a new UUID as 32 upper-case hexadecimal digits, without braces or
    // dashes.
    i.bindValue(QStringLiteral(":o_id_osoby"), QUuid::createUuid().toString(QUuid::Id128).toUpper());
    i.bindValue(QStringLiteral(":o_osobni_cislo"), QString::number(o.cPracov));
    i.bindValue(QStringLiteral(":o_tel"), o.telefon);
    i.bindValue(QStringLiteral(":o_prijmeni"), o.prijmeni);
    i.bindValue(QStringLiteral(":o_jmeno"), o.jmeno);
    i.bindValue(QStringLiteral(":o_titul"), o.titul);
    i.bindValue(QStringLiteral(":o_id_firmy"), FirmaDochazky());
    i.bindValue(QStringLiteral(":o_id_strediska"), idStrediska);
    i.bindValue(QStringLiteral(":o_edit_skupina"), idSkupiny);
    // An invalid date is bound as a null that still has the date type, so the driver knows what
    // kind of parameter it gets.
    i.bindValue(QStringLiteral(":o_nastup_od"), o.datNast.isValid() ? QVariant(o.datNast) : QVariant(QMetaType(QMetaType::QDate)));
    // Each of these flags is bound explicitly, since every placeholder named in the insert needs a
    // value. A column added to the statement needs its binding here or beside it.
    for (const char* p : {":o_pritomen", ":o_prevod_obed", ":o_auto", ":o_pritom_prac", ":o_zmena_strav", ":o_vip", ":o_va_zdarma"})
        i.bindValue(QLatin1String(p), false);
    i.bindValue(QStringLiteral(":o_aktivni"), true);
    i.bindValue(QStringLiteral(":o_prevod_mzdy"), true);
    if (!i.exec()) return nejde(i);
    zprava = Tx("Pracovník č. ") + QString::number(o.cPracov) + Tx(" byl zapsán do databáze docházky.");
    return true;
}

}   // namespace DochazkaSystem
