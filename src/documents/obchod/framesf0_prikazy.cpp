// The command column: the current item's cards and reservations, the
// partner card, the rounding of an invoice total, the item state of supplier
// orders and the sorting of the lines by their titles.
#include <QButtonGroup>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"
#include "documents/obchod/framesf0.h"
#include "documents/obchod/stavpolozky.h"
#include "documents/obchod/historieobjednavek.h"
#include "documents/obchod/sluzbaramce.h"
#include "documents/obchod/sluzbyskladu.h"
#include "documents/ts003.h"
#include "platform/programtime.h"

namespace {

// A text typed into an input box; false when cancelled.
bool zadejTextRamce(QWidget* parent, const QString& titulek, const QString& vyzva, QString& hodnota)
{
    QInputDialog d(parent);
    d.setObjectName(QStringLiteral("VstupniDotaz"));
    d.setWindowTitle(titulek);
    d.setLabelText(vyzva);
    d.setTextValue(hodnota);
    // On cancel, hodnota keeps what the caller passed in, which is also the text the box starts
    // with.
    if (SpustDialog(d) != QDialog::Accepted) return false;
    hodnota = d.textValue();
    return true;
}

// A null table gives an empty text, so callers can test for a line without an item in one step.
QString textPoleRamce(const MemTable* t, const char* pole)
{
    return t ? t->TextPole(QLatin1String(pole)) : QString();
}

} // namespace

// Reads a field of the picker's current row, or of its first row when none is current. A missing
// model, row or field gives an invalid QVariant, which callers turn into 0 or an empty text.
QVariant TFrameSF0::HodnotaVyberu(const QString& pole) const
{
    const QAbstractItemModel* m = DBGridA3->model();
    const QModelIndex i = DBGridA3->currentIndex();
    const int radek = i.isValid() ? i.row() : 0;
    if (!m || m->rowCount() == 0) return {};
    if (auto* mt = qobject_cast<const MemTableModel*>(m)) {
        // The row number is that of the rows shown, so the value is read through the table's
        // shown-row functions and not by its position in the stored data.
        const MemTable* t = mt->table();
        const int f = t->fieldIndex(pole);
        if (f < 0 || radek >= t->shownRowCount()) return {};
        return t->shownValueAt(radek, f);
    }
    // Any other model is searched by its headers: the field name may be in the user role or in the
    // visible title, and letter case does not matter.
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal, Qt::UserRole).toString().compare(pole, Qt::CaseInsensitive) == 0 ||
            m->headerData(c, Qt::Horizontal).toString().compare(pole, Qt::CaseInsensitive) == 0)
            return m->data(m->index(radek, c));
    return {};
}

// Tells a missing field from an empty one, which HodnotaVyberu cannot. For a MemTableModel the
// table's fields count, even those not shown as columns.
bool TFrameSF0::MaVyberPole(const QString& pole) const
{
    const QAbstractItemModel* m = DBGridA3->model();
    if (!m) return false;
    if (auto* mt = qobject_cast<const MemTableModel*>(m)) return mt->table()->hasField(pole);
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal, Qt::UserRole).toString().compare(pole, Qt::CaseInsensitive) == 0 ||
            m->headerData(c, Qt::Horizontal).toString().compare(pole, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The item the commands work on: the current line's when the lines grid was
// active last and the line has a number, else the picker row's.
int TFrameSF0::VratAktPol()
{
    // The old item is cleared first, so if neither source has one, callers find a warehouse of 0
    // and empty texts, not the previous item.
    aktSklad = 0;
    aktCislo.clear(), aktNazev.clear(), aktPopis.clear(), aktMJ.clear();
    if (ukazPolx == 1 && DSA2 && DSA2->isActive() && !textPoleRamce(DSA2, "CISLO").isEmpty()) {
        aktSklad = DSA2->hasField(QStringLiteral("SKLAD")) ? DSA2->FieldByName(QStringLiteral("SKLAD")).AsInteger() : 0;
        aktCislo = textPoleRamce(DSA2, "CISLO");
        aktNazev = textPoleRamce(DSA2, "NAZEV");
        aktPopis = textPoleRamce(DSA2, "POPIS");
        aktMJ = textPoleRamce(DSA2, "MJ");
    } else {
        // The picker may show rows without some of these fields; they then come out as 0 or empty.
        aktSklad = HodnotaVyberu(QStringLiteral("SKLAD")).toInt();
        aktCislo = HodnotaVyberu(QStringLiteral("CISLO")).toString();
        aktNazev = HodnotaVyberu(QStringLiteral("NAZEV")).toString();
        aktPopis = HodnotaVyberu(QStringLiteral("POPIS")).toString();
        aktMJ = HodnotaVyberu(QStringLiteral("MJ")).toString();
    }
    return aktSklad;
}

// Any value of ukazPolx other than 2 means the lines grid, including the state before either grid
// was used.
QWidget* TFrameSF0::aktivniGrid() const
{
    return ukazPolx == 2 ? static_cast<QWidget*>(DBGridA3) : static_cast<QWidget*>(DBGridA2);
}

void TFrameSF0::btnB5Click()
{
    // The orders issued for the current line's item, newest first, shown in
    // the picker; the picker's next query brings its own rows back.
    struct HistorieObjednavek : QObject {
        MemTable t{QStringLiteral("DATOBJ")};
        MemTableModel* m = nullptr;
        // The model points into t, so it is deleted in the destructor body, before the member t is
        // destroyed.
        ~HistorieObjednavek() override { delete m; }
    };
    // The object is found by its name and cast without a check, so no other direct child of the
    // frame may be called "DatObj". It is made on first use and belongs to the frame, so later
    // clicks reuse it.
    auto* h = static_cast<HistorieObjednavek*>(findChild<QObject*>(QStringLiteral("DatObj"), Qt::FindDirectChildrenOnly));
    if (!h) {
        h = new HistorieObjednavek;
        h->setObjectName(QStringLiteral("DatObj"));
        h->setParent(this);
        h->m = new MemTableModel(&h->t);
        h->m->setReadOnly(true);
    }
    // While the history is already on show, another click only returns the focus; the rows are not
    // read again, even for a different line.
    if (DBGridA3 && DBGridA3->model() != h->m) {
        const QString cislo = textPoleRamce(DSA2, "CISLO");
        // The rows are read before the picker's model is switched, so after an error the picker
        // still shows what it had.
        try {
            obchod::ramec::VeCteni(DataModule1->pFIBDBData,
                                   [&](db::Transaction& tr) { obchod::NactiHistoriiObjednavek(tr, cislo, h->t); });
        } catch (const std::exception& e) {
            ui::ShowMessage(QString::fromUtf8(e.what()));
            DBGridA2->setFocus(Qt::OtherFocusReason);
            return;
        }
        struct Sloupec { const char *pole, *titulek; int sirka; };
        static const Sloupec sloupce[] = {
            {"DATUM", "Datum", 75},        {"EVIDCIS", "Objednávka", 85}, {"NAZEVDO", "Dodavatel", 160},
            {"SKLAD", "Sklad", 40},        {"MNOZOBJ", "Objednáno", 70},  {"MNOZDOD", "Dodáno", 70},
            {"MNOZPOZ", "Zbývá", 70},      {"CENA", "Cena", 75},          {"DATVYRIZ", "Vyřízeno", 75},
        };
        QStringList pole;
        for (const Sloupec& c : sloupce) {
            const QString p = QLatin1String(c.pole);
            // Columns the query did not bring are left out here, and from the list of widths
            // below.
            if (!h->t.hasField(p)) continue;
            MemFieldDef& d = h->t.fieldDef(h->t.fieldIndex(p));
            d.displayLabel = QString::fromUtf8(c.titulek);
            if (d.type == MemFieldType::Currency) d.displayFormat = QStringLiteral("#,##0.00");
            pole << p;
        }
        h->m->setColumns(pole);
        DBGridA3->setModel(h->m);
        // Two counters are needed: c walks the whole table of columns, while i counts just those
        // shown. If the fourth is missing, the fifth definition sets the width of grid column 3,
        // not 4.
        for (int c = 0, i = 0; c < int(std::size(sloupce)); ++c)
            if (pole.contains(QLatin1String(sloupce[c].pole))) DBGridA3->setColumnWidth(i++, sloupce[c].sirka);
        if (btnB2) btnB2->setEnabled(true);
    }
    DBGridA2->setFocus(Qt::OtherFocusReason);
}

// The picker's row is used only if that grid is active, has rows and knows a warehouse; otherwise
// the current line is used. With neither, the reservation service is called with warehouse 0 and
// empty texts.
void TFrameSF0::btnB6Click()
{
    QWidget* grid = aktivniGrid();
    struct {
        int Sklad = 0;
        QString Cislo, Nazev, Popis, MJ;
    } p;
    if (ukazPolx == 2 && DBGridA3->model() && DBGridA3->model()->rowCount() > 0 && MaVyberPole(QStringLiteral("SKLAD"))) {
        p.Sklad = HodnotaVyberu(QStringLiteral("SKLAD")).toInt();
        p.Cislo = HodnotaVyberu(QStringLiteral("CISLO")).toString();
        p.Nazev = HodnotaVyberu(QStringLiteral("NAZEV")).toString();
        p.Popis = HodnotaVyberu(QStringLiteral("POPIS")).toString();
        p.MJ = HodnotaVyberu(QStringLiteral("MJ")).toString();
    } else if (DSA2 && DSA2->isActive()) {
        p.Sklad = DSA2->hasField(QStringLiteral("SKLAD")) ? DSA2->FieldByName(QStringLiteral("SKLAD")).AsInteger() : 0;
        p.Cislo = textPoleRamce(DSA2, "CISLO");
        p.Nazev = textPoleRamce(DSA2, "NAZEV");
        p.Popis = textPoleRamce(DSA2, "POPIS");
        p.MJ = textPoleRamce(DSA2, "MJ");
    }
    int eb = 31;
    TS003Rec prazdny;
    // The stock services are optional function objects, so each is tested before the call; an
    // unset one leaves just the return of the focus. The same holds for the other card commands.
    if (const auto& rezervace = obchod::SluzbySkladu().rezervaceZbozi)
        rezervace(eb, p.Sklad, p.Cislo, p.Nazev, p.Popis, p.MJ, S003 ? *S003 : prazdny);
    grid->setFocus(Qt::OtherFocusReason);
}

// The partner's information card comes with the address book's firm card:
// until then the button is off (its tooltip says so) and the click only
// gives the focus back to the grid.
void TFrameSF0::btnB7Click()
{
    aktivniGrid()->setFocus(Qt::OtherFocusReason);
}

// The line is used when the lines grid is active and the line has an item number, else the
// picker's row. Both SKLAD and CISLO must exist there, since the picker can also hold the order
// history from btnB5Click.
void TFrameSF0::btnB8Click()
{
    // Chosen before the card opens, so the focus returns to the grid the command started from even
    // if ukazPolx changes meanwhile.
    QWidget* grid = aktivniGrid();
    int sklad = 0;
    QString cislo;
    if (ukazPolx == 1 && DSA2 && DSA2->isActive() && !textPoleRamce(DSA2, "CISLO").isEmpty()) {
        sklad = DSA2->hasField(QStringLiteral("SKLAD")) ? DSA2->FieldByName(QStringLiteral("SKLAD")).AsInteger() : 0;
        cislo = textPoleRamce(DSA2, "CISLO");
    } else if (MaVyberPole(QStringLiteral("SKLAD")) && MaVyberPole(QStringLiteral("CISLO"))) {
        sklad = HodnotaVyberu(QStringLiteral("SKLAD")).toInt();
        cislo = HodnotaVyberu(QStringLiteral("CISLO")).toString();
    }
    if (const auto& karta = obchod::SluzbySkladu().ukazSkladovouKartu)
        karta(sklad, cislo, S003 ? S003->NazevDO.str() : QString(), tabA2 == QLatin1String("S044") ? 1 : 0);
    // This hook runs whether or not a stock card service is set.
    if (PoSkladoveKarte) PoSkladoveKarte();
    grid->setFocus(Qt::OtherFocusReason);
}

// Works from the current line alone; unlike the card commands it does not fall back to the
// picker's row.
void TFrameSF0::opisKartyRadku()
{
    QWidget* grid = aktivniGrid();
    const auto& opis = obchod::SluzbySkladu().opisSkladoveKarty;
    if (opis && DSA2 && DSA2->isActive() && !textPoleRamce(DSA2, "CISLO").isEmpty()) {
        const int sklad = DSA2->hasField(QStringLiteral("SKLAD")) ? DSA2->FieldByName(QStringLiteral("SKLAD")).AsInteger() : 0;
        opis(sklad, textPoleRamce(DSA2, "CISLO"), textPoleRamce(DSA2, "NAZEV"), textPoleRamce(DSA2, "POPIS"),
             textPoleRamce(DSA2, "MJ"));
    }
    grid->setFocus(Qt::OtherFocusReason);
}

void TFrameSF0::btnB9Click()
{
    QWidget* grid = aktivniGrid();
    // Fills aktCislo and aktSklad, which are used below; its return value is the warehouse and is
    // not needed here.
    VratAktPol();
    // A text line without an item, and no item offered below it: no card to show.
    if (aktCislo.trimmed().isEmpty()) ui::ShowMessage(QStringLiteral("Řádek nemá položku, kartu položky nelze zobrazit !"));
    else if (const auto& zapis = obchod::SluzbySkladu().zapisPolozku) zapis(3, aktCislo, aktSklad, 0, nullptr);
    grid->setFocus(Qt::OtherFocusReason);
}

// Rounds an invoice total to an amount the user confirms; the difference goes
// into the rounding amount and the CZK total follows the rate.
void TFrameSF0::btnB10Click()
{
    if (!DSA1 || !DSA1->isActive() || DSA1->IsEmpty()) return;
    if (tabA2 != QLatin1String("H022") && tabA2 != QLatin1String("H024")) return;
    // The earlier rounding is taken off first, so repeating the command does not add one rounding
    // to another. A total of 1235,00 with 0,40 of rounding starts again from 1234,60.
    const Currency neZaokr = DSA1->FieldByName(QStringLiteral("FAKTCELK")).AsCurrency() -
                             DSA1->FieldByName(QStringLiteral("KCZAOK")).AsCurrency();
    QString odpoved = Zaokrouhli(0, neZaokr).toString(2, QLatin1Char(','));
    if (!zadejTextRamce(this, QStringLiteral("Zaokrouhlení"), QStringLiteral("Zadej celkovou částku"), odpoved)) return;
    // A dot is turned into a comma before parsing, so 1234.50 and 1234,50 are read alike.
    const auto nova = Currency::parse(odpoved.trimmed().replace(QLatin1Char('.'), QLatin1Char(',')));
    if (!nova) {
        ui::ShowMessage(QStringLiteral("Zadaná hodnota je nesprávná !"));
        return;
    }
    const Currency rozdil = *nova - neZaokr;
    // A difference of a whole unit or more, either way, needs a confirmation. From 1234,60 the
    // amount 1235 gives 0,40 and passes; 1236 gives 1,40 and is asked about.
    if (rozdil >= Currency::fromInt(1) || rozdil <= Currency::fromInt(-1)) {
        if (!ui::Question(QStringLiteral("POZOR ! Zaokrouhlení = ") + rozdil.toString(2, QLatin1Char(',')) +
                          QStringLiteral(" !!!\r\rOpravdu zaokrouhlit ?")))
            return;
    }
    // A missing, null or zero field counts as 1, so a document without a rate keeps its amount and
    // the division below never has a zero divisor.
    auto kladne = [this](const char* pole) {
        if (!DSA1->hasField(QLatin1String(pole))) return Currency::fromInt(1);
        const MemField f = DSA1->FieldByName(QLatin1String(pole));
        return f.isNull() || f.AsCurrency().isZero() ? Currency::fromInt(1) : f.AsCurrency();
    };
    if (DSA1->state() == MemTable::State::Browse) DSA1->Edit();
    DSA1->FieldByName(QStringLiteral("FAKTCELK")).setAsCurrency(*nova);
    if (DSA1->hasField(QStringLiteral("KCCELC")))
        DSA1->FieldByName(QStringLiteral("KCCELC")).setAsCurrency(*nova * kladne("KURZ") / kladne("KOEFKURZU"));
    DSA1->FieldByName(QStringLiteral("KCZAOK")).setAsCurrency(rozdil);
}

// Stock, open orders both ways, recent sales and the quantity to order of
// the item of `ds1`, for supplier orders.
void TFrameSF0::UkazStavVObj(MemTable& ds1)
{
    if (TS001.ObjVStavPol <= 0 || !DataModule1) return;
    // The results are written into the current row, so it must already be open for editing; in any
    // other state nothing is calculated.
    if (ds1.state() != MemTable::State::Edit && ds1.state() != MemTable::State::Insert) return;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // Sales are counted from ObjVPocDnu days back, so 30 starts thirty days before today.
        stock::StavPolozkyObjednavek s = stock::NactiStavPolozky(
            tr, ds1.FieldByName(QStringLiteral("Cislo")).AsString(), programtime::today().addDays(-TS001.ObjVPocDnu));
        // Stock and minimum come from the row itself, not from the query, and must be in s before
        // KObjednani works out the quantity to order.
        s.Zust = ds1.FieldByName(QStringLiteral("Zust")).AsCurrency();
        s.Min1 = ds1.FieldByName(QStringLiteral("Min1")).AsCurrency();
        ds1.FieldByName(QStringLiteral("ObjV")).setAsCurrency(s.ObjV);
        ds1.FieldByName(QStringLiteral("ObjP")).setAsCurrency(s.ObjP);
        ds1.FieldByName(QStringLiteral("Prod")).setAsCurrency(s.Prod);
        ds1.FieldByName(QStringLiteral("ObjX")).setAsCurrency(stock::KObjednani(s));
    } catch (const std::exception& e) {
        // The fields are written only after the query has succeeded, so a failed read leaves them
        // unchanged and the message in errText.
        errText = QString::fromUtf8(e.what());
    }
}

// A title click sorts the lines by its column; a second click within the
// timer's interval, or with Shift, adds the column to the sort.
void TFrameSF0::DBGridA2TitleClick(int column, Qt::KeyboardModifiers mod)
{
    if (!tridPol || tabA2 == QLatin1String("H022") || tabA2 == QLatin1String("H024")) return;
    if (!DSA2 || !DSA2->isActive() || !DataSourceA2) return;
    shiftKey = mod & Qt::ShiftModifier;
    const QString pole = DataSourceA2->fieldName(column).toUpper();
    if (pole.isEmpty()) return;
    // With Ctrl held the column sorts in descending order.
    const QString klic = pole + ((mod & Qt::ControlModifier) ? QStringLiteral(" desc") : QString());
    QString seznam = DSA2->indexFieldNames();
    QStringList casti = seznam.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    bool uz = false;
    // Only the part before the space is compared, so "CENA desc" counts as CENA already being in
    // the sort.
    for (const QString& c : casti) uz = uz || c.section(QLatin1Char(' '), 0, 0).compare(pole, Qt::CaseInsensitive) == 0;
    // After NAZEV, a quick Ctrl click on CENA gives "NAZEV;CENA desc". Another click on CENA finds
    // it in the list and starts afresh with "CENA" alone, as does any click without Shift once the
    // timer has run out.
    if ((TimerSF0->isActive() || shiftKey) && !uz) seznam = casti.isEmpty() ? klic : seznam + QLatin1Char(';') + klic;
    else seznam = klic;
    DSA2->setIndexFieldNames(seznam);
    ObarviTitulky(*DataSourceA2, seznam);
    // Each sorting click restarts the 1.5 seconds, so a longer chain of columns can be built as
    // long as no pause exceeds it.
    TimerSF0->start(1500);
}

// "+" on the numeric pad in the picker: the row becomes a line with the typed quantity.
void TFrameSF0::PridejZVyberu()
{
    if (!DSA2 || !DSA2->isActive() || !DBGridA3->model() || DBGridA3->model()->rowCount() == 0) return;
    QString mnoz;
    if (!zadejTextRamce(this, QStringLiteral("Přidá položku do dokladu"), QStringLiteral("Zadej množství"), mnoz)) return;
    // A line still being edited is not disturbed: the new one is added only from Browse.
    if (DSA2->state() != MemTable::State::Browse) return;
    DSA2->Append();
    // NaplnPol fills the new line from the picker, so the typed quantity is set after it. The
    // state is tested again before each write, because the line may no longer be open by then.
    NaplnPol();
    if (const auto m = Currency::parse(mnoz.trimmed()))
        if (DSA2->state() != MemTable::State::Browse) DSA2->FieldByName(QStringLiteral("MNOZ")).setAsCurrency(*m);
    if (DSA2->state() != MemTable::State::Browse) DSA2->Post();
    const QModelIndex i = DBGridA3->currentIndex();
    // Moves to the next row so that the key can be pressed repeatedly, and stops at the last: in
    // five rows, row index 4 stays 4. With no current cell the column is -1, which is raised to 0.
    const int dalsi = std::min((i.isValid() ? i.row() : 0) + 1, DBGridA3->model()->rowCount() - 1);
    DBGridA3->setCurrentIndex(DBGridA3->model()->index(dalsi, std::max(0, i.column())));
}
