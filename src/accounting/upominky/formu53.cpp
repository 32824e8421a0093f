/*
 * Builds the reminder book's window and its small e-mail text dialog, and steers the keyboard in
 * them. The edits are not members of their own: novePole files each one in the hash pole under its
 * column name, and loading, taking back and locking all reach them through that name. The selected
 * row of the list is read into upominka, and the pages are filled from there; before a write the
 * screen goes back into upominka. The widgets, the line table and its model must therefore exist
 * before StartProhlizeni first fills and locks them, which fixes the order in the constructor.
 */
#include "accounting/upominky/formu53.h"

#include <QAction>
#include <QCoreApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "platform/memtable/memtablemodel.h"

namespace {

// The literals hold Czech letters in UTF-8, so a Latin-1 conversion would garble them.
QString txtU53(const char* t) { return QString::fromUtf8(t); }

// The header's edits: column, label; the account, totals and writer only show.
struct PopisPoleU53 {
    // Doubles as the key in pole and as the object name, so it has to match letter for letter the
    // names used in ukaz, prevezmi and NastavPristupPoli.
    const char* sloupec;
    const char* popis;
};
const PopisPoleU53 kOdberatelU53[] = {{"NAZEV", "Odběratel"}, {"NAZEV1", "Název"}, {"NAZEV2", ""},
                                {"ULICE", "Ulice"},     {"MISTO", "Místo"},   {"PSC", "PSČ"},
                                {"ZEME", "Země"},       {"ICO", "IČ"},        {"DIC", "DIČ"},
                                {"TELEFON", "Telefon"}, {"EMAIL", "E-mail"}};
// Nothing here marks the edits that only show. All nine are created alike, and NastavPristupPoli
// then keeps CISLOUCTU, SMER, KC, CM and MENA read-only; of the account only KU is typed.
const PopisPoleU53 kUpominkaU53[] = {{"TERMIN", "Termín úhrady"},  {"DATPRED", "Datum předání"}, {"KU", "Bankovní účet"},
                               {"CISLOUCTU", "Číslo účtu"},  {"SMER", "Kód banky"},       {"DATVYRIZ", "Vyřízeno dne"},
                               {"KC", "Nezaplaceno Kč"},     {"CM", "Celkem v měně"},     {"MENA", "Měna"}};

} // namespace

// The dialog stores nothing itself: whoever runs it fills Memo1 beforehand and reads it back when
// the result is Accepted. Escape and closing the window give Rejected, the same as "Konec".
TFormUDF::TFormUDF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUDF"));
    setWindowTitle(txtU53("Text emailu upomínky"));
    auto* l = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    l->addWidget(Memo1, 1);
    auto* tl = new QHBoxLayout;
    tl->addStretch(1);
    btnPokracovat = new QPushButton(txtU53("Pokračovat"));
    btnPokracovat->setObjectName(QStringLiteral("btnPokracovat"));
    btnKonec = new QPushButton(txtU53("Konec"));
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    tl->addWidget(btnPokracovat);
    tl->addWidget(btnKonec);
    l->addLayout(tl);
    connect(btnPokracovat, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 320);
}

void OtevriKnihuUpominek(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormU53>(aText, aKlic1, aKlic2, aKlic3);
}

TFormU53::TFormU53(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormU53"));
    setWindowTitle(txtU53("Kniha upomínek"));
    Tabulka = "U131";
    // A new reminder takes its number from the series at its write.
    klicNovehoZRady = true;
    // These three create everything StartProhlizeni touches, down to TabUznani, which naUznani
    // compares with, and ModelU132, whose column gets hidden or shown. A widget used there has to
    // be built in one of them.
    postavDetail();
    postavUznani();
    postavSeznam();
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this] {
        // Moving through the rows reads a reminder only when a page other than the first is in
        // front. During entry nothing is read, since loading would overwrite what the user has
        // typed.
        if (PageControl1->currentIndex() > 0 && !porizuje()) NactiUpominku();
    });
    StartProhlizeni();
}

TFormU53::~TFormU53() = default;

// Makes an edit and registers it for the key handling and for lookup by column. A column may be
// used once in the whole window: a second insert would replace the first pointer, and the first
// edit would stay on screen but never be filled or read. The edit has no parent yet; adding it to
// a page's layout gives it one.
QLineEdit* TFormU53::novePole(const char* sloupec)
{
    auto* e = new QLineEdit;
    const QString n = QString::fromLatin1(sloupec);
    e->setObjectName(n);
    e->installEventFilter(this);
    pole.insert(n, e);
    return e;
}

void TFormU53::postavDetail()
{
    auto* obal = new QVBoxLayout(TabList2);
    auto* hlava = new QGridLayout;
    obal->addLayout(hlava);
    hlava->addWidget(new QLabel(txtU53("Upomínka č.")), 0, 0);
    QLineEdit* doklad = novePole("DOKLAD");
    doklad->setReadOnly(true);
    // The number can be clicked, for instance to copy it, but Tab passes it by.
    doklad->setFocusPolicy(Qt::ClickFocus);
    hlava->addWidget(doklad, 0, 1);
    hlava->addWidget(new QLabel(txtU53("Datum")), 0, 2);
    hlava->addWidget(novePole("DATUM"), 0, 3);
    hlava->addWidget(new QLabel(txtU53("Zapsal")), 0, 4);
    QLineEdit* uziv = novePole("UZIVATEL");
    uziv->setReadOnly(true);
    hlava->addWidget(uziv, 0, 5);

    auto* odb = new QGroupBox(txtU53("Odběratel"));
    auto* go = new QGridLayout(odb);
    int r = 0;
    for (const PopisPoleU53& p : kOdberatelU53) {
        go->addWidget(new QLabel(txtU53(p.popis)), r, 0);
        // The row counter rises only here, after the label has used the same value, so label and
        // edit share a row. The eleven customer columns take rows 0 to 10.
        go->addWidget(novePole(p.sloupec), r++, 1);
    }
    auto* upo = new QGroupBox(txtU53("Upomínka"));
    auto* gu = new QGridLayout(upo);
    r = 0;
    gu->addWidget(new QLabel(txtU53("Pořadí upomínky")), r, 0);
    DBComboBox221 = new QComboBox;
    DBComboBox221->setObjectName(QStringLiteral("DBComboBox221"));
    // The item text is the value: ukaz looks the level up by its text and prevezmi turns the text
    // back into a number. Level 0, a cancelled reminder, is deliberately absent from the offer and
    // shows as no selection.
    DBComboBox221->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    DBComboBox221->installEventFilter(this);
    gu->addWidget(DBComboBox221, r++, 1);
    gu->addWidget(new QLabel(txtU53("Způsob předání")), r, 0);
    DBComboBox224 = new QComboBox;
    DBComboBox224->setObjectName(QStringLiteral("DBComboBox224"));
    // These texts are themselves what goes into zpusPred, so rewording an item changes the stored
    // value, and reminders holding the old wording would no longer find their item.
    DBComboBox224->addItems({QStringLiteral("Mail"), txtU53("Pošta"), txtU53("Osobně"), txtU53("Jiné")});
    DBComboBox224->installEventFilter(this);
    gu->addWidget(DBComboBox224, r++, 1);
    // The counter continues after the two boxes, which took rows 0 and 1, so TERMIN lands on row 2
    // and MENA on row 10, level with the last row of the customer group.
    for (const PopisPoleU53& p : kUpominkaU53) {
        gu->addWidget(new QLabel(txtU53(p.popis)), r, 0);
        gu->addWidget(novePole(p.sloupec), r++, 1);
    }
    auto* skupiny = new QHBoxLayout;
    skupiny->addWidget(odb, 1);
    skupiny->addWidget(upo, 1);
    obal->addLayout(skupiny);
    obal->addWidget(new QLabel(txtU53("Poznámka")));
    MemoPoznamka = new QPlainTextEdit;
    MemoPoznamka->setObjectName(QStringLiteral("MemoPoznamka"));
    MemoPoznamka->setMaximumHeight(60);
    obal->addWidget(MemoPoznamka);

    // The table is only a display copy of upominka.radky. Its field names must agree with those
    // ukazRadky writes.
    U132.addField(QStringLiteral("RADEK"), MemFieldType::SmallInt);
    U132.addField(QStringLiteral("FAKTURA"), MemFieldType::LargeInt);
    U132.addField(QStringLiteral("DATVYST"), MemFieldType::Date);
    U132.addField(QStringLiteral("DATSPLAT"), MemFieldType::Date);
    U132.addField(QStringLiteral("KC"), MemFieldType::Currency);
    U132.addField(QStringLiteral("KCZAPL"), MemFieldType::Currency);
    U132.addField(QStringLiteral("KCNEZAPL"), MemFieldType::Currency);
    U132.addField(QStringLiteral("CM"), MemFieldType::Currency);
    U132.addField(QStringLiteral("MENA"), MemFieldType::String, 3);
    U132.addField(QStringLiteral("POZNAMKA2"), MemFieldType::String, 40);
    for (const char* c : {"KC", "KCZAPL", "KCNEZAPL", "CM"})
        U132.fieldDef(U132.fieldIndex(QLatin1String(c))).displayFormat = QStringLiteral("#,##0.00");
    U132.Open();
    CRDBGridA21 = new QTableView;
    CRDBGridA21->setObjectName(QStringLiteral("CRDBGridA21"));
    CRDBGridA21->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGridA21->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Delete pressed in the grid reaches eventFilter only because of this.
    CRDBGridA21->installEventFilter(this);
    ModelU132 = new MemTableModel(&U132, this);
    // Lines change through PridejFakturu and ZrusRadek, not by typing into cells.
    ModelU132->setReadOnly(true);
    CRDBGridA21->setModel(ModelU132);
    RozvrhniMrizku(CRDBGridA21, ModelU132, U132, QStringLiteral("U131"), QStringLiteral("U132"), QStringLiteral("A"), 2,
                   QStringLiteral("RADEK"));
    obal->addWidget(CRDBGridA21, 1);
    auto* pridat = new QHBoxLayout;
    pridat->addWidget(new QLabel(txtU53("Přidat fakturu")));
    EditFaktura = new QLineEdit;
    EditFaktura->setObjectName(QStringLiteral("EditFaktura"));
    EditFaktura->setToolTip(txtU53("Číslo neuhrazené faktury odběratele; Enter ji přidá, Delete v seznamu faktur ji odebere"));
    EditFaktura->installEventFilter(this);
    pridat->addWidget(EditFaktura);
    pridat->addStretch(1);
    obal->addLayout(pridat);
    // editingFinished comes when the user leaves the edit, not from setText, so filling the page
    // in ukaz does not start the lookups. The two edits must already be in pole here, otherwise
    // the connection would get a null sender.
    connect(pole.value(QStringLiteral("NAZEV")), &QLineEdit::editingFinished, this, [this] { NazevOpusten(); });
    connect(pole.value(QStringLiteral("KU")), &QLineEdit::editingFinished, this, [this] { UcetOpusten(); });
}

void TFormU53::postavUznani()
{
    TabUznani = new QWidget;
    TabUznani->setObjectName(QStringLiteral("TabUznani"));
    PageControl1->addTab(TabUznani, txtU53("Uznání dluhu"));
    auto* obal = new QVBoxLayout(TabUznani);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    // These edits go into the same hash as those of the reminder page, so one load and one
    // take-back serve both pages. They fill rows 0 to 6 and the button follows on row 7.
    const PopisPoleU53 polozky[] = {{"SPLATKA", "Výše splátky"},           {"DENSPLATKY", "Den splátky"},
                                 {"DATSPLATKY", "První splátka"},       {"DATDLUHU", "Datum dluhu"},
                                 {"DATUZNANI", "Datum uznání"},         {"VZAST", "Za věřitele"},
                                 {"DZAST", "Za dlužníka"}};
    int r = 0;
    for (const PopisPoleU53& p : polozky) {
        g->addWidget(new QLabel(txtU53(p.popis)), r, 0);
        g->addWidget(novePole(p.sloupec), r++, 1);
    }
    btnVytvorUD = new QPushButton(txtU53("Vytvořit uznání dluhu"));
    btnVytvorUD->setObjectName(QStringLiteral("btnVytvorUD"));
    g->addWidget(btnVytvorUD, r++, 1);
    connect(btnVytvorUD, &QPushButton::clicked, this, [this] { btnVytvorUDClick(); });
    MemoUznani1 = new QPlainTextEdit;
    MemoUznani1->setObjectName(QStringLiteral("MemoUznani1"));
    MemoUznani2 = new QPlainTextEdit;
    MemoUznani2->setObjectName(QStringLiteral("MemoUznani2"));
    obal->addWidget(new QLabel(txtU53("Text uznání dluhu - 1. část")));
    obal->addWidget(MemoUznani1, 1);
    obal->addWidget(new QLabel(txtU53("Text uznání dluhu - 2. část")));
    obal->addWidget(MemoUznani2, 1);
}

void TFormU53::postavSeznam()
{
    RadioGroup2 = PridejFiltrSeznamu(RadioGroup2Box, "RadioGroup2", "Podle úhrady", {"Všechny", "Nevyřízené"});
    // idClicked answers the user's click only; checking a button from code does not run the
    // filter.
    connect(RadioGroup2, &QButtonGroup::idClicked, this, [this](int id) { RadioGroup2Click(id); });
    mnuF8_A11 = MenuF8->addAction(txtU53("Nastavit upomínky jako vyřízené"));
    mnuF8_A11->setObjectName(QStringLiteral("mnuF8_A11"));
    mnuF8_A12 = MenuF8->addAction(txtU53("Vyhledat vyřízené podle úhrad"));
    mnuF8_A12->setObjectName(QStringLiteral("mnuF8_A12"));
    connect(mnuF8_A11, &QAction::triggered, this, [this] { mnuF8_A11Click(); });
    connect(mnuF8_A12, &QAction::triggered, this, [this] { mnuF8_A12Click(); });
}

// Compares the page itself rather than its index, so the answer holds even if tabs are added or
// reordered.
bool TFormU53::naUznani() const { return PageControl1->currentWidget() == TabUznani; }

// Number of the reminder on the list's current row, or 0 when the list is missing, closed or has
// no current row. Callers take anything not above 0 as nothing to work on.
qint64 TFormU53::aktualni() const
{
    if (!pFIBDataSet1 || !pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return 0;
    return pFIBDataSet1->FieldValue(QStringLiteral("DOKLAD")).toLongLong();
}

bool TFormU53::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Has to stand before the general Enter rule below, which would otherwise match this edit
        // too and just move on without adding the invoice.
        if (enter && o == EditFaktura) {
            PridejFakturu();
            return true;
        }
        // Outside entry the key goes on to the base class and no line is removed.
        if (k->key() == Qt::Key_Delete && o == CRDBGridA21 && porizuje()) {
            ZrusRadek();
            return true;
        }
        // Enter in a header edit or a box moves on, as Tab does.
        if (enter && k->modifiers() == Qt::NoModifier && (qobject_cast<QLineEdit*>(o) || qobject_cast<QComboBox*>(o))) {
            // The Tab passes through this same filter again, but it is not Enter, so it falls to
            // the base class and there is no loop. Moving the focus is also what makes NAZEV and
            // KU emit editingFinished, as the Enter itself is swallowed.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(o, &tab);
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}
