/*
 * Edits the row lists that belong to one stock item (supplier data, package contents, serial
 * numbers, alternative barcodes), attaches documents to records and handles the item's photo. A
 * common dialog base holds a memory table, its grid and the buttons, while the derived dialogs
 * supply defaults for a new row and lookups after a cell is typed. The list openers share one
 * path: set the item, load the rows in a read transaction, show the grid, run the dialog, and turn
 * the table into a write action if the user confirmed. The dialogs themselves write nothing to the
 * database, they just end with a result code. The photo and document functions work on a chosen
 * file instead, and the registration at the end hands several of these functions to the item
 * editor as callbacks.
 */
#include "stock/polozky/formsdl.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include "books/formh90.h"
#include "platform/memtable/memtable.h"
#include "shared/journal/log.h"
#include "books/dotazyoknem.h"
#include "stock/polozky/framesf1.h"
#include "stock/sluzby/chyba.h"
#include "stock/sluzby/dokumenty.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include <QHBoxLayout>
#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "stock/polozky/fotopolozky.h"
#include "stock/polozky/formsej.h"
#include "stock/polozky/opravypolozky.h"
#include <QDesktopServices>
#include <QUrl>
#include "shared/context/globaly.h"
#include "shared/records/paramrow.h"

// Builds the parts shared by the row dialogs. The table is named but not opened here; loading it
// is up to the opener. The two writing buttons start disabled and zmeneno() enables them, so an
// untouched dialog can only be left without writing.
TFormRadkyPolozky::TFormRadkyPolozky(const QString& nazevTabulky, QWidget* parent)
    : QDialog(parent), Tabulka(nazevTabulky)
{
    auto* l = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    EditCislo = new QLineEdit(this);
    EditNazev = new QLineEdit(this);
    EditPopis = new QLineEdit(this);
    for (QLineEdit* e : {EditCislo, EditNazev, EditPopis}) {
        e->setReadOnly(true);
        // Without focus the three header fields are passed over by Tab, so the keyboard stays with
        // the grid and the buttons.
        e->setFocusPolicy(Qt::NoFocus);
        h->addWidget(e);
    }
    l->addLayout(h);
    DBGrid1 = new QTableView(this);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(DBGrid1);
    auto* b = new QHBoxLayout;
    btnNovy = new QPushButton(QStringLiteral("Nový řádek (Ins)"), this);
    btnZapsat = new QPushButton(QStringLiteral("Zapsat změny"), this);
    btnVlozit = new QPushButton(QStringLiteral("Vložit ozn.položkám"), this);
    btnKonec = new QPushButton(QStringLiteral("Konec (Esc)"), this);
    // Hidden for the dialogs that work on a single item; TFormSDZ shows it again when several
    // items are marked.
    btnVlozit->hide();
    for (QPushButton* p : {btnNovy, btnZapsat, btnVlozit, btnKonec}) b->addWidget(p);
    l->addLayout(b);
    btnZapsat->setEnabled(false);
    btnVlozit->setEnabled(false);
    connect(btnNovy, &QPushButton::clicked, this, [this] {
        if (!Tabulka.isActive()) return;
        // A row still being edited has to be stored before another is appended. When Post refuses
        // it, nothing is added and the user stays on that row.
        if (Tabulka.state() != MemTable::State::Browse && !Tabulka.Post()) return;
        Tabulka.Append();
        // The new row gets the item's number before NovyRadek() adds the defaults of the derived
        // dialog. The field is tested because the tables behind the dialogs differ in their
        // columns.
        if (Tabulka.hasField(QStringLiteral("CISLO"))) Tabulka.FieldByName(QStringLiteral("CISLO")).setAsString(cislo);
        NovyRadek();
        zmeneno();
        DBGrid1->setFocus();
        // The appended row is taken as the last one shown. Making it current also moves the
        // table's own position, through the currentChanged connection made in Zobraz().
        if (Model && Model->rowCount() > 0) DBGrid1->setCurrentIndex(Model->index(Model->rowCount() - 1, 0));
    });
    // The dialog closes with the table as it stands, possibly with a row still in edit. Posting
    // such a row and starting the write belong to the opener, which compares the result of
    // SpustDialog with these codes.
    connect(btnZapsat, &QPushButton::clicked, this, [this] { done(Zapsat); });
    connect(btnVlozit, &QPushButton::clicked, this, [this] { done(VlozitOznacenym); });
    // The button goes through reject(), as Esc does in a QDialog, so both ways out ask the same
    // question about unsaved changes.
    connect(btnKonec, &QPushButton::clicked, this, &TFormRadkyPolozky::reject);
    resize(820, 360);
}

// Call this before loading the rows: the trimmed number kept in cislo is the key most openers load
// and write by, and the one put into new rows.
void TFormRadkyPolozky::NastavPolozku(const QString& c, const QString& nazev, const QString& popis)
{
    cislo = c.trimmed();
    EditCislo->setText(cislo);
    EditNazev->setText(nazev.trimmed());
    EditPopis->setText(popis.trimmed());
}

// Call it once for a dialog, after the rows are loaded: each call creates another model and
// connects the signals again. Titles are paired with columns by position, so with 5 columns and 3
// titles the last two keep the label they had. A column missing from the table gets no title.
void TFormRadkyPolozky::Zobraz(const QStringList& sloupce, const QStringList& titulky)
{
    if (!Tabulka.isActive()) Tabulka.Open();
    Model = new MemTableModel(&Tabulka, this);
    Model->setColumns(sloupce);
    for (int i = 0; i < titulky.size() && i < sloupce.size(); ++i) {
        const int f = Tabulka.fieldIndex(sloupce.at(i));
        if (f >= 0) Tabulka.fieldDef(f).displayLabel = titulky.at(i);
    }
    // The labels are set before this and the selection is connected after it. setModel gives the
    // view a new selection model, so a connection made earlier would not follow the one in use.
    DBGrid1->setModel(Model);
    // A cell typed into is looked up once its editor closes (the value is in the row then).
    connect(Model, &QAbstractItemModel::dataChanged, this, [this] { zmeneno(); });
    connect(DBGrid1->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        zmeneno();
        const QModelIndex i = DBGrid1->currentIndex();
        // PoZmene() writes to the table and can open a message box, and either may close an editor
        // and come back here. The vZmene flag stops a second lookup from starting inside the
        // first.
        if (!i.isValid() || vZmene) return;
        vZmene = true;
        PoZmene(Model->fieldName(i.column()));
        vZmene = false;
    });
    // Keeps the memory table on the row that is current in the grid. PoZmene() reads and writes
    // through FieldByName, which works on the table's current row, so without this it could change
    // a different row than the one typed into.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { if (i.isValid()) Tabulka.moveToShownRow(i.row()); });
    DBGrid1->setFocus();
}

// The enabled state of btnZapsat doubles as the "something changed" mark that reject() tests, so
// enabling the button elsewhere would also bring up the question on leaving. The second button
// follows only where it is visible.
void TFormRadkyPolozky::zmeneno()
{
    btnZapsat->setEnabled(true);
    btnVlozit->setEnabled(btnVlozit->isVisible());
}

// Insert gets here when the focused widget has not consumed it. Clicking the button in code runs
// the same steps as the mouse does.
void TFormRadkyPolozky::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Insert) {
        btnNovy->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Asks only when something changed and the derived dialog has set a question; an empty
// otazkaPreruseni means leaving without asking. A refusal returns without done(), which keeps the
// dialog open with its rows.
void TFormRadkyPolozky::reject()
{
    if (btnZapsat->isEnabled() && !otazkaPreruseni.isEmpty() && !ui::Question(otazkaPreruseni)) return;
    done(Konec);
}

// ---------------------------------------------------------------- supplier data

TFormSDL::TFormSDL(QWidget* parent) : TFormRadkyPolozky(QStringLiteral("S013"), parent)
{
    setWindowTitle(QStringLiteral("Dodavatelské údaje"));
    otazkaPreruseni = QStringLiteral("Přerušit zápis dodavatelských cen ?");
}

// Runs on the row just appended, which is still in edit, so the values are set without calling
// Edit(). CISDOD starts at 0 and PoZmene() replaces it once a typed name is matched to a firm.
void TFormSDL::NovyRadek()
{
    if (Tabulka.hasField(QStringLiteral("KOEF"))) Tabulka.FieldByName(QStringLiteral("KOEF")).setAsCurrency(Currency::fromInt(1));
    if (Tabulka.hasField(QStringLiteral("CISDOD"))) Tabulka.FieldByName(QStringLiteral("CISDOD")).setAsInteger(0);
}

// Reacts to the supplier name alone; a change in another column returns at once. The beginning of
// a name is enough: if "Kov" fits exactly one firm, the row gets that firm's full name and number.
// With no match, or with two or more, a message is shown and this method changes nothing in the
// row.
void TFormSDL::PoZmene(const QString& pole)
{
    if (pole.compare(QLatin1String("NAZEVDO"), Qt::CaseInsensitive) != 0 || !DataModule1) return;
    const QString text = Tabulka.FieldByName(QStringLiteral("NAZEVDO")).AsString().trimmed();
    if (text.isEmpty()) return;
    // the firm whose name begins so, when there is one alone
    const stock::polozky::NalezenaFirma f =
        VCteniFirmy([&](db::Transaction& tr) { return stock::polozky::NajdiFirmuZacatkem(tr, text); });
    if (f.pocet != 1) {
        ui::ShowMessage(f.pocet == 0 ? QStringLiteral("Dodavatel \"") + text + QStringLiteral("\" není v adresáři !")
                                     : QStringLiteral("Název \"") + text + QStringLiteral("\" odpovídá více firmám adresáře, zadejte jej přesněji !"));
        return;
    }
    // A row that has been posted must be put into edit first, while a new or edited one is already
    // there and keeps its other values. The Post below then stores the name and the number
    // together.
    if (Tabulka.state() == MemTable::State::Browse) Tabulka.Edit();
    Tabulka.FieldByName(QStringLiteral("NAZEVDO")).setAsString(f.nazev);
    Tabulka.FieldByName(QStringLiteral("CISDOD")).setAsInteger(f.cislo);
    Tabulka.Post();
}

// ---------------------------------------------------------------- package contents

TFormSDZ::TFormSDZ(bool oznacene, QWidget* parent) : TFormRadkyPolozky(QStringLiteral("S029"), parent)
{
    setWindowTitle(QStringLiteral("Editace obalů"));
    otazkaPreruseni = QStringLiteral("Přerušit zápis obsahu obalů ?");
    btnVlozit->setVisible(oznacene);
}

// Any of three columns can identify the contained item: its number, its name or its description.
// Each way ends with the number in c and the details in p, from which the same four fields are
// filled, so number, name, description and unit come from one item.
void TFormSDZ::PoZmene(const QString& pole)
{
    if (!DataModule1) return;
    const QString sloupec = pole.toUpper();
    if (sloupec != QLatin1String("CISLONL") && sloupec != QLatin1String("NAZEV") && sloupec != QLatin1String("POPIS")) return;
    // item numbers are kept in capitals: what is typed is looked up so
    const QString text = Tabulka.FieldByName(sloupec).AsString().trimmed().toUpper();
    if (text.isEmpty()) return;
    QString c = text;
    stock::polozky::NalezenaPolozka p;
    if (sloupec == QLatin1String("CISLONL")) {
        p = VCteniFirmy([&](db::Transaction& tr) { return stock::polozky::NajdiPolozku(tr, c); });
        if (!p.je) {
            ui::ShowMessage(QStringLiteral("Položka ") + c + QStringLiteral(" neexistuje !"));
            return;
        }
    } else {
        // by the beginning of the name, or by a part of the description, when one item alone has it
        const bool podleNazvu = sloupec == QLatin1String("NAZEV");
        const stock::polozky::NalezenePolozky n =
            VCteniFirmy([&](db::Transaction& tr) { return stock::polozky::NajdiPolozkyTextem(tr, podleNazvu, text); });
        // One single hit is required. With pocet 3, for example, the user is asked for a longer
        // text and the row is not filled in.
        if (n.pocet != 1) {
            ui::ShowMessage(n.pocet == 0 ? QStringLiteral("Žádná položka neodpovídá textu \"") + text + QStringLiteral("\" !")
                                         : QStringLiteral("Text \"") + text
                                               + QStringLiteral("\" odpovídá více položkám, zadejte jej přesněji !"));
            return;
        }
        // Until now c held the typed text, which here is part of a name or description, so it has
        // to be replaced by the number of the item found.
        c = n.cislo.trimmed();
        p = n.polozka;
    }
    if (Tabulka.state() == MemTable::State::Browse) Tabulka.Edit();
    Tabulka.FieldByName(QStringLiteral("CISLONL")).setAsString(c);
    Tabulka.FieldByName(QStringLiteral("NAZEV")).setAsString(p.nazev);
    Tabulka.FieldByName(QStringLiteral("POPIS")).setAsString(p.popis);
    Tabulka.FieldByName(QStringLiteral("MJ")).setAsString(p.mj);
    Tabulka.Post();
    // the quantity is what is typed next
    QMetaObject::invokeMethod(this, [this] {
        // Runs from the event loop, after the view has finished closing the editor. The view may
        // itself move the current cell at that moment, for instance after Tab, and would override
        // a move made directly.
        const int o = Model ? Model->columnOf(QStringLiteral("OBSAH")) : -1;
        // shownCurrentRow() is held to at least 0, so that a negative result does not give an
        // invalid index.
        if (o >= 0) DBGrid1->setCurrentIndex(Model->index(std::max(0, Tabulka.shownCurrentRow()), o));
    }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- serial numbers

TFormSDJ::TFormSDJ(QWidget* parent) : TFormRadkyPolozky(QStringLiteral("S014"), parent)
{
    setWindowTitle(QStringLiteral("Opravy evidenčních čísel"));
    otazkaPreruseni = QStringLiteral("Přerušit zápis evidenčních čísel ?");
    auto* h = new QHBoxLayout;
    Label1 = new QLabel(this);
    Edit1 = new QLineEdit(this);
    Edit1->setReadOnly(true);
    Edit1->setFocusPolicy(Qt::NoFocus);
    h->addWidget(Label1);
    h->addWidget(Edit1);
    // Position 1 lies between the item's header fields at 0 and the grid, both placed there by the
    // base constructor. A change of that order moves this line too.
    if (auto* l = qobject_cast<QVBoxLayout*>(layout())) l->insertLayout(1, h);
}

// ---------------------------------------------------------------- alternative barcodes

TFormSGF::TFormSGF(QWidget* parent) : TFormRadkyPolozky(QStringLiteral("S015"), parent)
{
    setWindowTitle(QStringLiteral("Opravy alternativních čárových kódů položky"));
    otazkaPreruseni = QStringLiteral("Přerušit zápis alternativních čárových kódů ?");
}

// ---------------------------------------------------------------- the openers

namespace stock::polozky {

namespace {

// Runs a loader in one read transaction. An exception goes to the log in full while the user gets
// a general message. On false the openers return before showing the dialog, so a partly loaded
// list cannot be edited and written back.
template <typename F>
bool nactiDoDialogu(F&& nacti)
{
    if (!DataModule1) return false;
    try {
        VCteniFirmy([&](db::Transaction& tr) {
            nacti(tr);
            // VCteniFirmy hands back what the lambda returns. The rows go straight into the
            // dialog's table, so the 0 is just a filler.
            return 0;
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Údaje položky se nepodařilo načíst !"));
        return false;
    }
    return true;
}

} // namespace

namespace {

// The supplier data dialog over the item's rows; true when "Zapsat změny" closed it.
bool dialogDodavatelu(TFormSDL& d, const QString& cislo, const QString& nazev, const QString& popis)
{
    // This comes first because the load below takes the trimmed number from d.cislo.
    d.NastavPolozku(cislo, nazev, popis);
    d.setWindowTitle(QStringLiteral("Opravy dodavatelských údajů - položka: ") + cislo.trimmed() + QLatin1Char(' ') +
                     nazev.trimmed() + QLatin1Char(' ') + popis.trimmed());
    if (!nactiDoDialogu([&](db::Transaction& tr) { NactiDodavatele(tr, d.cislo, d.Tabulka); })) return false;
    d.Zobraz({QStringLiteral("CISDOD"), QStringLiteral("NAZEVDO"), QStringLiteral("KATALOG"), QStringLiteral("TYPOZN"),
              QStringLiteral("MJD"), QStringLiteral("KOEF"), QStringLiteral("LHUTA"), QStringLiteral("MINOBJ"),
              QStringLiteral("BALENI"), QStringLiteral("ZARUKA"), QStringLiteral("CENA1"), QStringLiteral("CENA2"),
              QStringLiteral("CENA3"), QStringLiteral("POZNAMKA")},
             {QStringLiteral("Dodavatel"), QStringLiteral("Název dodavatele"), QStringLiteral("Katalog"),
              QStringLiteral("Typové označení"), QStringLiteral("MJ dod."), QStringLiteral("Koef."), QStringLiteral("Lhůta"),
              QStringLiteral("Min. obj."), QStringLiteral("Balení"), QStringLiteral("Záruka"), QStringLiteral("Cena 1"),
              QStringLiteral("Cena 2"), QStringLiteral("Cena 3"), QStringLiteral("Poznámka")});
    if (SpustDialog(d) != TFormRadkyPolozky::Zapsat) return false;
    // The last row may still be in edit when the dialog closes. It is posted, or its changes are
    // dropped if Post refuses them, so the table is out of edit before the write action is built
    // from it.
    if (d.Tabulka.state() != MemTable::State::Browse && !d.Tabulka.Post()) d.Tabulka.Cancel();
    // This is a notice and not a question: the rows without a supplier are named and the function
    // still reports that the changes are to be written.
    if (const QStringList bez = VynechaniDodavatele(d.Tabulka); !bez.isEmpty())
        TDotazyOknem().Oznameni(QStringLiteral("Řádky bez dodavatele se nezapíší: ") + bez.join(QStringLiteral(", ")));
    return true;
}

} // namespace

// For callers that have a TFormH90 window, whose ProvedUkon runs the write. False can mean a
// failed load, a dialog left without writing or a write that did not succeed; the caller cannot
// tell them apart.
bool OpravyS013(TFormH90& okno, const QString& cislo, const QString& nazev, const QString& popis)
{
    TFormSDL d(&okno);
    if (!dialogDodavatelu(d, cislo, nazev, popis)) return false;
    return okno.ProvedUkon(UkonZapisuDodavatelu(d.cislo, d.Tabulka));
}

// For callers with any other parent widget. The write is run directly on the database, so the
// result has to be examined and its message shown here.
bool OpravyS013(QWidget* rodic, const QString& cislo, const QString& nazev, const QString& popis)
{
    if (cislo.trimmed().isEmpty() || !DataModule1) return false;
    TFormSDL d(rodic);
    if (!dialogDodavatelu(d, cislo, nazev, popis)) return false;
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, UkonZapisuDodavatelu(d.cislo, d.Tabulka),
                                              QStringLiteral("S013"), d.cislo);
    // An unfinished action with an empty message is passed over in silence; the caller still gets
    // false.
    if (!v.hotovo() && !v.zprava.isEmpty()) TDotazyOknem().Oznameni(v.zprava);
    return v.hotovo();
}

// Serial numbers are kept by warehouse, so sklad goes with the item number into both the load and
// the write. The balance arrives as finished text and is only displayed, for comparison with the
// quantities entered.
bool OpravyS014(TFormH90& okno, int sklad, const QString& cislo, const QString& nazev, const QString& popis,
                const QString& zustSkut)
{
    TFormSDJ d(&okno);
    d.NastavPolozku(cislo, nazev, popis);
    d.sklad = sklad;
    d.setWindowTitle(QStringLiteral("Opravy evidenčních čísel - položka: ") + cislo.trimmed() + QLatin1Char(' ') +
                     nazev.trimmed() + QLatin1Char(' ') + popis.trimmed());
    d.Edit1->setText(zustSkut);
    d.Label1->setText(QStringLiteral("Aktuální zůstatek položky na skladě ") + QString::number(sklad));
    if (!nactiDoDialogu([&](db::Transaction& tr) { NactiEvidCisla(tr, sklad, d.cislo, d.Tabulka); })) return false;
    d.Zobraz({QStringLiteral("EVCISLO"), QStringLiteral("NAZEVDO"), QStringLiteral("DATPRIJ"), QStringLiteral("ZARLIST"),
              QStringLiteral("DATZAR"), QStringLiteral("MNOZ")},
             {QStringLiteral("Evidenční číslo"), QStringLiteral("Dodavatel"), QStringLiteral("Datum příjmu"),
              QStringLiteral("Záruční list"), QStringLiteral("Záruka do"), QStringLiteral("Množství")});
    if (SpustDialog(d) != TFormRadkyPolozky::Zapsat) return false;
    if (d.Tabulka.state() != MemTable::State::Browse && !d.Tabulka.Post()) d.Tabulka.Cancel();
    if (const QStringList bez = VynechanaEvidCisla(d.Tabulka); !bez.isEmpty())
        TDotazyOknem().Oznameni(QStringLiteral("Evidenční čísla bez množství se nezapíší: ") + bez.join(QStringLiteral(", ")));
    return okno.ProvedUkon(UkonZapisuEvidCisel(sklad, d.cislo, d.Tabulka));
}

// The list seznPol is both input and output. With A1, A2 and A3 marked and A1 open, "Zapsat změny"
// cuts it to A1, while "Vložit ozn.položkám" leaves it whole and the same contents are written for
// all three. It is changed before the write runs, so it stays cut even if the write fails.
bool OpravyS029(TFormH90& okno, const QString& cislo, const QString& nazev, const QString& popis, QStringList& seznPol)
{
    TFormSDZ d(seznPol.size() > 1, &okno);
    d.NastavPolozku(cislo, nazev, popis);
    d.setWindowTitle(QStringLiteral("Zadání obsahu obalů - položka: ") + cislo.trimmed() + QLatin1Char(' ') + nazev.trimmed() +
                     QLatin1Char(' ') + popis.trimmed());
    if (!nactiDoDialogu([&](db::Transaction& tr) { NactiObaly(tr, d.cislo, d.Tabulka); })) return false;
    d.Zobraz({QStringLiteral("CISLONL"), QStringLiteral("NAZEV"), QStringLiteral("POPIS"), QStringLiteral("MJ"),
              QStringLiteral("OBSAH")},
             {QStringLiteral("Obsah - položka"), QStringLiteral("Název"), QStringLiteral("Popis"), QStringLiteral("MJ"),
              QStringLiteral("Množství")});
    const int r = SpustDialog(d);
    if (r == TFormRadkyPolozky::Zapsat) seznPol = QStringList{d.cislo};
    else if (r != TFormRadkyPolozky::VlozitOznacenym) return false;
    return okno.ProvedUkon(UkonZapisuObalu(seznPol, d.Tabulka));
}

// The item is read from the caller's table, which is not modified: the barcodes go to the database
// from here and do not wait for the item itself to be saved.
bool OpravyS015(QWidget* rodic, const MemTable& polozka)
{
    // Gives an empty text for a closed table, an empty one or a missing field, so the single test
    // of the number below covers all these cases.
    const auto pole = [&polozka](const char* n) {
        return polozka.isActive() && !polozka.IsEmpty() && polozka.hasField(QLatin1String(n))
                   ? polozka.FieldByName(QLatin1String(n)).AsString().trimmed()
                   : QString();
    };
    const QString cislo = pole("CISLO");
    if (cislo.isEmpty()) return false;
    TFormSGF d(rodic);
    d.NastavPolozku(cislo, pole("NAZEV"), pole("POPIS"));
    if (!nactiDoDialogu([&](db::Transaction& tr) { NactiAltKody(tr, cislo, d.Tabulka); })) return false;
    d.Zobraz({QStringLiteral("CK"), QStringLiteral("CARKOD"), QStringLiteral("POCET"), QStringLiteral("MJ"), QStringLiteral("BALENI")},
             {QStringLiteral("Čárový kód"), QStringLiteral("Kód"), QStringLiteral("Počet"), QStringLiteral("MJ"), QStringLiteral("Balení")});
    if (SpustDialog(d) != TFormRadkyPolozky::Zapsat) return false;
    if (!DataModule1) return false;
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, UkonZapisuAltKodu(cislo, d.Tabulka), QStringLiteral("S015"), cislo);
    if (!v.hotovo() && !v.zprava.isEmpty()) TDotazyOknem().Oznameni(v.zprava);
    return v.hotovo();
}

// The two Czech forms are needed for the sentences built from them: "k položce" in the title of
// the file dialog and "označeným položkám" in the title of the description dialog.
bool PripojDokumentPolozce(QWidget* rodic, const QStringList& polozky)
{
    return PripojDokumentZaznamum(rodic, QStringLiteral("S035"), QStringLiteral("CISLO"), polozky, QStringLiteral("položce"),
                                  QStringLiteral("položkám"), QStringLiteral("S035"));
}

// Attaches one file to all the records in klice. The user picks the file, then enters a
// description, which may stay empty; cancelling either dialog returns false before the database
// action is started.
bool PripojDokumentZaznamum(QWidget* rodic, const QString& tabulka, const QString& sloupec, const QStringList& klice,
                            const QString& komu, const QString& co, const QString& tabulkaKnihy, const QString& historie,
                            const QString& kod)
{
    if (klice.isEmpty() || !DataModule1) return false;
    QFileDialog f(rodic);
    f.setObjectName(QStringLiteral("PripojitDokument"));
    f.setOption(QFileDialog::DontUseNativeDialog);
    f.setFileMode(QFileDialog::ExistingFile);
    f.setWindowTitle(QStringLiteral("Připojit dokument k ") + komu);
    f.setNameFilters({QStringLiteral("Všechny soubory (*)"), QStringLiteral("Adobe dokument (PDF) (*.pdf)"),
                      QStringLiteral("Word dokument (DOC) (*.doc *.docx)"), QStringLiteral("Excel dokument (XLS) (*.xls *.xlsx)"),
                      QStringLiteral("Obrázky (JPG) (*.jpg *.png *.bmp)")});
    const QString posledni = VratParam(TH002.CU, QStringLiteral("PRIPOJDOK1"));
    f.setDirectory(posledni.isEmpty() ? QDir::homePath() : posledni);
    if (SpustDialog(f) != QDialog::Accepted || f.selectedFiles().isEmpty()) return false;
    const QString soubor = f.selectedFiles().first();
    // The folder is remembered as soon as a file is chosen, so it is kept even if the description
    // is then cancelled.
    ZapisParam(TH002.CU, QStringLiteral("PRIPOJDOK1"), QFileInfo(soubor).absolutePath());
    QInputDialog d(rodic);
    d.setObjectName(QStringLiteral("PopisDokumentu"));
    d.setWindowTitle(QStringLiteral("Připojení dokumentu označeným ") + co);
    d.setLabelText(QStringLiteral("Popis dokumentu:"));
    if (SpustDialog(d) != QDialog::Accepted) return false;
    stock::PripojeniDokumentu p;
    p.tabulka = tabulka;
    p.sloupec = sloupec;
    p.klice = klice;
    p.soubor = soubor;
    p.popis = d.textValue().trimmed();
    p.historie = historie;
    p.kod = kod;
    p.slozka = TS001.CestaDok;
    p.cu = TH002.CU;
    auto v = std::make_shared<stock::VysledekPripojeni>();
    TDotazyOknem dotazy;
    const TVysledekUkonu w = ProvedUkonSluzby(DataModule1->pFIBDBData, stock::UkonPripojeniDokumentu(p, v), tabulkaKnihy,
                                              klice.join(QLatin1Char(',')));
    if (!w.hotovo()) {
        if (!w.zprava.isEmpty()) dotazy.Oznameni(w.zprava);
        return false;
    }
    // the chosen file goes only once its copy is written and the links committed
    const bool vymazat = TS001.VymazDok == 1 && QFile::remove(soubor);
    // vymazat is true only if removal is switched on and the file was really removed, so the
    // message can report what happened. A failed removal does not change the result, as the links
    // are already committed.
    dotazy.Oznameni(stock::ZpravaPripojeni(soubor, co, int(klice.size()), vymazat));
    return true;
}

// Puts a chosen picture into the item's current row and leaves that row in edit; storing it is up
// to the caller. Until the file has been read successfully nothing in polozka is touched, so a
// false result leaves it as it was.
bool NactiFotoPolozky(QWidget* rodic, MemTable& polozka)
{
    TDotazyOknem dotazy;
    if (TS001.ZpusobFoto <= 0) {
        dotazy.Oznameni(QStringLiteral("Není nastaven způsob ukládání obrázků !"));
        return false;
    }
    if (!polozka.isActive()) return false;
    const auto pole = [&polozka](const char* n) {
        return polozka.hasField(QLatin1String(n)) ? polozka.FieldByName(QLatin1String(n)).AsString().trimmed() : QString();
    };
    QFileDialog f(rodic);
    f.setObjectName(QStringLiteral("NactiFoto"));
    f.setOption(QFileDialog::DontUseNativeDialog);
    f.setFileMode(QFileDialog::ExistingFile);
    f.setWindowTitle(QStringLiteral("Načíst fotografii položky"));
    f.setNameFilters({QStringLiteral("Obrázky (*.jpg *.jpeg *.png *.bmp *.gif)"), QStringLiteral("PNG Image (*.png)")});
    const QString posledni = VratParam(TH002.CU, QStringLiteral("CTIFOTOPOL"));
    f.setDirectory(!posledni.isEmpty() ? posledni : programFolder() + QStringLiteral("obrazky"));
    if (!pole("NAZEVFOTO").isEmpty()) f.selectFile(pole("NAZEVFOTO"));
    if (SpustDialog(f) != QDialog::Accepted || f.selectedFiles().isEmpty()) return false;
    const QString soubor = f.selectedFiles().first();
    ZapisParam(TH002.CU, QStringLiteral("CTIFOTOPOL"), QFileInfo(soubor).absolutePath());
    const stock::foto::NactenaFoto n = stock::foto::NactiFotoSoubor(soubor, pole("CISLO"), TS001.ZpusobFoto);
    if (!n.hotovo) {
        dotazy.Oznameni(n.zprava);
        return false;
    }
    // A row already being edited is used as it is, so the user's unsaved changes stay together
    // with the picture. Otherwise an empty table gets a new row and a filled one goes into edit.
    if (polozka.state() == MemTable::State::Browse) {
        if (polozka.IsEmpty()) polozka.Append();
        else polozka.Edit();
    }
    polozka.FieldByName(QStringLiteral("NAZEVFOTO")).setAsString(n.nazev);
    if (polozka.hasField(QStringLiteral("ZPUSOBFOTO"))) polozka.FieldByName(QStringLiteral("ZPUSOBFOTO")).setAsInteger(TS001.ZpusobFoto);
    if (polozka.hasField(QStringLiteral("OBRAZEK"))) {
        // When the loader returns no picture data the field is cleared, otherwise the bytes of an
        // earlier picture would stay beside the new file name.
        if (n.obrazek.isEmpty()) polozka.FieldByName(QStringLiteral("OBRAZEK")).Clear();
        else polozka.FieldByName(QStringLiteral("OBRAZEK")).setAsBytes(n.obrazek);
    }
    return true;
}

// Opens the item's picture outside the program. With nothing to show it returns false quietly; a
// message appears only when the stored name is not a picture or the file is not found.
bool ProhlizejFotoPolozky(const MemTable& polozka)
{
    if (TS001.ZpusobFoto <= 0 || !polozka.isActive() || polozka.IsEmpty()) return false;
    const auto pole = [&polozka](const char* n) {
        return polozka.hasField(QLatin1String(n)) ? polozka.FieldByName(QLatin1String(n)).AsString().trimmed() : QString();
    };
    const QString zpusob = pole("ZPUSOBFOTO");
    // The row's own ZPUSOBFOTO decides here, not the current setting. Empty, 0 and 3 continue to
    // the path, while a value such as 1 ends with false.
    if (!zpusob.isEmpty() && zpusob != QLatin1String("0") && zpusob != QLatin1String("3")) return false;
    const QString cesta = stock::foto::CestaFoto(pole("CISLO"), pole("NAZEVFOTO"));
    if (cesta.isEmpty()) return false;
    TDotazyOknem dotazy;
    // only a picture goes to the desktop: a name of a program or a script would run
    if (!stock::foto::JeObrazek(cesta)) {
        dotazy.Oznameni(QStringLiteral("Soubor ") + cesta + QStringLiteral(" není obrázek !"));
        return false;
    }
    // Eight characters are enough for the longer of the two prefixes. Lower case is used for the
    // comparison alone; the address opened keeps its original letters.
    const QString s = cesta.left(8).toLower();
    if (s.startsWith(QLatin1String("http://")) || s.startsWith(QLatin1String("https://")))
        return QDesktopServices::openUrl(QUrl(cesta, QUrl::StrictMode));
    QString soubor = cesta;
    // A stored path such as D:\foto\a.png becomes D:/foto/a.png, a form Qt accepts on every
    // platform, whereas outside Windows a backslash is an ordinary character in a name.
    soubor.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QFileInfo(soubor).isFile()) {
        dotazy.Oznameni(QStringLiteral("Soubor ") + soubor + QStringLiteral(" nenalezen !"));
        return false;
    }
    // OtevriSouborPlochou is tested before the call, so if no function is set the result is simply
    // false.
    return OtevriSouborPlochou && OtevriSouborPlochou(soubor);
}

// Has to run before the item editor uses these callbacks; running it again just assigns the same
// ones. The results are dropped, since the called functions show their own messages. The active
// window is looked up at each call, so a dialog gets the window in use at that moment as its
// parent.
void RegistrujDialogyPolozky()
{
    dialogyEditoruPolozky().nactiFoto = [](MemTable& polozka) { NactiFotoPolozky(QApplication::activeWindow(), polozka); };
    dialogyEditoruPolozky().prohlizFoto = [](MemTable& polozka) { ProhlizejFotoPolozky(polozka); };
    dialogyEditoruPolozky().galerie = [](const QString& cislo, const QString& nazev, const QString& popis) {
        PolGalerieFoto(QApplication::activeWindow(), cislo, nazev, popis);
    };
    dialogyEditoruPolozky().pridatDokument = [](const QString& cislo) {
        // An item without a number has nothing to link a document to, so the request is ignored.
        if (!cislo.trimmed().isEmpty()) PripojDokumentPolozce(QApplication::activeWindow(), {cislo.trimmed()});
    };
    dialogyEditoruPolozky().altCarKody = [](MemTable& polozka) {
        OpravyS015(QApplication::activeWindow(), polozka);
    };
}

} // namespace stock::polozky
