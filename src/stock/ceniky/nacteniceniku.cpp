#include "stock/ceniky/nacteniceniku.h"
#include <QFile>
#include <QStringDecoder>
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/records/parametry.h"
#include "platform/programtime.h"

namespace stock::ceniky {

QString TextSouboruCeniku(const QByteArray& obsah)
{
    if (obsah.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(obsah.mid(3));
    if (obsah.startsWith("\xFF\xFE") || obsah.startsWith("\xFE\xFF")) {
        QStringDecoder d(obsah.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return d.decode(obsah.mid(2));
    }
    return codepage::decode(obsah, "windows-1250");
}

namespace {

bool jenStredniky(const QString& radek)
{
    for (QChar c : radek)
        if (c != QLatin1Char(';')) return false;
    return true;
}

// The fields of one line, at most `n`: the text up to the next ";" each. A
// field that begins with a double quote loses it and then a closing one; a
// quoted text split at a semicolon inside it loses its closing quote at the
// end of the field where it ends. Other quotes stay as they stand.
QStringList rozdel(const QString& radek, int n)
{
    QStringList r;
    int od = 0;
    bool vUvozovkach = false;
    while (od < radek.size() && r.size() < n) {
        int konec = radek.indexOf(QLatin1Char(';'), od);
        if (konec < 0) konec = radek.size();
        QString pole = radek.mid(od, konec - od);
        if (pole.startsWith(QLatin1Char('"'))) {
            pole.remove(0, 1);
            vUvozovkach = !pole.endsWith(QLatin1Char('"'));
            if (!vUvozovkach) pole.chop(1);
        } else if (vUvozovkach && pole.endsWith(QLatin1Char('"'))) {
            pole.chop(1);
            vUvozovkach = false;
        }
        r << pole.left(kDelkaPoleCeniku);
        od = konec + 1;
    }
    return r;
}

} // namespace

TNacteniCeniku NactiSouborCeniku(const QString& soubor, MemTable& cen1, const std::function<void(int, int)>& prubeh)
{
    TNacteniCeniku v;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        v.stav = TNacteniCeniku::Stav::Odmitnuto;
        v.zprava = QStringLiteral("Soubor ceníku nelze načíst !\r") + f.errorString();
        return v;
    }
    const QByteArray obsah = f.readAll();
    f.close();
    // A UTF-16 file holds zero bytes by its nature; any other is no text.
    const bool utf16 = obsah.startsWith("\xFF\xFE") || obsah.startsWith("\xFE\xFF");
    if (!utf16 && obsah.contains('\0')) {
        v.stav = TNacteniCeniku::Stav::Odmitnuto;
        v.zprava = QStringLiteral("Soubor není textový ceník !");
        return v;
    }
    QString text = TextSouboruCeniku(obsah);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList radky = text.split(QLatin1Char('\n'));
    // A final line break ends the last line; it starts no empty one.
    if (!radky.isEmpty() && radky.last().isEmpty()) radky.removeLast();
    if (radky.isEmpty()) {
        v.stav = TNacteniCeniku::Stav::Prazdny;
        return v;
    }
    // The fields of the first line plus one; a final semicolon opens no field,
    // and an empty first line has none.
    const QString& prvni = radky.first();
    const int n = prvni.isEmpty() ? 1 : int(prvni.count(QLatin1Char(';'))) + (prvni.endsWith(QLatin1Char(';')) ? 1 : 2);
    if (n > kMaxSloupcuCeniku) {
        v.stav = TNacteniCeniku::Stav::Odmitnuto;
        v.zprava = QStringLiteral("Soubor ceníku má příliš mnoho sloupců (%1) !").arg(n);
        return v;
    }
    cen1.clearFields();
    cen1.addField(QStringLiteral("RADEK"), MemFieldType::Integer);
    for (int i = 1; i <= n; ++i) cen1.addField(QStringLiteral("A%1").arg(i), MemFieldType::String, kDelkaPoleCeniku);
    cen1.fieldDef(0).displayLabel = QStringLiteral("Řádek");
    cen1.Open();
    int kept = 0;
    for (int i = 0; i < radky.size(); ++i) {
        if (prubeh && i % 10 == 0) prubeh(i, int(radky.size()));
        const QString& r = radky.at(i);
        if (jenStredniky(r)) continue;
        cen1.Append();
        cen1.FieldByName(QStringLiteral("RADEK")).setAsInteger(++kept);
        const QStringList pole = rozdel(r, n);
        for (int j = 0; j < pole.size(); ++j) cen1.field(j + 1).setAsString(pole.at(j));
        cen1.Post();
    }
    cen1.First();
    v.sloupcu = n;
    v.radku = kept;
    return v;
}

QStringList SloupceCeniku(const MemTable& cen1)
{
    QStringList r;
    for (int i = 0; i < cen1.fieldCount(); ++i)
        if (cen1.fieldDef(i).name != QLatin1String("RADEK")) r << cen1.fieldDef(i).name;
    return r;
}

const QStringList& KliceMapovani()
{
    static const QStringList k = [] {
        QStringList r;
        for (int i = 1; i <= 7; ++i) r << QStringLiteral("IMPCENPAR%1").arg(i);
        for (int i = 1; i <= 7; ++i) r << QStringLiteral("IMPCENAKT%1").arg(i);
        for (int i = 1; i <= 5; ++i) r << QStringLiteral("IMPCENAEU%1").arg(i);
        for (int i = 1; i <= 5; ++i) r << QStringLiteral("IMPCENZAK%1").arg(i);
        r << QStringLiteral("IMPCENNAZP") << QStringLiteral("IMPCENMJ");
        for (int i = 1; i <= 5; ++i) r << QStringLiteral("IMPCENCEN%1").arg(i);
        r << QStringLiteral("IMPCENSKL1") << QStringLiteral("IMPCENO411") << QStringLiteral("IMPCENO412");
        for (int i = 1; i <= 4; ++i) r << QStringLiteral("IMPCENO42%1").arg(i);
        return r;
    }();
    return k;
}

int IndexZUlozeneho(const QString& ulozeno, int pocet)
{
    bool ok = false;
    const int i = ulozeno.trimmed().toInt(&ok);
    return ok && i >= 0 && i < pocet ? i : 0;
}

QDate DatumZUlozeneho(const QString& ulozeno)
{
    for (const char* f : {"d.M.yyyy", "dd.MM.yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(ulozeno.trimmed(), QLatin1String(f));
        if (d.isValid()) return d;
    }
    return programtime::today();
}

QString KoeficientZUlozeneho(const QString& ulozeno)
{
    return ulozeno.trimmed().isEmpty() ? QStringLiteral("1") : ulozeno.trimmed();
}

QMap<QString, QString> NactiMapovani(int cu)
{
    QMap<QString, QString> r;
    for (const QString& k : KliceMapovani()) {
        const QString h = VratParam(cu, k);
        if (!h.isEmpty()) r.insert(k, h);
    }
    return r;
}

void UlozMapovani(int cu, const QMap<QString, QString>& hodnoty)
{
    for (auto it = hodnoty.cbegin(); it != hodnoty.cend(); ++it) ZapisParam(cu, it.key(), it.value());
}

QString SlozkaPoslednihoCeniku() { return VratParam(VlastnikInstalace, QStringLiteral("IMPORTCEN1")); }

void UlozSlozkuCeniku(const QString& slozka) { ZapisParam(VlastnikInstalace, QStringLiteral("IMPORTCEN1"), slozka); }

TDelkyPolozky MaxPocetZnaku(db::Database& data)
{
    TDelkyPolozky d;
    try {
        db::Transaction tr(data);
        db::TransactionGuard g(tr);
        db::Query q(tr, QStringLiteral("select trim(R.RDB$FIELD_NAME), F.RDB$CHARACTER_LENGTH"
                                       "  from RDB$RELATION_FIELDS R join RDB$FIELDS F on F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                                       " where R.RDB$RELATION_NAME = 'S010'"
                                       "   and upper(trim(R.RDB$FIELD_NAME)) in ('CISLO', 'NAZEV', 'POPIS')"));
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            const QString pole = q.field(0).AsString().toUpper();
            const int delka = q.field(1).isNull() ? 0 : q.field(1).AsInteger();
            if (delka <= 0) continue;
            if (pole == QLatin1String("CISLO")) d.maxCislo = delka;
            else if (pole == QLatin1String("NAZEV")) d.maxNazev = delka;
            else if (pole == QLatin1String("POPIS")) d.maxPopis = delka;
        }
    } catch (const std::exception&) {
        return TDelkyPolozky{};
    }
    return d;
}

} // namespace stock::ceniky
