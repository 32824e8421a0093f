/*
 * Turns the computed tables of the statistics into files, print data and a chart plan. For files,
 * a chosen path is split into folder, name and extension, and the extension then decides between
 * one workbook of three sheets and three separate text files. For printing, the summary is copied
 * into a table of fixed columns that no longer depends on the chosen grouping. The chart plan
 * takes its axes and series from the definition's switches and its values from the summary, so
 * both must belong to the same calculation.
 */
#include "stock/statistika/vystupystatistiky.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "platform/codepage.h"
#include "platform/currency.h"
#include "platform/memtable/memtable.h"
#include "platform/safefile.h"
#include "platform/sesitzapis.h"
#include "stock/statistika/statistika.h"

namespace stock::statistika {

namespace {

QString tw(const char* s) { return QString::fromUtf8(s); }

// Quotes inside a value are doubled and the whole is wrapped in quotes, so 5"x becomes "5""x".
// Without vzdyUvozovky that happens just for values holding the separator, a quote or a line
// break. The copy is needed because replace changes the string in place.
QString hodnotaSouboru(const QString& v, QChar oddelovac, bool vzdyUvozovky)
{
    const bool uvozovky = vzdyUvozovky || v.contains(oddelovac) || v.contains(QLatin1Char('"')) || v.contains(QLatin1Char('\n'))
                          || v.contains(QLatin1Char('\r'));
    if (!uvozovky) return v;
    return QLatin1Char('"') + QString(v).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A null gives an empty text, which keeps it apart from a zero in the output.
QString textPole(const MemTable& t, int r, int i)
{
    const QVariant v = t.valueAt(r, i);
    return v.isNull() ? QString() : memtable::toText(v, t.fieldDef(i).type);
}

}   // namespace

// The name ends at the first dot and the extension starts after the last one: "stat.2024.csv"
// gives "stat" and "csv". A name with no dot, or with its first dot at the very start, is kept
// whole and takes its extension from the filter.
JmenoVysledku RozdelJmeno(const QString& cesta, int filtr)
{
    JmenoVysledku j;
    const QFileInfo f(cesta);
    j.slozka = QDir::toNativeSeparators(f.absolutePath());
    // UlozVysledek appends the name directly to the folder, so the separator must be there; a root
    // folder already ends with one.
    if (!j.slozka.endsWith(QDir::separator())) j.slozka += QDir::separator();
    const QString jmeno = f.fileName();
    const int tecka = int(jmeno.indexOf(QLatin1Char('.')));
    if (tecka <= 0) {
        j.jmeno = jmeno;
    } else {
        j.jmeno = jmeno.left(tecka);
        j.pripona = jmeno.mid(jmeno.lastIndexOf(QLatin1Char('.')) + 1);
    }
    if (j.pripona.isEmpty()) j.pripona = filtr == 0 ? QStringLiteral("xlsx") : filtr == 1 ? QStringLiteral("csv") : QStringLiteral("txt");
    return j;
}

// Writes a heading line of field names, then one line a record. The separator follows every value,
// the last one too, so a row of two reads a;b; before its CR LF. The csv form quotes where needed,
// the other form quotes everything.
QByteArray TextVysledku(const MemTable& t, bool csv)
{
    const QChar odd = csv ? QLatin1Char(';') : QLatin1Char(',');
    QString s;
    for (int i = 0; i < t.fieldCount(); ++i) s += hodnotaSouboru(t.fieldDef(i).name, odd, !csv) + odd;
    s += QStringLiteral("\r\n");
    for (int r = 0; r < t.RecordCount(); ++r) {
        for (int i = 0; i < t.fieldCount(); ++i) s += hodnotaSouboru(textPole(t, r, i), odd, !csv) + odd;
        s += QStringLiteral("\r\n");
    }
    return codepage::encode(s, "windows-1250");
}

// The summary is required, while detail and komplet may be null when they were not computed. chyba
// may be null as well, and the result then tells of a failure alone.
bool UlozVysledek(const JmenoVysledku& j, const MemTable& souhrn, const MemTable* detail, const MemTable* komplet,
                  QString* chyba)
{
    const QString zaklad = QDir::fromNativeSeparators(j.slozka) + j.jmeno;
    if (j.pripona.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0
        || j.pripona.compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0) {
        sesit::ZapisSesitu s(zaklad + QLatin1Char('.') + j.pripona);
        if (!s.otevren()) {
            if (chyba) *chyba = tw("Do složky %1 nelze zapisovat.").arg(j.slozka);
            return false;
        }
        // The three sheets stand in every workbook, empty ones too.
        s.pridejList(QStringLiteral("Souhrn"));
        sesit::ZapisTabulku(s, souhrn);
        s.pridejList(QStringLiteral("Detail"));
        if (detail) sesit::ZapisTabulku(s, *detail);
        s.pridejList(QStringLiteral("Komplet"));
        if (komplet) sesit::ZapisTabulku(s, *komplet);
        return s.uloz(chyba);
    }
    const bool csv = j.pripona.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    const MemTable* tabulky[] = {&souhrn, detail, komplet};
    // The three files are written under temporary names first and take their
    // names only when all three are whole.
    QStringList docasne, cile;
    bool ok = true;
    for (int i = 0; i < 3 && ok; ++i) {
        // The table's number goes between name and extension: "stat" gives stat1.csv, stat2.csv
        // and stat3.csv. A table that is null still gets its file, with no content.
        const QString cil = zaklad + QString::number(i + 1) + QLatin1Char('.') + j.pripona;
        const QString tmp = safefile::siblingTempName(cil);
        QFile f(tmp);
        const QByteArray data = tabulky[i] ? TextVysledku(*tabulky[i], csv) : QByteArray();
        // The number of bytes written is compared and the buffer flushed, so that a full disk
        // shows up here and not after the files have taken their names.
        ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size() && f.flush();
        f.close();
        if (!ok && chyba) *chyba = tw("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(cil), f.errorString());
        docasne << tmp;
        cile << cil;
    }
    for (int i = 0; i < docasne.size() && ok; ++i) ok = safefile::publishReplace(docasne[i], cile[i], chyba);
    // Runs after a failure too, so no temporary file is left behind. For a name that no longer
    // exists remove just returns false, which does not matter here.
    for (const QString& t : docasne) QFile::remove(t);
    return ok;
}

// CU, DP and SKLAD get the name found by the callback, as in "5 - name", and a caption of their
// own. OBDOBI changes the caption only; any other column keeps its value and its column name.
PopisHodnoty Popis(const QString& sloupec, const QString& hodnota,
                   const std::function<QString(const QString&, const QString&)>& nazev)
{
    const QString s = sloupec.toUpper();
    PopisHodnoty p{hodnota, sloupec};
    if (s == QLatin1String("CU")) p = {hodnota + QStringLiteral(" - ") + nazev(QStringLiteral("H011"), hodnota), tw("Zapsal - jméno")};
    else if (s == QLatin1String("DP")) p = {hodnota + QStringLiteral(" - ") + nazev(QStringLiteral("SC02"), hodnota), tw("Druh pohybu")};
    else if (s == QLatin1String("SKLAD")) p = {hodnota + QStringLiteral(" - ") + nazev(QStringLiteral("SC04"), hodnota), tw("Sklad - název")};
    else if (s == QLatin1String("OBDOBI")) p.titulek = tw("Období");
    // Forty characters is the width of the fields A1 to A3 that NaplnTiskData fills with this
    // text.
    p.hodnota = p.hodnota.left(40);
    return p;
}

// Only templates starting with TSKSTA1 are adapted to the grouping; any other choice is returned
// as it is. SKLAD with CISLO gives TSKSTA14, and TSKSTA14V with weights. Three groups give
// TSKSTA12 even when CISLO is the second, and no group at all gives TSKSTA11.
QString SablonaSouhrnu(const QString& zvolena, const QStringList& skupiny, bool vaha)
{
    if (!zvolena.startsWith(QLatin1String("TSKSTA1"))) return zvolena;
    QString s;
    if (skupiny.size() == 1 && skupiny[0] == QLatin1String("CISLO")) s = QStringLiteral("TSKSTA13");
    else if (skupiny.size() == 2 && skupiny[1] == QLatin1String("CISLO")) s = QStringLiteral("TSKSTA14");
    else if (skupiny.size() > 1) s = QStringLiteral("TSKSTA12");
    else s = QStringLiteral("TSKSTA11");
    return vaha ? s + QLatin1Char('V') : s;
}

// Discards the previous structure and contents of tisk, so the same table can be filled
// repeatedly.
void NaplnTiskData(const MemTable& souhrn, const QStringList& skupiny, MemTable& tisk, QStringList& titulky,
                   const std::function<QString(const QString&, const QString&)>& nazev)
{
    tisk.Close();
    tisk.clearFields();
    for (const char* a : {"A1", "A2", "A3"}) tisk.addField(QLatin1String(a), MemFieldType::String, 40);
    tisk.addField(QStringLiteral("NAZEVX"), MemFieldType::String, 100);
    for (const char* m : {"MNOZCELK", "VAHACELK", "KCCELK", "PKC", "PKCD", "MARZE", "PRIRPROC"})
        tisk.fieldDef(tisk.addField(QLatin1String(m), MemFieldType::Currency)).displayFormat = QStringLiteral("#,##0.00");
    tisk.Open();
    titulky = QStringList{QString(), QString(), QString()};
    for (int r = 0; r < souhrn.RecordCount(); ++r) {
        tisk.Append();
        for (int i = 0; i < tisk.fieldCount(); ++i) {
            const int z = souhrn.fieldIndex(tisk.fieldDef(i).name);
            // The columns from the fourth on are matched by name, and one that the summary lacks
            // stays unset. The first three are left to the grouping loop below.
            if (z >= 0 && i >= 3) tisk.FieldByName(tisk.fieldDef(i).name).setAsString(textPole(souhrn, r, z));
        }
        // The print has room for three grouping columns; further ones are not carried over. The
        // captions are set along with the rows, so an empty summary leaves all three empty.
        for (int k = 0; k < std::min<int>(3, int(skupiny.size())); ++k) {
            const int z = souhrn.fieldIndex(skupiny[k]);
            const PopisHodnoty p = Popis(skupiny[k], z >= 0 ? textPole(souhrn, r, z) : QString(), nazev);
            tisk.FieldByName(QStringLiteral("A%1").arg(k + 1)).setAsString(p.hodnota);
            titulky[k] = p.titulek;
        }
        tisk.Post();
    }
    tisk.First();
}

QColor BarvaRadku(int i)
{
    static const QColor barvy[12] = {QColor(0xFF, 0, 0),       QColor(0xFF, 0xFF, 0),    QColor(0xA6, 0xCA, 0xF0),
                                     QColor(0, 0xFF, 0),       QColor(0, 0, 0xFF),       QColor(0xFF, 0, 0xFF),
                                     QColor(0, 0xFF, 0xFF),    QColor(0x80, 0, 0),       QColor(0, 0x80, 0),
                                     QColor(0x80, 0, 0x80),    QColor(0xC0, 0xDC, 0xC0), QColor(0, 0, 0x80)};
    // The second modulo keeps a negative index in range: -1 gives 11, and 12 starts again at 0.
    return barvy[((i % 12) + 12) % 12];
}

// The keys are the captions offered to the user and must match them exactly; an unknown one falls
// back to PKC.
QString SloupecOsyY(const QString& volba)
{
    static const QHash<QString, QString> s{{tw("Množství"), "MNOZCELK"},         {tw("Pořizovací cena"), "KCCELK"},
                                           {tw("Prod.cena bez DPH"), "PKC"},     {tw("Prod.cena vč. DPH"), "PKCD"},
                                           {tw("Přirážka Kč"), "MARZE"},         {tw("Přirážka %"), "PRIRPROC"}};
    return s.value(volba, QStringLiteral("PKC"));
}

// With a grouping column and years, that column is the X axis and each year a series. Years alone
// form the axis in one series, months are split into series by year, and a plain grouping has one
// series.
PlanGrafu SestavGraf(const Definice& d, const MemTable& souhrn, const QString& volbaY)
{
    PlanGrafu p;
    const Sumarizace s = SestavSumarizaci(d);
    const QString prvni = s.sloupceSkupin.value(0);
    p.rok1 = d.hodnota(QStringLiteral("DATUM1")).toDate().year();
    int rok2 = p.rok1;
    QString popis;
    if (d.rokCel && !prvni.isEmpty()) {
        p.sloupecX = prvni;
        popis = QStringLiteral("ROK");
        rok2 = d.hodnota(QStringLiteral("DATUM2")).toDate().year();
    } else if (d.rokCel) {
        p.sloupecX = popis = QStringLiteral("ROK");
    } else if (d.rokMes) {
        p.sloupecX = QStringLiteral("MES");
        popis = QStringLiteral("ROK");
        rok2 = d.hodnota(QStringLiteral("DATUM2")).toDate().year();
    } else {
        p.sloupecX = popis = prvni;
    }
    // Every year of the range has its series, however many there are.
    p.pocetRad = std::max(1, rok2 - p.rok1 + 1);
    p.lzeKreslit = souhrn.RecordCount() > 0 && (!prvni.isEmpty() || d.rokCel || d.rokMes);
    p.popisY = volbaY;
    p.titulek = d.text(QStringLiteral("ZADANI")) + QStringLiteral(" - ") + volbaY;
    p.popisX = PopisSloupce(p.sloupecX);
    // The titles are already filled in at this point, so a chart without data still has its
    // captions but no columns.
    if (!p.lzeKreslit) return p;
    const int iy = souhrn.fieldIndex(SloupecOsyY(volbaY)), ix = souhrn.fieldIndex(p.sloupecX),
              ir = souhrn.fieldIndex(QStringLiteral("ROK")), ip = souhrn.fieldIndex(popis);
    for (int r = 0; r < souhrn.RecordCount(); ++r) {
        Sloupec b;
        // The series is the distance from the first year: with rok1 2022 a row of 2023 goes to
        // series 1. Rows of years outside the range are left out.
        b.rada = p.pocetRad == 1 || ir < 0 ? 0 : souhrn.valueAt(r, ir).toInt() - p.rok1;
        if (b.rada < 0 || b.rada >= p.pocetRad) continue;
        const QVariant v = iy >= 0 ? souhrn.valueAt(r, iy) : QVariant();
        b.hodnota = v.canConvert<Currency>() ? v.value<Currency>().toDouble() : v.toDouble();
        b.popis = ix >= 0 ? textPole(souhrn, r, ix) : QString();
        // The year is put before the label when it is not the axis itself, as "2023 5" for a
        // month. Where both names mean the same column, the test stops the value from appearing
        // twice.
        if (ip >= 0 && ip != ix) b.popis = textPole(souhrn, r, ip) + QStringLiteral(" ") + b.popis;
        // The colour follows the row of the summary, so a row left out above still uses up its
        // colour.
        b.barva = BarvaRadku(r);
        p.sloupce.push_back(b);
    }
    return p;
}

}   // namespace stock::statistika
