// The stock-movement window: the picker's filter, count, title sort and cell
// looks, and the line helpers the line entry, fills and imports call (an item
// into a line, a new barcode of an item, the hose assembly, the bulk changes
// of the lines, the acquisition-cost lines). The data work is the line
// helpers' service (pomocneradky.h).
#include "stock/pohyb/forms21.h"
#include <QBrush>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QApplication>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <optional>
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "shared/text/rounding.h"
#include "stock/pohyb/formsdw.h"
#include "stock/pohyb/pomocneradky.h"
#include "stock/pohyb/vyberpohybu.h"
#include "stock/sluzby/ceny.h"
#include "stock/sluzby/polozky.h"

using namespace stock::pohyb;

// Named so that the module's other files compiled in the same unit see none of them.
namespace forms21_pomocne_detail {

QString t8Pom(const char* t) { return QString::fromUtf8(t); }

bool upravovanRadekP(const MemTable& t)
{
    return t.state() == MemTable::State::Edit || t.state() == MemTable::State::Insert;
}

// A handler added after those already set on the table's event.
void pripojUdalost(MemTable::Event& u, MemTable::Event dalsi)
{
    // The first handler is copied into the new closure, so handlers nest and run in the order they
    // were added. When an earlier one throws, the later ones are not called.
    if (!u) {
        u = std::move(dalsi);
        return;
    }
    u = [prvni = u, dalsi = std::move(dalsi)](MemTable& t) {
        prvni(t);
        dalsi(t);
    };
}

// A value written into the line's field by the text a user would type: a
// number field takes the number, a text field the text.
void nastavText(MemTable& t, const char* pole, const QString& hodnota)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    // A table without the field is left alone, so callers need not ask for it first.
    if (i < 0) return;
    const MemField f = t.FieldByName(QLatin1String(pole));
    switch (t.fieldDef(i).type) {
    // Text that is no whole number becomes 0: "12" gives 12, "12a" gives 0.
    case MemFieldType::SmallInt:
    case MemFieldType::Integer:
    case MemFieldType::LargeInt: f.setAsInteger(hodnota.toLongLong()); break;
    // The text is cut to the field's size, so with size 5 "1234567" goes in as "12345". A size of
    // 0 means no limit.
    default: f.setAsString(t.fieldDef(i).size > 0 ? hodnota.left(t.fieldDef(i).size) : hodnota);
    }
}

// Each line of the lines table given to `zmen` in edit and posted; a line its
// rules refuse stays as it was. The cursor goes back to the line it stood on.
template <class Zmena>
void zmenKazdyRadek(MemTable& r, Zmena zmen)
{
    if (!r.isActive()) return;
    // A line still being typed is finished first, because the loop below moves the cursor. If it
    // cannot be posted, its changes are dropped.
    if (upravovanRadekP(r)) {
        try {
            if (!r.Post()) r.Cancel();
        } catch (const MemTableError&) {
            if (upravovanRadekP(r)) r.Cancel();
        }
    }
    if (r.IsEmpty()) return;
    const int radek = r.RecNo();
    // This does more than stop repainting: S092BeforeEditPomocne leaves the quantity ledger alone
    // while the controls are disabled, so the edits below take nothing out of it.
    r.DisableControls();
    // Lines are reached by position, counted from 1, so `zmen` must neither add nor delete a line.
    for (int i = 1; i <= r.RecordCount(); ++i) {
        r.setRecNo(i);
        try {
            r.Edit();
            zmen(r);
            if (!r.Post()) r.Cancel();
        } catch (const MemTableError&) {
            if (upravovanRadekP(r)) r.Cancel();
        }
    }
    if (radek >= 1 && radek <= r.RecordCount()) r.setRecNo(radek);
    r.EnableControls();
}

// A text asked in a dialog titled "Prodej hadic"; nothing when cancelled.
std::optional<QString> zeptejHadice(QWidget* rodic, const QString& otazka, const QString& vychozi)
{
    QInputDialog d(rodic);
    d.setObjectName(QStringLiteral("DialogProdejHadic"));
    d.setWindowTitle(t8Pom("Prodej hadic"));
    d.setLabelText(otazka);
    d.setTextValue(vychozi);
    // An accepted empty text comes back as an empty string, which the caller can tell from a
    // cancelled dialog.
    if (SpustDialog(d) != QDialog::Accepted) return std::nullopt;
    return d.textValue();
}

} // namespace forms21_pomocne_detail

using namespace forms21_pomocne_detail;

// Called once, when the grids, edits and models exist: pripojUdalost adds to what is already set,
// so a second call would make each handler run twice and count the costs twice. Controls that were
// not built are passed over.
void TFormS21::PostavPomocne()
{
    // "Pořizovací náklady": the goods, the costs and both together below the cost lines.
    if (DBGridNaklady && DBGridNaklady->parentWidget()) {
        if (auto* v = qobject_cast<QVBoxLayout*>(DBGridNaklady->parentWidget()->layout())) {
            auto* radek = new QHBoxLayout;
            const auto edit = [this, radek](const char* jmeno, const char* popis) {
                radek->addWidget(new QLabel(t8Pom(popis)));
                auto* e = new QLineEdit;
                e->setObjectName(QLatin1String(jmeno));
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);
                e->setAlignment(Qt::AlignRight);
                radek->addWidget(e);
                return e;
            };
            EditCP = edit("EditCP", "Cena zboží:");
            EditPN = edit("EditPN", "Pořizovací náklady:");
            EditCE = edit("EditCE", "Celkem:");
            // The row has no owner until this call; the layout then takes it over, and its labels
            // and edits become children of the page.
            v->addLayout(radek);
        }
    }
    MemTable& n = pamet.S093;
    pripojUdalost(n.BeforePost, [this](MemTable&) { S093BeforePost(); });
    // The price before the change is kept so that the post adds only the difference. With several
    // lines, a total of 500 and a line going from 100 to 150, AfterPost gives 500 + 150 - 100 =
    // 550.
    pripojUdalost(n.BeforeEdit, [this](MemTable& t) { pom_PN1 = t.CastkaPole(QStringLiteral("CENA")); });
    pripojUdalost(n.AfterPost, [this](MemTable& t) {
        // The only cost line of a document is its total (whatever a document before left).
        if (t.RecordCount() == 1) celkovePN = t.CastkaPole(QStringLiteral("CENA"));
        else celkovePN = celkovePN + t.CastkaPole(QStringLiteral("CENA")) - pom_PN1;
        // Zeroed so that the old price is not taken off once more by the post of the next new
        // line.
        pom_PN1 = Currency();
        UkazSouctyNakladu();
    });
    // The price has to be read before the delete, while the line is still the current one.
    pripojUdalost(n.BeforeDelete, [this](MemTable& t) {
        celkovePN -= t.CastkaPole(QStringLiteral("CENA"));
        UkazSouctyNakladu();
    });

    // The lines: a line going into edit, an edit cancelled or posted.
    MemTable& r = pamet.S092;
    pripojUdalost(r.BeforeEdit, [this](MemTable&) { S092BeforeEditPomocne(); });
    pripojUdalost(r.AfterCancel, [this](MemTable&) {
        // Gives back what S092BeforeEditPomocne took out: a line of 5 was written as -5 when its
        // edit began and is written as +5 here. Without platny nothing was taken out and nothing
        // is returned.
        if (odecetRadku_.platny) sluzba->ZapisMnozDok(odecetRadku_.sklad, odecetRadku_.cislo, odecetRadku_.mnoz, Currency());
        odecetRadku_ = {};
    });
    pripojUdalost(r.AfterPost, [this](MemTable&) {
        // After a post there is nothing to give back; the record is dropped so that a later cancel
        // cannot return the old quantity.
        odecetRadku_ = {};
        UkazSouctyNakladu();   // the goods' value changed
    });
    // The sale-price page reprices the lines it shows: it neither adds nor removes one.
    const auto naStranceCen = [this] {
        // The focus may be on the grid itself or on a cell editor inside it, and both count as
        // being on the page.
        QWidget* f = QApplication::focusWidget();
        return DBGridCeny && f && (f == DBGridCeny || DBGridCeny->isAncestorOf(f));
    };
    pripojUdalost(r.BeforeInsert, [naStranceCen](MemTable&) {
        if (naStranceCen()) MemTable::Abort();
    });
    pripojUdalost(r.BeforeDelete, [this, naStranceCen](MemTable&) {
        // This handler was added before the next BeforeDelete one, so the ban is decided before a
        // line is noted for the ledger.
        if (naStranceCen()) MemTable::Abort();
        stav.zapCarKod = false;
    });
    // The figures after a delete follow the line that became current; the
    // deleted line's item keeps in the ledger what its remaining lines hold.
    pripojUdalost(r.BeforeDelete, [this](MemTable& t) {
        // Cleared first, so that a delete during loading, or of a line without CISLO, leaves
        // AfterDelete nothing to do.
        smazanyRadek_ = {};
        if (stav.nacitani || t.IsEmpty()) return;
        const QString cislo = t.TextPole(QStringLiteral("CISLO")).trimmed();
        if (!cislo.isEmpty()) smazanyRadek_ = {t.FieldByName(QStringLiteral("SKLAD")).AsInteger(), cislo, Currency(), true};
    });
    pripojUdalost(r.AfterDelete, [this](MemTable& t) {
        const OdecetRadku s = smazanyRadek_;
        smazanyRadek_ = {};
        if (!s.platny) return;
        const int fs = t.fieldIndex(QStringLiteral("SKLAD")), fc = t.fieldIndex(QStringLiteral("CISLO")),
                  fm = t.fieldIndex(QStringLiteral("MNOZ"));
        Currency zbyva;
        // valueAt counts rows from 0, unlike RecNo, and reads them without moving the cursor. The
        // same item may stand on several lines, so all of them are added up.
        for (int i = 0; i < t.RecordCount(); ++i)
            if (t.valueAt(i, fs).toInt() == s.sklad && t.valueAt(i, fc).toString().trimmed() == s.cislo)
                zbyva += t.valueAt(i, fm).value<Currency>();
        // ZapisMnozDok takes a change, not a new value, so the present figure is subtracted. With
        // 8 in the ledger and 3 on the remaining lines it writes -5; with no line left it takes
        // the whole 8 away.
        sluzba->ZapisMnozDok(s.sklad, s.cislo, zbyva - sluzba->VratMnozDok(s.sklad, s.cislo), Currency());
        UkazSouctyNakladu();
    });
    if (DBGrid1 && DBGrid1->selectionModel())
        connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& nyni, const QModelIndex& predtim) {
                    // Only a change of column counts as entering it; moving up or down within one
                    // column does nothing. The first cell ever entered has no valid predecessor
                    // and does count.
                    if (!nyni.isValid() || (predtim.isValid() && predtim.column() == nyni.column())) return;
                    VstupDoSloupceRadku(ModelS092->fieldName(nyni.column()));
                });

    // The picker: title sort, cell looks, count, the tyre sizes typed into the name search.
    if (DBGrid2) {
        DBGrid2->horizontalHeader()->setSectionsClickable(true);
        connect(DBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this](int c) { TitulekVyberuClick(c); });
    }
    if (ModelVyberu) {
        ModelVyberu->setCellStyle([this](int radek, const QString& pole, int role) {
            return VzhledBunkyVyberu(radek, pole, role);
        });
        connect(ModelVyberu, &MemTableModel::currentRowChanged, this, [this](int) { UkazPocetPol(); });
    }
    // textEdited reports only what the user types, so the clearing done by EditClear does not come
    // through here.
    if (EditNazev)
        connect(EditNazev, &QLineEdit::textEdited, this, [this] {
            if (stav.vyber.upravNazev) stock::UpravNazevPol(EditNazev, stav.vyber.upravNazev);
        });
}

// ---- the picker

void TFormS21::PripravFiltrPol()
{
    // Only prepares the filter: the result is kept in filtrPol, filtrJenSkladem and filtrDnu,
    // which the row test of PrepniFiltrPol reads. The picker's source and the document type go in,
    // so it has to be run again when either changes.
    PodminkyFiltruVyberu p;
    p.zdroj = ZdrojVyberu();
    p.pprodej = stav.pprodej;
    p.ppVyberNul = TS002.PPVyberNul.str();
    p.typ = stav.S003.Typ.str();
    p.pocDnu = TS001.S011_PocDnu;
    p.pocDnuNA = TS001.S011_PocDnuNA;
    const FiltrVyberuPohybu f = FiltrAktualnichPolozek(p);
    filtrPol = f.text;
    filtrJenSkladem = f.jenSkladem;
    filtrDnu = f.dnu;
    // With no filter text there is nothing to switch on, so a switch left on from before is
    // dropped.
    if (filtrPol.isEmpty()) filtrPolZapnut = false;
}

// The filter can be on only over ZdrojKarty and with a filter text. In the other cases it is
// switched off, but the row test is still set, since narrowing by description does not depend on
// the switch.
void TFormS21::PrepniFiltrPol(int rezim)
{
    const auto nastav = [this] {
        if (!vyber.isActive()) return;
        // The test reads the form's fields and switches when it runs, not when it is set, so it
        // has to be set again after each change for the rows to be judged anew.
        vyber.setFilter([this](const MemTable& t) {
            // The description typed after a search by number or name narrows its rows.
            if (TS001.ZpusPopis == 1 && EditPopis && EditCislo && EditNazev
                && (!EditCislo->text().trimmed().isEmpty() || !EditNazev->text().trimmed().isEmpty())
                && !PopisVyhovuje(t.TextPole(QStringLiteral("POPIS")), EditPopis->text().trimmed()))
                return false;
            if (!filtrPolZapnut) return true;
            FiltrVyberuPohybu f;
            f.text = filtrPol;
            f.jenSkladem = filtrJenSkladem;
            f.dnu = filtrDnu;
            // A row without BEZPOHYBU, or with null in it, is taken as 0.
            const int bezPohybu =
                t.hasField(QStringLiteral("BEZPOHYBU")) && !t.FieldByName(QStringLiteral("BEZPOHYBU")).isNull()
                    ? t.FieldByName(QStringLiteral("BEZPOHYBU")).AsInteger()
                    : 0;
            return RadekProchazi(f, t.CastkaPole(QStringLiteral("ZUSTSKUT")), bezPohybu, t.TextPole(QStringLiteral("DRUH")));
        });
    };
    if (!filtrPol.isEmpty() && ZdrojVyberu() == ZdrojKarty) {
        if (rezim == 0) filtrPolZapnut = false;
        else if (rezim == 1) filtrPolZapnut = true;
        else if (rezim == 2) filtrPolZapnut = !filtrPolZapnut;
        // Any other mode applies the filter as it stands (the description changed).
        nastav();
        // A filter that would leave nothing shows every row again.
        if (filtrPolZapnut && vyber.isActive() && vyber.IsEmpty()) {
            filtrPolZapnut = false;
            nastav();
        }
    } else {
        filtrPolZapnut = false;
        nastav();
    }
    if (BitBtnF11) BitBtnF11->setText(filtrPolZapnut ? t8Pom("F11 Všechny") : t8Pom("F11 Aktuální"));
    UkazPocetPol();
}

void TFormS21::UkazPocetPol()
{
    if (!vyber.isActive()) {
        UkazPozici(0, 0, 0);
        return;
    }
    // With the filter on, the count is that of the rows left in the table; with it off it is
    // pocetPol, kept apart from the table.
    if (filtrPolZapnut) UkazPozici(vyber.RecNo(), vyber.RecordCount(), vyber.RecordCount());
    else UkazPozici(vyber.RecNo(), pocetPol, pocetPol);
}

void TFormS21::TitulekVyberuClick(int sloupec)
{
    if (!vyber.isActive() || !ModelVyberu) return;
    const QString pole = ModelVyberu->fieldName(sloupec);
    if (pole.isEmpty() || !vyber.hasField(pole)) return;
    StavVyberu& s = stav.vyber;
    // A second click on the same title turns the order round, another title starts ascending.
    // Clicking NAZEV twice sorts first by "NAZEV" and then by "NAZEV DESC".
    if (pole.compare(s.sortPolFName, Qt::CaseInsensitive) == 0) {
        s.sortPolAsc = !s.sortPolAsc;
    } else {
        s.sortPolFName = pole;
        s.sortPolAsc = true;
    }
    vyber.setIndexFieldNames(s.sortPolAsc ? pole : pole + QStringLiteral(" DESC"));
    ObarviTitulkyVyberu();
}

// Asked for one cell and one role at a time. An empty QVariant means this method has no say in
// that role. The columns are tried in turn and a matching one returns at once, so a new rule for
// the same column belongs inside its block.
QVariant TFormS21::VzhledBunkyVyberu(int radek, const QString& pole, int role) const
{
    const auto hodnota = [this, radek](const char* n) {
        const int i = vyber.fieldIndex(QLatin1String(n));
        // The row number is the one shown in the grid, so the value is read by shown position and
        // not by the order of the stored records. A missing field gives an empty value.
        return i < 0 ? QVariant() : vyber.shownValueAt(radek, i);
    };
    const auto castka = [&](const char* n) {
        const QVariant v = hodnota(n);
        // A missing field and a null both count as zero, so callers need no test of their own. A
        // value already held as Currency is taken as it is, without a detour through double.
        if (!v.isValid() || v.isNull()) return Currency();
        return v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>() : Currency::fromDouble(v.toDouble());
    };
    const auto tucne = [] {
        QFont f;
        f.setBold(true);
        return QVariant(f);
    };
    const QString p = pole.toUpper();
    if (p == QLatin1String("ZUSTSKUT") && ZdrojVyberu() == ZdrojKarty) {
        const QString sklad = hodnota("SKLAD").toString().trimmed();
        // Commas round both the list and the code make only a whole code match: "1,12" becomes
        // ",1,12,", which holds ",1," and ",12," but not ",2,". The list must have no spaces after
        // its commas, or the code behind the space is not found.
        const bool mistni =
            (QLatin1Char(',') + TS001.MistniSklady.trimmed() + QLatin1Char(',')).contains(QLatin1Char(',') + sklad + QLatin1Char(','));
        if (!mistni) {
            if (role == Qt::BackgroundRole) return QBrush(QColor(0xDD, 0xDD, 0xDD));
            return {};
        }
        if (role == Qt::ForegroundRole) return QBrush(Qt::blue);
        if (role == Qt::FontRole) return tucne();
        return {};
    }
    if (p == QLatin1String("MNOZREZ")) {
        // Judged by the row's own value: a zero or missing quantity keeps the plain look.
        if (castka("MNOZREZ").isZero()) return {};
        if (role == Qt::ForegroundRole) return QBrush(Qt::darkGreen);
        if (role == Qt::FontRole) return tucne();
        return {};
    }
    if (p == QLatin1String("POZNAMKA1")) {
        if (role == Qt::ForegroundRole) return QBrush(Qt::red);
        if (role == Qt::FontRole) return tucne();
        return {};
    }
    if (p == QLatin1String("POPIS") && Volby.CenyVOMO) {
        if (role == Qt::BackgroundRole && hodnota("POPIS").toString().contains(QLatin1String("DOT")))
            return QBrush(QColor(0xFF, 0xC0, 0xCB));
        return {};
    }
    // The shown price is worked out here only for a sale in another rate than 1 or with CenyVOMO
    // on; otherwise the cell falls through to the empty result at the end.
    if ((p == QLatin1String("PCENA") || p == QLatin1String("PCENAD")) && stav.S003.Typ.str().trimmed() == QLatin1String("PR")
        && (stav.kurzCen != Currency::fromInt(1) || Volby.CenyVOMO)) {
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        Currency cena = castka(p == QLatin1String("PCENA") ? "PCENA" : "PCENAD");
        if (Volby.CenyVOMO) {
            // xCena works on an item record, so the row's values are copied into one. The discount
            // it hands back in sleva is not shown in the picker.
            stock::PolozkaXCena x;
            x.CISLO = hodnota("CISLO").toString().trimmed();
            x.STAT1 = hodnota("STAT1").toString().trimmed();
            x.KATSLEV = hodnota("KATSLEV").toString().trimmed();
            x.PCENA = castka("PCENA");
            x.PCENAD = castka("PCENAD");
            Currency sleva;
            cena = stock::xCena(p == QLatin1String("PCENAD"), stav.S003.Dealer.str(), sleva, x);
        }
        // The price is divided by the rate, so 250 at a rate of 25 shows as 10. The test for a
        // positive rate also keeps out a division by zero.
        if (stav.kurzCen > Currency() && stav.kurzCen != Currency::fromInt(1)) cena = Zaokrouhli(-2, cena / stav.kurzCen);
        // The trailing spaces hold the right-aligned figure off the edge of the cell.
        return format::formatN(cena, 12, TS001.PocDmCena).trimmed() + QStringLiteral("   ");
    }
    return {};
}

void TFormS21::EditClear()
{
    for (QLineEdit* e : {EditCislo, EditNazev, EditPopis, EditCena})
        if (e) e->clear();
}

// ---- the lines

void TFormS21::VstupDoSloupceRadku(const QString& pole)
{
    MemTable& r = pamet.S092;
    if (!r.isActive()) return;
    const QString p = pole.toUpper();
    if (p == QLatin1String("CISLO")) {
        // An empty table in browse has no line to read; a first line just being added is in insert
        // and is read as usual.
        const QString cislo = r.IsEmpty() && r.state() == MemTable::State::Browse ? QString() : r.TextPole(p).trimmed();
        // "###" stands for a line that had no number yet, so the remembered value is never empty.
        stav.puvCisloPol = cislo.isEmpty() ? QStringLiteral("###") : cislo;
        const int c = r.fieldIndex(p);
        if (c < 0) return;
        const bool novy = r.state() == MemTable::State::Insert;
        const bool existujici = (r.state() == MemTable::State::Browse && !r.IsEmpty()) || r.state() == MemTable::State::Edit;
        // readOnly belongs to the column, not to the line, so it is set again on each entry. A new
        // line always takes a number, an existing one only when OpravyCis is not 0.
        if (novy) r.fieldDef(c).readOnly = false;
        else if (existujici) r.fieldDef(c).readOnly = TS001.OpravyCis == 0;
    } else if (p == QLatin1String("MNOZ")) {
        mnozTxt.clear();
    }
}

void TFormS21::S092BeforeEditPomocne()
{
    MemTable& r = pamet.S092;
    stav.puvMnozRadku = r.CastkaPole(QStringLiteral("MNOZ"));
    // The post gives the line's quantity back to the ledger; a routine that
    // changes lines without the after-post figures leaves the ledger alone.
    odecetRadku_ = {};
    if (!r.ControlsDisabled() && !stav.nacitani && !stav.zapisAltPol) {
        const QString cislo = r.TextPole(QStringLiteral("CISLO")).trimmed();
        if (!cislo.isEmpty()) {
            const int sklad = r.FieldByName(QStringLiteral("SKLAD")).AsInteger();
            // While the line is edited the ledger holds only the rest of the document: with 8 in
            // it and 5 on this line, 3 remain. The record on the next line lets a cancel put the 5
            // back.
            sluzba->ZapisMnozDok(sklad, cislo, -stav.puvMnozRadku, Currency());
            odecetRadku_ = {sklad, cislo, stav.puvMnozRadku, true};
        }
    }
    const int c = r.fieldIndex(QStringLiteral("CISLO"));
    if (c >= 0) r.fieldDef(c).readOnly = TS001.OpravyCis == 0;
}

// Fills the current line from the item's card but does not post it; the caller posts or cancels.
// The card is read before the line goes into edit, so a database error or an unknown item leaves
// the line and its state alone. zpus is only passed on to NaplnRadekPolozkou.
void TFormS21::NaplnPol2(const QString& skl, const QString& cis, int zpus)
{
    MemTable& r = pamet.S092;
    if (!r.isActive() || !DataModule1) return;
    QVariantMap pol;
    try {
        pol = NactiPolozkuKarty(DataModule1->pFIBDBData, skl.trimmed().toInt(), cis.trimmed());
    } catch (const std::exception& e) {
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    if (pol.isEmpty()) return;
    // A line already in edit or insert is filled as it stands, so the values typed so far are not
    // lost by opening another.
    if (r.state() == MemTable::State::Browse) {
        if (r.IsEmpty()) r.Append();
        else r.Edit();
    }
    const TS003Rec& s3 = stav.S003;
    PodminkyNaplneni p;
    p.typ = s3.Typ.str();
    p.zpus = zpus;
    p.procPrir = TS001.ProcPrir;
    p.cenaSDph = stock::CenaSDPH(s3.TypCeny.str());
    p.dph1 = Currency::fromDouble(s3.DPH1);
    p.dph2 = Currency::fromDouble(s3.DPH2);
    p.dph3 = Currency::fromDouble(s3.DPH3);
    p.fUhrSleva = s3.FUhrSleva;
    p.fUhrMinKc = s3.FUhrMinKc;
    p.novyKodCeka = stav.zapCarKod;
    const int sklad = skl.trimmed().toInt();
    const QString cislo = cis.trimmed();
    // The callback refers to locals of this method, so it may be called only during
    // NaplnRadekPolozkou below and must not be kept for later.
    p.cenaZakaznika = [this, &r, &pol, sklad, cislo, &s3](Currency zaklad, Currency& sleva, Currency sazba) {
        // With CenyVOMO the price comes from the line itself, so the base price and rate handed to
        // the callback are not used; the other branch works from them and from the card's values.
        if (Volby.CenyVOMO) return stock::xCena(stock::CenaSDPH(s3.TypCeny.str()), s3.Dealer.str(), sleva, r);
        return stock::DealerCena(zaklad, sklad, cislo, pol.value(QStringLiteral("KATSLEV")).toString().trimmed(),
                                 pol.value(QStringLiteral("STAT1")).toString().trimmed(), s3, sleva, sazba, nullptr);
    };
    NaplnRadekPolozkou(r, pol, p);
    if (p.typ.trimmed() == QLatin1String("NA")) UkazInfoPol();
}

// Takes the code waiting in carKod1 and decides with the user whether it becomes the item's code,
// an alternative one, or nothing. zapCarKod and altCarKod carry the decision down to the writing
// and are both false once a decision has been carried out.
void TFormS21::ZapisCarKod(const QString& cislo)
{
    const QString novy = carKod1.trimmed();
    const QString polozka = cislo.trimmed();
    if (novy.isEmpty() || polozka.isEmpty() || !DataModule1) return;
    MemTable& r = pamet.S092;
    db::Database& data = DataModule1->pFIBDBData;
    // Changes the line only if it is already open; it never puts a line into edit by itself.
    const auto kodDoRadku = [&r](const QString& kod) {
        if (upravovanRadekP(r) && r.hasField(QStringLiteral("CARKOD"))) nastavText(r, "CARKOD", kod);
    };
    QString soucasny;
    try {
        soucasny = SoucasnyCarKod(data, polozka);
    } catch (const std::exception& e) {
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    // A code no item can hold is refused before anything is asked or written.
    const QString chyba = ChybaCarKodu(novy);
    if (!chyba.isEmpty()) {
        dotazy.Oznameni(chyba);
        kodDoRadku(soucasny);
        carKod1.clear();
        stav.zapCarKod = stav.altCarKod = false;
        return;
    }
    const bool pravo = !FormH02 || FormH02->PravoTab(QStringLiteral("S010"), QStringLiteral("F9"));
    // altCarKod starts from false, while zapCarKod keeps the value the caller set unless one of
    // the branches below changes it.
    stav.altCarKod = false;
    if (!soucasny.isEmpty()) {
        TFormSDW d(this);
        d.Memo1->appendPlainText(t8Pom("Původní : ") + soucasny);
        d.Memo1->appendPlainText(t8Pom("Nový kód: ") + novy);
        // Without the right to change items the overwrite button is off, but the dialog still
        // opens.
        d.btnPrepsat->setEnabled(pravo);
        const int v = SpustDialog(d);
        // A result above 20 asks for a write; any other, a closed dialog included, leaves the
        // item's code alone.
        stav.zapCarKod = v > 20;
        stav.altCarKod = v == TFormSDW::Alternativni;
    } else if (!pravo) {
        // Only a user who may change items gives an item its barcode.
        if (stav.zapCarKod)
            dotazy.Oznameni(t8Pom("Nemáte oprávnění opravovat položky,\rčárový kód ") + novy + t8Pom(" nebude položce ")
                            + polozka + t8Pom(" zapsán !"));
        stav.zapCarKod = false;
    } else if (!dotazy.Otazka(t8Pom("Položce ") + polozka + t8Pom(" bude zapsán\rnový čárový kód ") + novy, true)) {
        stav.zapCarKod = false;
    }

    TVysledekUkonu v;
    // Tells a write that failed from one that was not tried: v is also filled with defaults when
    // nothing was written, and that must not be reported as an error.
    bool zapsano = false;
    // Asked before zapCarKod, because the answer to the dialog can set both and the alternative
    // has to win.
    if (stav.altCarKod) {
        v = ZapisCarKoduPolozky(data, polozka, novy, ZapisKodu::Alternativni, pravo);
        zapsano = true;
    } else if (stav.zapCarKod) {
        v = ZapisCarKoduPolozky(data, polozka, novy, ZapisKodu::Polozce, pravo);
        zapsano = true;
    } else {
        // Nothing is written to the item, so the line goes back to the code the item has now.
        kodDoRadku(soucasny);
    }
    stav.zapCarKod = false;
    stav.altCarKod = false;
    if (zapsano && !v.hotovo()) {
        // The line keeps the code: the user may try again with the next post.
        dotazy.Oznameni(v.zprava);
        return;
    }
    carKod1.clear();
}

// A failed query is announced and gives zero, the same result as an item with nothing reserved.
Currency TFormS21::ZjistiMnozRez(int sklad, const QString& cislo, int64_t evidCis)
{
    if (!DataModule1) return {};
    try {
        return MnozstviRezervovane(DataModule1->pFIBDBData, sklad, cislo.trimmed(), evidCis);
    } catch (const std::exception& e) {
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return {};
    }
}

// As with ZjistiMnozRez, zero may also mean that the balance could not be read; the user has then
// seen the message.
Currency TFormS21::ZjistiZustatek(int sklad, const QString& cislo)
{
    if (!DataModule1) return {};
    try {
        return ZustatekKarty(DataModule1->pFIBDBData, sklad, cislo.trimmed());
    } catch (const std::exception& e) {
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return {};
    }
}

// A database error also answers false, so false does not prove that the number is free.
bool TFormS21::PolozkaExistuje(const QString& cislo)
{
    if (!DataModule1) return false;
    try {
        return PolozkaSCislem(DataModule1->pFIBDBData, cislo.trimmed());
    } catch (const std::exception& e) {
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return false;
    }
}

void TFormS21::ProdejHadic()
{
    MemTable& r = pamet.S092;
    if (!r.isActive() || r.IsEmpty()) return;
    // The current line has to be posted before the others are read, since reading moves the
    // cursor. If its rules refuse it, nothing is begun.
    if (upravovanRadekP(r)) {
        try {
            if (!r.Post()) return;
        } catch (const MemTableError&) {
            return;
        }
    }
    // The line under the cursor becomes the finished product and the others are its parts. Its
    // position is kept because the loops below move away from it.
    const int vyrobek = r.RecNo();

    // The description and the quantity first: a dialog cancelled or a
    // quantity that is no positive number leaves every line as it was.
    const std::optional<QString> popis = zeptejHadice(this, t8Pom("Zadej popis výrobku: "), QString());
    if (!popis) return;
    const std::optional<QString> mnozText = zeptejHadice(this, t8Pom("Zadej množství: "), QStringLiteral("1"));
    if (!mnozText) return;
    const std::optional<Currency> mnozstvi = MnozstviHadice(*mnozText);
    if (!mnozstvi) {
        dotazy.Oznameni(t8Pom("Chybně zadané množství \"") + mnozText->trimmed()
                        + t8Pom("\" !\rMnožství musí být kladné číslo, sestava nebyla vytvořena."));
        return;
    }

    QList<RadekHadice> radky;
    for (int i = 1; i <= r.RecordCount(); ++i) {
        r.setRecNo(i);
        RadekHadice h;
        h.vykon = r.TextPole(QStringLiteral("VYKON"));
        h.odp = r.TextPole(QStringLiteral("ODP"));
        h.tiskParam = r.TextPole(QStringLiteral("TISKPARAM"));
        h.pCena = r.CastkaPole(QStringLiteral("PCENA"));
        h.mnoz = r.CastkaPole(QStringLiteral("MNOZ"));
        radky << h;
    }
    // SectiSoucastiHadice changes the list in place, so a copy is taken to find out afterwards
    // which lines it altered.
    const QList<RadekHadice> puvodni = radky;
    const Currency celkem = SectiSoucastiHadice(radky);

    r.DisableControls();
    for (int i = 0; i < radky.size(); ++i) {
        // The list counts from 0 and RecNo from 1, hence i + 1. The product's own line is skipped
        // here, as it gets its values at the end.
        if (i + 1 == vyrobek) continue;
        const RadekHadice& h = radky.at(i);
        const RadekHadice& p = puvodni.at(i);
        // Lines the summing left alone are not opened, which spares them an edit and a post.
        if (h.odp == p.odp && h.pCena == p.pCena && h.tiskParam == p.tiskParam) continue;
        r.setRecNo(i + 1);
        try {
            r.Edit();
            r.FieldByName(QStringLiteral("PCENA")).setAsCurrency(h.pCena);
            nastavText(r, "ODP", h.odp);
            nastavText(r, "TISKPARAM", h.tiskParam);
            if (!r.Post()) r.Cancel();
        } catch (const MemTableError&) {
            if (upravovanRadekP(r)) r.Cancel();
        }
    }
    r.setRecNo(vyrobek);
    // The controls are enabled before the product line is edited: that edit changes MNOZ, and
    // S092BeforeEditPomocne takes the old quantity out of the ledger only with the controls
    // enabled.
    r.EnableControls();
    try {
        r.Edit();
        nastavText(r, "POPIS", *popis);
        r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(*mnozstvi);
        // The price is worked out from the parts' total and the quantity; MnozstviHadice has
        // already turned away a quantity that is not positive.
        r.FieldByName(QStringLiteral("PCENA")).setAsCurrency(CenaHadice(celkem, *mnozstvi));
        nastavText(r, "ODP", QStringLiteral("981111"));
        if (!r.Post()) r.Cancel();
    } catch (const MemTableError&) {
        if (upravovanRadekP(r)) r.Cancel();
    }
    if (DBGrid1) DBGrid1->setFocus();
    // Leaves a new line open in insert, ready for the next item.
    r.Append();
}

void TFormS21::VynulujSlevy()
{
    zmenKazdyRadek(pamet.S092, [](MemTable& r) { r.FieldByName(QStringLiteral("PROC")).setAsCurrency(Currency()); });
    // One call after the whole run, when all the lines have their new values.
    S092AfterPost();
}

void TFormS21::UkazPolNeskladem()
{
    MemTable& r = pamet.S092;
    const QString typ = stav.S003.Typ.str().trimmed();
    const bool vydej = typ == u"PR" || typ == u"SP" || typ == u"SM" || typ == u"PV";
    if (!r.isActive() || !vydej) return;
    MemTable& seznam = pamet.S099;
    // Emptied first, so that running the check again does not list the same items twice.
    if (seznam.isActive()) seznam.EmptyTable();
    zmenKazdyRadek(r, [&](MemTable& t) {
        const QString druh = t.TextPole(QStringLiteral("DRUH")).trimmed();
        // Lines of another DRUH are not checked; they return here and are posted unchanged.
        if (druh != u"1" && druh != u"2") return;
        const int sklad = t.FieldByName(QStringLiteral("SKLAD")).AsInteger();
        const QString cislo = t.TextPole(QStringLiteral("CISLO")).trimmed();
        const Currency dokladem = sluzba->VratMnozDok(sklad, cislo);
        const Currency puvodne = sluzba->VratMnozPuv(sklad, cislo);
        const Currency mnoz = t.CastkaPole(QStringLiteral("MNOZ"));
        // The card as it stands now (a loaded document's lines carry no balance of their own).
        const Currency zustatek = ZjistiZustatek(sklad, cislo);
        // With zustatek 10, puvodne 4 and dokladem 9, skladem is 5. A mnoz of 5 passes the test
        // below, 14 against 14; a mnoz of 6 makes 15, so the line is listed, and without VydejNul
        // it is cut to 5.
        const Currency skladem = zustatek + puvodne - dokladem;
        if (mnoz + dokladem <= zustatek + puvodne) return;
        PridejNeskladem(t, skladem);
        // Unless the user may issue below zero, the line takes only what is there.
        if (!TS002.VydejNul) t.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(skladem);
    });
    // zmenKazdyRadek returned the cursor to the line it came from; the check ends on the first
    // line instead.
    r.First();
    S092AfterPost();
    if (!seznam.IsEmpty()) UkazSeznamPolozek(seznam, t8Pom("Seznam položek, které nejsou skladem"), QStringLiteral("S099"));
}

void TFormS21::VymazVazbyObj()
{
    // Clear makes the fields null, not 0 or an empty text. A table that lacks one of the fields is
    // no error.
    zmenKazdyRadek(pamet.S092, [](MemTable& r) {
        for (const char* pole : {"CISLOOBJ", "RADEKOBJ"})
            if (r.hasField(QLatin1String(pole))) r.FieldByName(QLatin1String(pole)).Clear();
    });
    S092AfterPost();
}

// ---- the acquisition costs

void TFormS21::S093BeforePost()
{
    MemTable& n = pamet.S093;
    const bool cislo = !n.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty();
    const bool popis = !n.TextPole(QStringLiteral("POPIS")).trimmed().isEmpty();
    // The price is tested for null, not for zero, so a cost line of 0 may be posted.
    const bool cena = !n.FieldByName(QStringLiteral("CENA")).isNull();
    if (cislo && popis && cena) return;
    // An empty new line goes away; a line filled only in part stays for the user to finish.
    if (!cislo && !popis && !cena && n.state() == MemTable::State::Insert) n.Cancel();
    // Reached by each line that is not complete, so it is not stored. It is also needed after the
    // Cancel above, since the post in progress no longer has a line to write.
    MemTable::Abort();
}

void TFormS21::UkazSouctyNakladu()
{
    // PostavPomocne makes the three edits together, so testing one of them covers all.
    if (!EditCP) return;
    // A document without cost lines has no costs, whatever the one before had.
    if (!pamet.S093.isActive() || pamet.S093.IsEmpty()) celkovePN = Currency();
    EditCP->setText(format::formatN(stav.celkovaCena, 15, 2));
    EditPN->setText(format::formatN(celkovePN, 15, 2));
    // The goods' value and the costs are kept apart and added only for display: goods of 1000 with
    // costs of 150 show 1150.
    EditCE->setText(format::formatN(stav.celkovaCena + celkovePN, 15, 2));
}
