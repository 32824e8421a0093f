/*
 * Loads and saves the column layouts of grids, and prepares the statement of a table's list. A
 * layout is rows of HCD1, keyed by table alone when x is 1, or otherwise of HCD2, keyed by table,
 * second table and variant, so a layout has to be read and saved with the same x. Reading prefers
 * the rows of this workstation (TH002.LanCisloPC) and falls back to the shared rows, those with
 * CisloPC 0. Saving writes under the workstation's number, and both saving functions work through
 * the one query and transaction of DataModule1. Database errors are caught here and then logged or
 * reported.
 */
#include "books/sloupce.h"
#include "books/pametdefinic.h"
#include "books/pravidlaciselniku.h"
#include <QRegularExpression>
#include <QTableView>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/context/datamodule1.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"

namespace {

const QColor nebeska(0xA6, 0xCA, 0xF0);     // $F0CAA6
// Title colour of a column whose field the list is ordered by; the other titles take nebeska.
const QColor aktivniTitulek(0xB9, 0xD1, 0xEA);

// Appends the layout's WHERE clause to sql and returns the name of its table. The clause names
// only parameters, so the values come later from parametry, which must be called with the same x.
// Callers append further conditions with "and", which works because the clause is left open at its
// end.
QString podminka(int x, const QString& tabulka2, const QString& varianta, QStringList& sql)
{
    (void)tabulka2; (void)varianta;
    if (x == 1) {
        sql << QStringLiteral(" where (TABULKA = :TABULKA)");
        return QStringLiteral("HCD1");
    }
    sql << QStringLiteral(" where (TABULKA = :TABULKA) and (TABULKA2 = :TABULKA2) and (VARIANTA = :VARIANTA)");
    return QStringLiteral("HCD2");
}

// Binds just the parameters that podminka wrote for this x; the one-key statement has no TABULKA2
// or VARIANTA to set. CisloPC is left to the caller.
void parametry(db::Query& q, int x, const QString& tabulka, const QString& tabulka2, const QString& varianta)
{
    q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka);
    if (x != 1) {
        q.ParamByName(QStringLiteral("TABULKA2")).setString(tabulka2);
        q.ParamByName(QStringLiteral("VARIANTA")).setString(varianta);
    }
}

QString textVyjimky(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// The layout's rows of this workstation, else the shared ones (read in the
// opening's shared read or a read-only transaction of its own; kept while no
// definition changes). Failures are the read's own.
QString sestavTextRozvrhu(int x)
{
    // The names passed to podminka are empty because only the text is built here. The condition
    // Poradi > 0 keeps rows with a zero or negative position out of the layout.
    QStringList sql{x == 1 ? QStringLiteral("select * from HCD1") : QStringLiteral("select * from HCD2")};
    podminka(x, QString(), QString(), sql);
    sql << QStringLiteral("   and (CisloPC = :CisloPC)") << QStringLiteral("   and (Poradi > 0)")
        << QStringLiteral(" order by Poradi");
    return sql.join(QLatin1Char('\n'));
}

// The layout's statement is the same text for every table (its values are
// bound): made once per kind of layout, not at every read.
const QString& textRozvrhu(int x)
{
    // Function statics are built on the first call, both texts at once, and live until the program
    // ends, so the returned reference stays valid.
    static const QString hcd1 = sestavTextRozvrhu(1), hcd2 = sestavTextRozvrhu(2);
    return x == 1 ? hcd1 : hcd2;
}

// Returns the workstation's rows, or the shared ones when it has none. The two sets are never
// mixed: a single row of its own is enough to hide the whole shared layout. A failed read throws
// to the caller.
std::shared_ptr<const RadkyDefinice> radkyRozvrhu(const QString& tabulka, const QString& tabulka2, const QString& varianta,
                                                  int x)
{
    const QString& text = textRozvrhu(x);
    // The values are paired with the names used in the text, and two of them are added only for
    // HCD2, matching what podminka wrote for the same x.
    const auto cti = [&](int cisloPC) {
        std::vector<std::pair<QString, QVariant>> p;
        p.reserve(4);
        p.emplace_back(QStringLiteral("TABULKA"), tabulka);
        if (x != 1) {
            p.emplace_back(QStringLiteral("TABULKA2"), tabulka2);
            p.emplace_back(QStringLiteral("VARIANTA"), varianta);
        }
        p.emplace_back(QStringLiteral("CisloPC"), cisloPC);
        return CtiDefinice(DataModule1->pFIBDBSys, text, p);
    };
    auto r = cti(TH002.LanCisloPC);
    if (r->radku() == 0) r = cti(0);
    return r;
}

}   // namespace

// The non-throwing way to the layout rows: a failure is logged and gives a null pointer, which the
// caller has to tell apart from a layout with no rows.
std::shared_ptr<const RadkyDefinice> RadkyRozvrhu(const QString& tabulka, const QString& tabulka2, const QString& varianta,
                                                  int x)
{
    try {
        return radkyRozvrhu(tabulka, tabulka2, varianta, x);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return {};
    }
}

// The lowest byte is red and the third byte blue, the reverse of the usual RRGGBB notation:
// 0xF0CAA6 gives red A6, green CA, blue F0.
QColor BarvaZHodnoty(int v)
{
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// The inverse of BarvaZHodnoty. An invalid colour becomes 0, which ColumnsInit reads back as no
// colour set.
int HodnotaBarvy(const QColor& c)
{
    if (!c.isValid()) return 0;
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

void ObarviPodlePoradi(TSloupce& columns, const QString& q1order)
{
    // The order is searched as plain text with letter case respected, so "A.NAZEV DESC" marks the
    // field NAZEV. The test for an empty field is needed because every string contains the empty
    // one.
    for (auto& c : columns)
        c.titleColor = (!c.field.isEmpty() && q1order.contains(c.field)) ? aktivniTitulek : nebeska;
}

// Fills columns with the layout in the order of Poradi, discarding what they held. A failure is
// reported through HlasChybu, and columns then hold only what was read before it.
void ColumnsInit(TSloupce& columns, const QString& tabulka, const QString& tabulka2, const QString& varianta,
                 int x, const QString& q1order)
{
    columns.clear();
    try {
        const std::shared_ptr<const RadkyDefinice> r = radkyRozvrhu(tabulka, tabulka2, varianta, x);
        // The columns of the layout by their names, looked up once (a missing
        // one fails as its look-up by name does).
        const int fName = r->sloupec(QStringLiteral("FIELDNAME")), fTitle = r->sloupec(QStringLiteral("TITLECAPTION")),
                  fWidth = r->sloupec(QStringLiteral("WIDTH")), fTfs = r->sloupec(QStringLiteral("TITLEFONTSIZE")),
                  fColor = r->sloupec(QStringLiteral("COLOR")), fFontColor = r->sloupec(QStringLiteral("FONTCOLOR")),
                  fFontSize = r->sloupec(QStringLiteral("FONTSIZE"));
        for (int i = 0; i < r->radku(); ++i) {
            TSeznamKnihyModel::Sloupec c;
            c.field = r->text(i, fName).trimmed();
            c.title = r->text(i, fTitle).trimmed();
            c.titleColor = nebeska;
            const int w = r->cislo(i, fWidth);
            // Stored widths are for 96 dots per inch and are scaled to the screen in whole
            // numbers: 100 at 144 dots gives 150. A width of zero or less leaves the column's
            // width at 0, meaning none is set.
            if (w > 0) c.width = (PPIObrazovky > 0 && PPIObrazovky != 96) ? w * PPIObrazovky / 96 : w;
            const int tfs = r->cislo(i, fTfs);
            if (tfs > 0) c.titleFontSize = tfs;
            const int col = r->cislo(i, fColor);
            if (col > 0) c.color = BarvaZHodnoty(col);
            const int fc = r->cislo(i, fFontColor);
            if (fc > 0) c.fontColor = BarvaZHodnoty(fc);
            const int fs = r->cislo(i, fFontSize);
            if (fs > 0) c.fontSize = fs;
            if (!c.field.isEmpty() && q1order.contains(c.field)) c.titleColor = aktivniTitulek;
            columns.push_back(c);
        }
    } catch (const std::exception& e) {
        HlasChybu(tabulka, QString(), QStringLiteral("TDataModule1.ColumnsInit"),
                  QStringLiteral("Nelze provést inicializaci DBGridu - ") + tabulka, textVyjimky(e));
    }
}

// Saves the widths alone; titles, colours and order stay as stored. The updates touch only
// existing rows, so a column whose field has no row in the layout is not added.
void ColumnsSave1(const TSloupce& columns, const QString& tabulka, const QString& tabulka2,
                  const QString& varianta, int x, int size1, int size2, bool ohlasit)
{
    db::Transaction& tr = DataModule1->TransSys1;
    db::Query& q = DataModule1->QrySys1;
    try {
        db::TransactionGuard prace(tr, db::TransactionGuard::Fresh);
        QStringList sql{x == 1 ? QStringLiteral("select count(*) as Pocet from HCD1")
                               : QStringLiteral("select count(*) as Pocet from HCD2")};
        podminka(x, tabulka2, varianta, sql);
        sql << QStringLiteral("   and (CisloPC = :CisloPC)") << QStringLiteral("   and (Poradi > 0)");
        q.setSql(sql.join(QLatin1Char('\n')));
        parametry(q, x, tabulka, tabulka2, varianta);
        q.ParamByName(QStringLiteral("CisloPC")).setInteger(TH002.LanCisloPC);
        q.ExecQuery();
        const int pocet = q.FieldByName(QStringLiteral("Pocet")).AsInteger();
        q.Close();
        // A workstation still using the shared layout first gets its own copy of those rows.
        // Without it the updates below, limited to its CisloPC, would match nothing.
        if (pocet == 0) {
            if (x == 1)
                q.setSql(QStringLiteral(
                    "insert into HCD1 (CISLOPC,TABULKA,PORADI,FIELDNAME,TITLECAPTION,WIDTH,DFORMAT,TITLEFONTSIZE,COLOR,FONTCOLOR,FONTSIZE)\n"
                    "select :CISLOPC,TABULKA,PORADI,FIELDNAME,TITLECAPTION,WIDTH,DFORMAT,TITLEFONTSIZE,COLOR,FONTCOLOR,FONTSIZE\n"
                    "  from HCD1\n"
                    " where (CisloPC = 0) and (TABULKA = :TABULKA)"));
            else
                q.setSql(QStringLiteral(
                    "insert into HCD2 (CISLOPC,TABULKA,TABULKA2,VARIANTA,PORADI,FIELDNAME,TITLECAPTION,WIDTH,DFORMAT,TITLEFONTSIZE,COLOR,FONTCOLOR,FONTSIZE)\n"
                    "select :CISLOPC,TABULKA,TABULKA2,VARIANTA,PORADI,FIELDNAME,TITLECAPTION,WIDTH,DFORMAT,TITLEFONTSIZE,COLOR,FONTCOLOR,FONTSIZE\n"
                    "  from HCD2\n"
                    " where (CisloPC = 0) and (TABULKA = :TABULKA) and (TABULKA2 = :TABULKA2) and (VARIANTA = :VARIANTA)"));
            parametry(q, x, tabulka, tabulka2, varianta);
            q.ParamByName(QStringLiteral("CISLOPC")).setInteger(TH002.LanCisloPC);
            q.ExecQuery();
        }
        QStringList upd{x == 1 ? QStringLiteral("update HCD1 set") : QStringLiteral("update HCD2 set"),
                        QStringLiteral("  Width = :Width")};
        podminka(x, tabulka2, varianta, upd);
        upd << QStringLiteral("   and (CisloPC = :CisloPC)") << QStringLiteral("   and (upper(FieldName) = :FieldName)");
        q.setSql(upd.join(QLatin1Char('\n')));
        for (const auto& c : columns) {
            int w = c.width;
            // Converts widths from size2 to size1: 150 with size1 10 and size2 20 is stored as 75.
            // A zero size2 skips the conversion, which would divide by it.
            if (size2 != size1 && size2 != 0) w = size1 * w / size2;
            // A width that is unset, or rounds down to zero, leaves the stored one alone.
            if (w <= 0) continue;
            parametry(q, x, tabulka, tabulka2, varianta);
            q.ParamByName(QStringLiteral("Width")).setInteger(w);
            q.ParamByName(QStringLiteral("CisloPC")).setInteger(TH002.LanCisloPC);
            // Both sides are compared in upper case, so the spelling of the field in the layout
            // does not matter.
            q.ParamByName(QStringLiteral("FieldName")).setString(c.field.toUpper());
            q.ExecQuery();
        }
        prace.commit();
        if (ohlasit) ui::ShowMessage(QStringLiteral("Nastavení tabulky bylo uloženo !"));
    } catch (const std::exception& e) {
        HlasChybu(tabulka, QString(), QStringLiteral("TDataModule1.ColumnsSave"),
                  QStringLiteral("Nelze provést uložení nastavení DBGridu - ") + tabulka, textVyjimky(e));
    }
}

// Replaces the workstation's whole layout with the given columns. Deleting and inserting share one
// transaction, so the old layout is given up only together with the commit of the new one. With no
// columns only the deletion remains, and the next read falls back to the shared rows.
void ColumnsSave2(const TSloupce& columns, const QString& tabulka, const QString& tabulka2,
                  const QString& varianta, int x)
{
    db::Transaction& tr = DataModule1->TransSys1;
    db::Query& q = DataModule1->QrySys1;
    try {
        db::TransactionGuard prace(tr, db::TransactionGuard::Fresh);
        QStringList del{x == 1 ? QStringLiteral("delete from HCD1") : QStringLiteral("delete from HCD2")};
        podminka(x, tabulka2, varianta, del);
        // Rows with Poradi of zero or less are not deleted, just as the reading statement does not
        // return them.
        del << QStringLiteral("   and (CisloPC = :CisloPC)") << QStringLiteral("   and (Poradi > 0)");
        q.setSql(del.join(QLatin1Char('\n')));
        parametry(q, x, tabulka, tabulka2, varianta);
        q.ParamByName(QStringLiteral("CisloPC")).setInteger(TH002.LanCisloPC);
        q.ExecQuery();
        if (x == 1)
            q.setSql(QStringLiteral(
                "insert into HCD1 (CISLOPC,TABULKA,PORADI,FIELDNAME,TITLECAPTION,WIDTH,DFORMAT,TITLEFONTSIZE,COLOR,FONTCOLOR,FONTSIZE)\n"
                "  values (:CISLOPC,:TABULKA,:PORADI,:FIELDNAME,:TITLECAPTION,:WIDTH,:DFORMAT,:TITLEFONTSIZE,:COLOR,:FONTCOLOR,:FONTSIZE)"));
        else
            q.setSql(QStringLiteral(
                "insert into HCD2 (CISLOPC,TABULKA,TABULKA2,VARIANTA,PORADI,FIELDNAME,TITLECAPTION,WIDTH,DFORMAT,TITLEFONTSIZE,COLOR,FONTCOLOR,FONTSIZE)\n"
                "  values (:CISLOPC,:TABULKA,:TABULKA2,:VARIANTA,:PORADI,:FIELDNAME,:TITLECAPTION,:WIDTH,:DFORMAT,:TITLEFONTSIZE,:COLOR,:FONTCOLOR,:FONTSIZE)"));
        int i = 0;
        for (const auto& c : columns) {
            parametry(q, x, tabulka, tabulka2, varianta);
            q.ParamByName(QStringLiteral("CISLOPC")).setInteger(TH002.LanCisloPC);
            // Positions run 10, 20, 30 and so on, always above zero as the reading condition
            // requires.
            q.ParamByName(QStringLiteral("PORADI")).setInteger(i * 10 + 10);
            q.ParamByName(QStringLiteral("FIELDNAME")).setString(c.field);
            q.ParamByName(QStringLiteral("TITLECAPTION")).setString(c.title);
            q.ParamByName(QStringLiteral("WIDTH")).setInteger(c.width);
            // A column here carries no display format, so the new rows have none.
            q.ParamByName(QStringLiteral("DFORMAT")).setNull();
            q.ParamByName(QStringLiteral("TITLEFONTSIZE")).setInteger(c.titleFontSize);
            q.ParamByName(QStringLiteral("COLOR")).setInteger(HodnotaBarvy(c.color));
            q.ParamByName(QStringLiteral("FONTCOLOR")).setInteger(HodnotaBarvy(c.fontColor));
            q.ParamByName(QStringLiteral("FONTSIZE")).setInteger(c.fontSize);
            q.ExecQuery();
            ++i;
        }
        prace.commit();
        ui::ShowMessage(QStringLiteral("Nastavení tabulky bylo uloženo !"));
    } catch (const std::exception& e) {
        HlasChybu(tabulka, QString(), QStringLiteral("TDataModule1.ColumnsSave"),
                  QStringLiteral("Nelze provést uložení nastavení DBGridu - ") + tabulka, textVyjimky(e));
    }
}

void SirkaPodlePisma(TSloupce& columns, int size1, int size2)
{
    // Scales from size1 to size2, the opposite direction to ColumnsSave1: a width of 100 going
    // from 8 to 10 becomes 125. A zero size1 is left out because it is the divisor.
    if (size1 == size2 || size1 == 0) return;
    for (auto& c : columns) c.width = c.width * size2 / size1;
}

// Accepts a letter or underscore followed by letters, digits, underscores or dollar signs; an
// empty string does not pass. DataSetInit relies on it for names that become part of the SQL text.
bool JeIdentifikator(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return re.match(s).hasMatch();
}

bool CteSePodleId(const QString& tabulka)
{
    return tabulka == QLatin1String("HC04") || tabulka == QLatin1String("KC07") || PravidlaCiselniku(tabulka).podleId;
}

// Closes the list and gives it a new statement, but does not open it. Keys "A;B" of table T give
// "SELECT * FROM T ORDER BY A,B"; without keys there is no order.
void DataSetInit(TSeznamKnihy& dataSet, const QString& tabulka, const QString& klicUdaje)
{
    dataSet.Close();
    try {
        const QStringList klice = klicUdaje.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // Table and column names cannot be bound as parameters, so each is checked before being
        // joined into the text. The check precedes every assignment: a rejected name is reported
        // below and the list keeps its previous statement, closed.
        bool ok = JeIdentifikator(tabulka);
        for (const QString& k : klice) ok = ok && JeIdentifikator(k.trimmed());
        if (!ok) throw std::runtime_error("not a table or column name");
        dataSet.SelectSQL = QStringList{QStringLiteral("SELECT * FROM ") + tabulka};
        if (!klice.isEmpty())
            dataSet.SelectSQL << QStringLiteral(" ORDER BY ") + QString(klicUdaje).replace(QLatin1Char(';'), QLatin1Char(','));
        dataSet.UpdateTableName = tabulka;
        // The order still follows klicUdaje even where rows are identified by ID.
        dataSet.KeyFields = CteSePodleId(tabulka) ? QStringLiteral("ID") : klicUdaje;
    } catch (const std::exception& e) {
        HlasChybu(tabulka, QString(), QStringLiteral("TDataModule1.DataSetInit"),
                  QStringLiteral("Nelze provést inicializaci DataSet - ") + tabulka, textVyjimky(e));
    }
}

// Applies a stored layout to an in-memory table, its model and optionally its grid. Returns the
// shown fields in upper case, or an empty list when there is no model or no layout field exists in
// the table; the model's columns are then left as they were.
QStringList RozvrhniMrizku(QTableView* grid, MemTableModel* model, MemTable& t, const QString& tabulka,
                           const QString& tabulka2, const QString& varianta, int x, const QString& q1order)
{
    TSloupce sloupce;
    try {
        ColumnsInit(sloupce, tabulka, tabulka2, varianta, x, q1order);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return {};
    }
    QStringList pole;
    for (const auto& c : sloupce) {
        // Fields the table lacks are passed over, and a field listed twice is shown once, with the
        // title of its first entry.
        if (!t.hasField(c.field) || pole.contains(c.field.toUpper())) continue;
        pole << c.field.toUpper();
        if (!c.title.isEmpty()) t.fieldDef(t.fieldIndex(c.field)).displayLabel = c.title;
    }
    if (pole.isEmpty() || !model) return {};
    model->setColumns(pole);
    // Runs after setColumns because widths and title colours go by a column's position in the
    // model, which is known only once the columns are set.
    for (const auto& c : sloupce) {
        const int i = model->columnOf(c.field.toUpper());
        if (i < 0) continue;
        if (grid && c.width > 0) grid->setColumnWidth(i, c.width);
        // With an order given, its columns' titles are marked as the book's are.
        if (!q1order.isEmpty() && c.titleColor.isValid()) model->setHeaderData(i, Qt::Horizontal, c.titleColor, Qt::BackgroundRole);
    }
    return pole;
}
