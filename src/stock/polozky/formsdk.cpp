/*
 * Shows the stock state of one item: totals in read-only fields, its warehouse cards and the
 * suppliers' price lists in two grids. The constructor only builds the widgets and reads the
 * number of days; the data are loaded by Zobraz() on the first show. It fills s_, s011_ and s123_,
 * and ukazSoucty() copies s_ into the fields. Changing the number of days recomputes the turnovers
 * in s_ with the same warehouses and shows the fields again, without reloading the grids.
 */
#include "stock/polozky/formsdk.h"
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/parametry.h"
#include "shared/records/ts002.h"
#include "stock/forms01.h"
#include "stock/polozky/forms11_p.h"
#include "stock/sluzby/rezervace.h"
#include "stock/polozky/sluzbaokenpolozek.h"

// Opens the dialog and returns after it is closed. celkMnoz is only displayed, as the total
// quantity on the document; it does not enter the sums.
void TFormS01::StavPolozky(const QString& cislo, Currency celkMnoz)
{
    TFormSDK okno(cislo, celkMnoz, QApplication::activeWindow());
    SpustDialog(okno);
}

namespace {

// Each pair is a field name and its caption. The name becomes the key in edity_ and, after "Edit",
// the object name of the field, so a name changed here must be changed in ukazSoucty() and
// Zobraz() too. The order here is the order on the screen.
const char* const kSdkPole[][2] = {{"CISLO", "Položka"},           {"NAZEV", "Název"},
                                   {"POPIS", "Popis"},             {"MJ", "MJ"},
                                   {"CELKZUST", "Celkový zůstatek"}, {"CELKOBJV", "Objednáno u dodavatelů"},
                                   {"CELKOBJP", "Objednáno odběrateli"}, {"CELKDISP", "Disponibilní množství"},
                                   {"CELKMNOZ", "Celkové množství na dokladu"}, {"POCETDNU", "Počet dní"},
                                   {"CELKPRIR", "Příjem za dny"},  {"POCDOKPRIR", "Počet řádků příjmu"},
                                   {"CELKUBYT", "Výdej za dny"},   {"POCDOKUBYT", "Počet řádků výdeje"},
                                   {"SEZNAMSKLADU3", "Seznam skladů"}};

QString sdkMnoz(Currency c) { return c.toString(2, QLatin1Char(',')); }

// The grid's columns from the layout tables of this workstation or the shared
// one; without a layout, the columns given.
void sdkMrizka(QTableView* g, MemTable& t, const QString& tab, const QString& varianta,
               const QString& seznam, std::initializer_list<const char*> vychozi)
{
    // The grid owns the model, but the model reads t through a pointer, so the table has to live
    // as long as the grid is used.
    auto* m = new MemTableModel(&t, g);
    m->setReadOnly(true);
    QStringList pole;
    try {
        TSloupce s;
        ColumnsInit(s, tab, seznam, varianta, 2, QString());
        // A layout may name columns this table does not have; those are skipped. A title from the
        // layout is stored in the table's own field definition.
        for (const auto& c : s)
            if (t.hasField(c.field)) {
                pole << c.field.toUpper();
                if (!c.title.isEmpty()) t.fieldDef(t.fieldIndex(c.field)).displayLabel = c.title;
            }
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // Also reached when reading the layout failed or when none of its columns exist in the table.
    if (pole.isEmpty())
        for (const char* p : vychozi)
            if (t.hasField(QLatin1String(p))) pole << QLatin1String(p);
    if (!pole.isEmpty()) m->setColumns(pole);
    g->setModel(m);
}

}   // namespace

TFormSDK::TFormSDK(const QString& cislo, Currency celkMnoz, QWidget* parent)
    : QDialog(parent), cislo_(cislo), celkMnoz_(celkMnoz)
{
    setObjectName(QStringLiteral("FormSDK"));
    setWindowTitle(QStringLiteral("Stav položky ") + cislo);
    resize(901, 600);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    int i = 0;
    for (const auto& p : kSdkPole) {
        auto* popis = new QLabel(QString::fromUtf8(p[1]), this);
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit") + QLatin1String(p[0]));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        // Three caption and field pairs to a row: for i = 4 the caption goes to row 1, column 2,
        // and the field to column 3.
        g->addWidget(popis, i / 3, (i % 3) * 2);
        g->addWidget(e, i / 3, (i % 3) * 2 + 1);
        edity_.insert(QLatin1String(p[0]), e);
        // The caption is kept because Zobraz() hides it together with its field when the user has
        // no warehouse list.
        if (QLatin1String(p[0]) == QLatin1String("SEZNAMSKLADU3")) LabelSeznamSkladu = popis;
        ++i;
    }
    l->addLayout(g);
    const auto mrizka = [&](const char* jmeno, const QString& titulek) {
        l->addWidget(new QLabel(titulek, this));
        auto* t = new QTableView(this);
        t->setObjectName(QLatin1String(jmeno));
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->addWidget(t);
        return t;
    };
    DBGridS011 = mrizka("DBGridS011", QStringLiteral("Stav skladu"));
    DBGridS123 = mrizka("DBGridS123", QStringLiteral("Ceníky dodavatelů"));
    auto* h = new QHBoxLayout;
    const auto tlacitko = [&](const char* jmeno, const QString& text) {
        auto* b = ui::Tlacitko(this, h, QLatin1String(jmeno), text);
        b->setAutoDefault(false);
        return b;
    };
    btnRezervace = tlacitko("btnRezervace", QStringLiteral("Rezervace (SF8)"));
    btnZmena = tlacitko("btnZmena", QStringLiteral("Změna"));
    btnDostupnost = tlacitko("btnDostupnost", QStringLiteral("Dostupnost ..."));
    h->addStretch();
    btnKonec = tlacitko("btnKonec", QStringLiteral("Konec  (Esc)"));
    l->addLayout(h);
    btnDostupnost->setVisible(Volby.ObchodPneu);
    // Closing is held back until Zobraz() has finished; keyPressEvent() ignores Esc for as long as
    // this button is disabled.
    btnKonec->setEnabled(false);

    // The number of days is remembered under TH002.CU; btnZmenaClick() stores it under the same
    // name. Both pass the text through DnyObratu.
    pocetDnu = stock::DnyObratu(VratParam(TH002.CU, QStringLiteral("STAVPOLDNU")));
    connect(btnKonec, &QPushButton::clicked, this, [this] { done(2); });
    connect(btnZmena, &QPushButton::clicked, this, [this] { btnZmenaClick(); });
    connect(btnRezervace, &QPushButton::clicked, this, [this] {
        int eb = 0;
        TS003Rec s003{};
        TDotazyOknem dotazy;
        // The name, description and unit come from s_ at the time of the click, so they are those
        // loaded by Zobraz().
        stock::RezervaceZbozi(eb, 1, cislo_, s_.nazev, s_.popis, s_.mj, QString(), s003, dotazy);
        DBGridS011->setFocus();
    });
    // The suppliers' availability services are asked through the stock
    // services, which do not have them yet.
    connect(btnDostupnost, &QPushButton::clicked, this,
            [] { stock::NeniKDispozici(QStringLiteral("Dostupnost u dodavatelů")); });
}

// Gives null for a name that is not in kSdkPole, and the callers here use the result without a
// test.
QLineEdit* TFormSDK::edit(const QString& pole) const { return edity_.value(pole.toUpper()); }

void TFormSDK::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt sends a show event each time the window is shown again, for example after being
    // minimised; the flag keeps the load to the first one.
    if (!zobrazeno_) {
        zobrazeno_ = true;
        Zobraz();
    }
}

void TFormSDK::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F8 && e->modifiers() == Qt::ShiftModifier) {
        btnRezervace->click();
        return;
    }
    // The base class would turn Esc into reject() and close the dialog before the data are shown.
    if (e->key() == Qt::Key_Escape && !btnKonec->isEnabled()) return;
    QDialog::keyPressEvent(e);
}

void TFormSDK::Zobraz()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The user's warehouse list limits the sums; a list that names no
    // warehouses is said so, and the sums are then of every warehouse.
    const QString seznam = TS002.SeznamSkladu3.trimmed();
    const auto sklady = stock::SeznamSkladu(seznam);
    // An invalid list becomes an empty one, which stands for all warehouses. It is kept in sklady_
    // so that a later change of days sums over the same warehouses.
    sklady_ = sklady ? *sklady : QList<int>{};
    edit(QStringLiteral("SEZNAMSKLADU3"))->setText(seznam);
    edit(QStringLiteral("SEZNAMSKLADU3"))->setVisible(!seznam.isEmpty());
    LabelSeznamSkladu->setVisible(!seznam.isEmpty());
    // The three reads share one read-only transaction. An error is logged and skips the reads
    // after it, but the code goes on, so the grids get their columns, the cursor is restored and
    // the dialog can be closed.
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        s_ = stock::SouctyStavu(tr, cislo_, sklady_, pocetDnu);
        stock::NactiKartyPolozky(tr, cislo_, s011_);
        stock::NactiCenikyDodavatelu(tr, cislo_, s123_);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    sdkMrizka(DBGridS011, s011_, QStringLiteral("S010"), QStringLiteral("A"), QStringLiteral("S011"),
              {"SKLAD", "NAZEV", "POPIS", "ZUSTSKUT", "MNOZREZ", "PCENA", "PCENAD", "DATPOH", "POLOHA"});
    sdkMrizka(DBGridS123, s123_, QStringLiteral("S121"), QStringLiteral("B"), QStringLiteral("S123"),
              {"NAZEVDO", "CISDOD", "EAN", "STAV", "STAV2", "DATSTAV", "CENA", "PCENA", "POZNAMKA"});
    ukazSoucty();
    // Each override cursor has to be taken back once. It is done before the message, which would
    // otherwise wait for the user under an hourglass.
    QApplication::restoreOverrideCursor();
    if (!sklady)
        ui::ShowMessage(QStringLiteral("Seznam skladů \"") + seznam
                        + QStringLiteral("\" v nastavení není platný (jen čísla skladů oddělená čárkou) - součty jsou za všechny sklady."));
    btnKonec->setEnabled(true);
    DBGridS011->setFocus();
}

// Fills the fields from s_, celkMnoz_ and pocetDnu without reading the database, so s_ must be up
// to date before the call.
void TFormSDK::ukazSoucty()
{
    setWindowTitle(QStringLiteral("Stav položky ") + cislo_);
    edit(QStringLiteral("CISLO"))->setText(cislo_);
    edit(QStringLiteral("NAZEV"))->setText(s_.nazev);
    edit(QStringLiteral("POPIS"))->setText(s_.popis);
    edit(QStringLiteral("MJ"))->setText(s_.mj);
    edit(QStringLiteral("CELKZUST"))->setText(sdkMnoz(s_.celkZust));
    edit(QStringLiteral("CELKOBJV"))->setText(sdkMnoz(s_.celkObjV));
    edit(QStringLiteral("CELKOBJP"))->setText(sdkMnoz(s_.celkObjP));
    edit(QStringLiteral("CELKDISP"))->setText(sdkMnoz(s_.celkDisp));
    edit(QStringLiteral("CELKMNOZ"))->setText(sdkMnoz(celkMnoz_));
    edit(QStringLiteral("POCETDNU"))->setText(QString::number(pocetDnu));
    edit(QStringLiteral("CELKPRIR"))->setText(sdkMnoz(s_.celkPrir));
    edit(QStringLiteral("POCDOKPRIR"))->setText(QString::number(s_.pocDokPrir));
    edit(QStringLiteral("CELKUBYT"))->setText(sdkMnoz(s_.celkUbyt));
    edit(QStringLiteral("POCDOKUBYT"))->setText(QString::number(s_.pocDokUbyt));
}

void TFormSDK::btnZmenaClick()
{
    QInputDialog d(this);
    d.setWindowTitle(QStringLiteral("Změna počtu dní pro vyhodnocení obratu"));
    d.setLabelText(QStringLiteral("Zadej počet dní:"));
    d.setTextValue(QString::number(pocetDnu));
    if (SpustDialog(d) != QDialog::Accepted) return;
    // The field shows and the parameter stores the number that DnyObratu returns, not the text as
    // typed.
    pocetDnu = stock::DnyObratu(d.textValue());
    ZapisParam(TH002.CU, QStringLiteral("STAVPOLDNU"), QString::number(pocetDnu));
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // s_ is passed in again because only the turnovers are computed anew; the name, unit and
        // other totals in it come from the first load.
        stock::ObratyStavu(tr, cislo_, sklady_, pocetDnu, s_);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // Runs after a failed read as well, so the new number of days is shown in any case.
    ukazSoucty();
}
