#include "documents/obchod/framesf5.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/records/ts001.h"
#include "documents/obchod/sluzbyskladu.h"
#include "documents/obchod/vyberpolozek.h"

namespace {

const QColor kSvetleZlutaSF5(255, 255, 225);

void velkaPismena(QLineEdit* e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        if (t == t.toUpper()) return;
        const int pos = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(pos);
    });
}

} // namespace

TFrameSF5::TFrameSF5(QWidget* parent) : TFrameSF0(parent)
{
    setObjectName(QStringLiteral("FrameSF5"));
    vytvorHlavu();
    vytvorStav();
    DBMemoA1 = new QPlainTextEdit(TabSheetA21);
    DBMemoA1->setObjectName(QStringLiteral("DBMemoA1"));
    DBMemoA1->setProperty("pole", QStringLiteral("TEXT1"));
    TabSheetA21->layout()->addWidget(DBMemoA1);
    DBMemoA1->installEventFilter(this);
    TabSheetA31 = new QWidget;
    TabSheetA31->setObjectName(QStringLiteral("TabSheetA31"));
    auto* l3 = new QVBoxLayout(TabSheetA31);
    DBMemoA2 = new QPlainTextEdit(TabSheetA31);
    DBMemoA2->setObjectName(QStringLiteral("DBMemoA2"));
    DBMemoA2->setProperty("pole", QStringLiteral("POZNAMKA"));
    l3->addWidget(DBMemoA2);
    PageControlA1->addTab(TabSheetA31, QStringLiteral("Poznámky"));
    for (QPlainTextEdit* m : {DBMemoA1, DBMemoA2}) connect(m, &QPlainTextEdit::textChanged, this, [this, m] { zapisMemo(m); });
    connect(PageControlA1, &QTabWidget::currentChanged, this, [this](int i) { PageControlA1Change(i); });
    // The item state of the current line's item (Alt+F8 too).
    btnB10->disconnect();
    btnB10->setText(QStringLiteral("Stav položky (AF8)"));
    btnB10->setVisible(true);
    connect(btnB10, &QPushButton::clicked, this, [this] { StavPolozky(); });
    StatusPanel(4)->setText(QStringLiteral("Celkem Kč"));
    auto* styl = new QGroupBox(QStringLiteral("Zobrazení položek"), PanelB2);
    styl->setObjectName(QStringLiteral("RadioGroupDBGridA2Style"));
    auto* sl = new QVBoxLayout(styl);
    RadioGroupDBGridA2Style = new QButtonGroup(this);
    const QString styly[3] = {QStringLiteral("Základní"), QStringLiteral("Varianta 1"), QStringLiteral("Varianta 2")};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(styly[i], styl);
        r->setFocusPolicy(Qt::NoFocus);
        RadioGroupDBGridA2Style->addButton(r, i);
        sl->addWidget(r);
    }
    RadioGroupDBGridA2Style->button(0)->setChecked(true);
    connect(RadioGroupDBGridA2Style, &QButtonGroup::idClicked, this, [this] { RadioGroupDBGridA2StyleClick(); });
    static_cast<QVBoxLayout*>(PanelB2->layout())->insertWidget(PanelB2->layout()->count() - 1, styl);
}

TFrameSF5::~TFrameSF5() = default;

void TFrameSF5::popisek(const QString& text, int x, int y)
{
    auto* l = new QLabel(text, PanelA1);
    l->setGeometry(x, y + 2, 105, 20);
}

QLineEdit* TFrameSF5::editHlavy(const char* jmeno, const char* pole, int x, int y, int sirka, bool jenCteni)
{
    auto* e = new QLineEdit(PanelA1);
    e->setObjectName(QLatin1String(jmeno));
    e->setProperty("pole", QLatin1String(pole));
    e->setGeometry(x, y, sirka, 22);
    if (jenCteni) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, kSvetleZlutaSF5);
        e->setPalette(p);
    } else {
        NavazEditHlavicky(e);
    }
    return e;
}

// The order head in three columns: customer, delivery address and order
// number, dates and terms.
void TFrameSF5::vytvorHlavu()
{
    DBEditA01B->setProperty("pole", QStringLiteral("EVIDCIS"));
    popisek(QStringLiteral("Datum"), 252, 8);
    DBEditA01C = editHlavy("DBEditA01C", "DATUM", 292, 8, 80);
    const int x1 = 8, e1 = 100, x2 = 380, e2 = 490, x3 = 760, e3 = 870, r = 26;
    popisek(QStringLiteral("Zákazník"), x1, 8 + r);
    DBEditA02 = editHlavy("DBEditA02", "NAZEVDO", e1, 8 + r, 270);
    popisek(QStringLiteral("Obchodní název"), x1, 8 + 2 * r);
    DBEditA03 = editHlavy("DBEditA03", "NAZEV1", e1, 8 + 2 * r, 270);
    popisek(QStringLiteral("dodatek názvu"), x1, 8 + 3 * r);
    DBEditA03B = editHlavy("DBEditA03B", "NAZEV2", e1, 8 + 3 * r, 270);
    popisek(QStringLiteral("Ulice, č.p. "), x1, 8 + 4 * r);
    DBEditA04 = editHlavy("DBEditA04", "ULICE", e1, 8 + 4 * r, 270);
    popisek(QStringLiteral("Obec / PSČ"), x1, 8 + 5 * r);
    DBEditA05 = editHlavy("DBEditA05", "MISTO", e1, 8 + 5 * r, 200);
    DBEditA05B = editHlavy("DBEditA05B", "PSC", e1 + 205, 8 + 5 * r, 65);
    popisek(QStringLiteral("Jméno / telefon"), x1, 8 + 6 * r);
    DBEditA11B = editHlavy("DBEditA11B", "JMENO", e1, 8 + 6 * r, 160);
    DBEditA11C = editHlavy("DBEditA11C", "TELEFON", e1 + 165, 8 + 6 * r, 105);
    popisek(QStringLiteral("Email"), x1, 8 + 7 * r);
    DBEditA11D = editHlavy("DBEditA11D", "Email", e1, 8 + 7 * r, 270);

    popisek(QStringLiteral("Místo dodání"), x2, 8);
    DBEditA06 = editHlavy("DBEditA06", "DODNAZEV1", e2, 8, 260);
    popisek(QStringLiteral("dodatek názvu"), x2, 8 + r);
    DBEditA06B = editHlavy("DBEditA06B", "DODNAZEV2", e2, 8 + r, 260);
    popisek(QStringLiteral("Ulice, č.p."), x2, 8 + 2 * r);
    DBEditA07 = editHlavy("DBEditA07", "DODULICE", e2, 8 + 2 * r, 260);
    popisek(QStringLiteral("Obec / PSČ"), x2, 8 + 3 * r);
    DBEditA08 = editHlavy("DBEditA08", "DODMISTO", e2, 8 + 3 * r, 190);
    DBEditA08B = editHlavy("DBEditA08B", "DODPSC", e2 + 195, 8 + 3 * r, 65);
    popisek(QStringLiteral("Země"), x2, 8 + 4 * r);
    DBEditA09 = editHlavy("DBEditA09", "DODZEME", e2, 8 + 4 * r, 260);
    popisek(QStringLiteral("Čís.objedn./zakázky"), x2, 8 + 5 * r);
    DBEditA11 = editHlavy("DBEditA11", "CISLOOBJ", e2, 8 + 5 * r, 170);
    DBEditA11A = editHlavy("DBEditA11A", "Zakazka", e2 + 175, 8 + 5 * r, 85);
    popisek(QStringLiteral("Obchodní zástupce"), x2, 8 + 6 * r);
    DBEditA12 = editHlavy("DBEditA12", "KODOZ", e2, 8 + 6 * r, 50);
    DBEditA12B = editHlavy("DBEditA12B", "NAZEVOZ", e2 + 55, 8 + 6 * r, 205, true);
    popisek(QStringLiteral("Termín / rezervace"), x2, 8 + 7 * r);
    DBEditA13 = editHlavy("DBEditA13", "TERMIN", e2, 8 + 7 * r, 85);
    DBEditA13B = editHlavy("DBEditA13B", "DATREZER", e2 + 90, 8 + 7 * r, 85);

    popisek(QStringLiteral("Datum potvrzení"), x3, 8);
    DBEditA14 = editHlavy("DBEditA14", "DatPotvrz", e3, 8, 85);
    popisek(QStringLiteral("Forma úhrady"), x3, 8 + r);
    DBEditA15 = editHlavy("DBEditA15", "FORMAUHR", e3, 8 + r, 30);
    velkaPismena(DBEditA15);
    DBEditA15B = editHlavy("DBEditA15B", "NAZEVFUHR", e3 + 35, 8 + r, 130, true);
    popisek(QStringLiteral("Způs.platby /Měna"), x3, 8 + 2 * r);
    DBEditA16 = editHlavy("DBEditA16", "ZPUSPLATBY", e3, 8 + 2 * r, 110);
    DBEditA16B = editHlavy("DBEditA16B", "MENA", e3 + 115, 8 + 2 * r, 50);
    velkaPismena(DBEditA16B);
    popisek(QStringLiteral("Způsob odběru"), x3, 8 + 3 * r);
    DBEditA17 = editHlavy("DBEditA17", "ZPUSODBERU", e3, 8 + 3 * r, 165);
    popisek(QStringLiteral("Způsob dopravy"), x3, 8 + 4 * r);
    DBEditA18 = editHlavy("DBEditA18", "ZPUSDOPR", e3, 8 + 4 * r, 165);
    ComboBoxA18 = new QComboBox(PanelA1);
    ComboBoxA18->setObjectName(QStringLiteral("ComboBoxA18"));
    ComboBoxA18->setGeometry(e3, 8 + 4 * r, 165, 22);
    ComboBoxA18->setVisible(false);
    popisek(QStringLiteral("Způsob tisku pol."), x3, 8 + 5 * r);
    ComboBoxA19 = new QComboBox(PanelA1);
    ComboBoxA19->setObjectName(QStringLiteral("ComboBoxA19"));
    ComboBoxA19->addItems({QStringLiteral("0 - Netiskne čísla položek"), QStringLiteral("1 - Katalogové číslo"),
                           QStringLiteral("2 - Běžné číslo položky"), QStringLiteral("3 - JK"),
                           QStringLiteral("4 - Typové označení")});
    ComboBoxA19->setGeometry(e3, 8 + 5 * r, 165, 22);
    CheckBoxOdeslat = new QCheckBox(QStringLiteral("Odeslat objednávku"), PanelA1);
    CheckBoxOdeslat->setObjectName(QStringLiteral("CheckBoxOdeslat"));
    CheckBoxOdeslat->setGeometry(x3, 8 + 6 * r, 200, 22);
    ComboBox15 = new QComboBox(PanelA1);
    ComboBox15->setObjectName(QStringLiteral("ComboBox15"));
    ComboBox15->setVisible(false);
    panelA1min = 40;
    panelA1max = 8 + 8 * r + 6;
    PanelA1->setFixedHeight(panelA1max);
}

void TFrameSF5::vytvorStav()
{
    auto* l = new QHBoxLayout(PanelA211A);
    l->setContentsMargins(2, 2, 2, 2);
    auto pole = [&](const QString& popis, const char* jmeno, const char* sloupec) {
        if (!popis.isEmpty()) l->addWidget(new QLabel(popis, PanelA211A));
        auto* e = new QLineEdit(PanelA211A);
        e->setObjectName(QLatin1String(jmeno));
        e->setProperty("pole", QLatin1String(sloupec));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setFixedWidth(70);
        l->addWidget(e);
        return e;
    };
    DBEditZust = pole(QStringLiteral("Zůstatek:"), "DBEditZust", "Zust");
    DBEditObjV = pole(QStringLiteral("Objednáno:"), "DBEditObjV", "ObjV");
    DBEditObjP = pole(QStringLiteral("Požadavek:"), "DBEditObjP", "ObjP");
    DBEditObjX = pole(QStringLiteral("Objednat:"), "DBEditObjX", "ObjX");
    DBEditMin1 = pole(QStringLiteral("Min/max:"), "DBEditMin1", "Min1");
    DBEditMax1 = pole(QString(), "DBEditMax1", "Max1");
    DBEditProd = pole(QStringLiteral("Obrat:"), "DBEditProd", "Prod");
    l->addStretch(1);
}

void TFrameSF5::NastavZdroje()
{
    TFrameSF0::NastavZdroje();
    PanelA211A->setVisible(tabA2 == QLatin1String("S044"));
    if (DataSourceP244) {
        disconnect(DataSourceP244, nullptr, this, nullptr);
        connect(DataSourceP244, &QAbstractItemModel::dataChanged, this, [this] { UkazStav(); });
        connect(DataSourceP244, &QAbstractItemModel::modelReset, this, [this] { UkazStav(); });
        connect(DataSourceP244, &QAbstractItemModel::rowsInserted, this, [this] { UkazStav(); });
    }
    UkazStav();
}

namespace framesf5_p {

// The text as the head keeps it: lines ended with CR LF.
QString textMema(const QString& t)
{
    QString r = t;
    r.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return r.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

} // namespace framesf5_p

void TFrameSF5::ObnovMema()
{
    for (QPlainTextEdit* m : {DBMemoA1, DBMemoA2}) {
        if (m->hasFocus() && !m->isReadOnly()) continue;
        const QString pole = m->property("pole").toString();
        const bool ma = DSA1 && DSA1->isActive() && DSA1->hasField(pole) && (DSA1->state() != MemTable::State::Browse || !DSA1->IsEmpty());
        const QString t = ma ? DSA1->FieldByName(pole).AsString() : QString();
        if (framesf5_p::textMema(m->toPlainText()) == framesf5_p::textMema(t)) continue;
        const QSignalBlocker b(m);
        m->setPlainText(framesf5_p::textMema(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

void TFrameSF5::zapisMemo(QPlainTextEdit* m)
{
    if (m->isReadOnly() || !DSA1 || !DSA1->isActive()) return;
    const QString pole = m->property("pole").toString();
    if (!DSA1->hasField(pole) || (DSA1->state() == MemTable::State::Browse && DSA1->IsEmpty())) return;
    const MemField f = DSA1->FieldByName(pole);
    QString t = framesf5_p::textMema(m->toPlainText());
    const int delka = f.def().type == MemFieldType::String ? f.def().size : 0;
    if (delka > 0 && t.size() > delka) {
        t.truncate(delka);
        if (t.endsWith(QLatin1Char('\r'))) t.chop(1);
    }
    if (f.AsString() == t) return;
    if (DSA1->state() == MemTable::State::Browse) DSA1->Edit();
    if (t.isEmpty()) DSA1->FieldByName(pole).Clear();
    else DSA1->FieldByName(pole).setAsString(t);
}

void TFrameSF5::UkazStav()
{
    for (QLineEdit* e : {DBEditZust, DBEditObjV, DBEditObjP, DBEditObjX, DBEditMin1, DBEditMax1, DBEditProd}) {
        const QString pole = e->property("pole").toString();
        const bool ma = DSA3 && DSA3->isActive() && DSA3->hasField(pole) &&
                        (DSA3->state() != MemTable::State::Browse || !DSA3->IsEmpty());
        e->setText(ma ? DSA3->FieldByName(pole).AsCurrency().toString(2, QLatin1Char(',')) : QString());
    }
}

void TFrameSF5::OdchodZHlavicky(QWidget* edit)
{
    DBEditA01Exit(edit);
}

// After the frame's own exit: a customer just taken sends the user on to the
// delivery address (or straight to the order number where the delivery
// address comes with the customer), a delivery address to the order number.
void TFrameSF5::DBEditA01Exit(QWidget* edit)
{
    TFrameSF0::DBEditA01Exit(edit);
    if (zapis) return;
    if (eb1 == 1 && (TS001.ObjVMistoDod == 1 || tabA2 == QLatin1String("S046") || tabA2 == QLatin1String("S048")))
        eb1 = 2;
    QLineEdit* dalsi = nullptr;
    if (eb1 == 1) dalsi = TS001.ObjPVnitro == 9 ? DBEditA11 : DBEditA06;
    else if (eb1 == 2) dalsi = DBEditA11;
    if (!dalsi) return;
    // The focus is moving away right now; the next edit takes it once that is done.
    QMetaObject::invokeMethod(
        dalsi, [dalsi] { dalsi->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

void TFrameSF5::DBGridKeyUp(int key, Qt::KeyboardModifiers mod)
{
    if (key == Qt::Key_F3 && (mod & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::AltModifier) {
        HledejAlternativy();
        return;
    }
    if (key == Qt::Key_F8 && (mod & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::AltModifier) {
        StavPolozky();
        return;
    }
    TFrameSF0::DBGridKeyUp(key, mod);
}

void TFrameSF5::StavPolozky()
{
    const auto& stav = obchod::SluzbySkladu().stavPolozky;
    if (!stav) return;
    // The picker's row when the picker was the last grid entered, else the line's item.
    QWidget* zpet = ukazPolx == 2 ? static_cast<QWidget*>(DBGridA3) : static_cast<QWidget*>(DBGridA2);
    QString cislo;
    if (ukazPolx == 2 && MaVyberPole(QStringLiteral("CISLO"))) cislo = HodnotaVyberu(QStringLiteral("CISLO")).toString().trimmed();
    if (cislo.isEmpty() && ukazPolx != 2 && DSA2 && DSA2->isActive() && DSA2->hasField(QStringLiteral("CISLO"))
        && !(DSA2->IsEmpty() && DSA2->state() == MemTable::State::Browse))
        cislo = DSA2->FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
    if (cislo.isEmpty()) return;
    stav(cislo);
    if (zpet && zpet->isVisible()) zpet->setFocus();
}

void TFrameSF5::NastavProhlizeni()
{
    bF2a = false;
    bF9a = false;
    DBGridA2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridA2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (PanelA22) PanelA22->setVisible(false);
    PanelB2->setVisible(false);
    if (PageControlA1) PageControlA1->setCurrentIndex(0);
    DBMemoA1->setReadOnly(true);
    DBMemoA2->setReadOnly(true);
}

void TFrameSF5::PageControlA1Change(int stranka)
{
    if (stranka == 1) DBMemoA1->setFocus(Qt::OtherFocusReason);
    else if (stranka == 2) DBMemoA2->setFocus(Qt::OtherFocusReason);
    else if (stranka == 0) DBGridA2->setFocus(Qt::OtherFocusReason);
}

// "Varianta 1" draws alternating rows, "Varianta 2" shaded titles, otherwise
// the plain grid.
void TFrameSF5::RadioGroupDBGridA2StyleClick()
{
    const int styl = RadioGroupDBGridA2Style->checkedId();
    DBGridA2->setAlternatingRowColors(styl == 1);
    DBGridA2->setStyleSheet(styl == 2 ? QStringLiteral("QHeaderView::section { background: qlineargradient(x1:0, y1:0, "
                                                       "x2:0, y2:1, stop:0 #ffffff, stop:1 #c8d8f0); }")
                                      : QString());
    DBGridA2->viewport()->update();
    if (DBGridA2->isVisible()) DBGridA2->setFocus(Qt::OtherFocusReason);
}

bool TFrameSF5::eventFilter(QObject* obj, QEvent* ev)
{
    // The notes are no head edits: Esc in the text is swallowed, nothing else is handled.
    if (obj == DBMemoA1)
        return ev->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_Escape;
    // The keys that open a further line, in the lines grid and its open cell.
    if (ev->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(obj);
        if (obj == DBGridA2 || (w && w->parentWidget() == DBGridA2->viewport())) {
            const auto* k = static_cast<QKeyEvent*>(ev);
            if (klavesaNovehoRadku(k->key(), k->modifiers())) return true;
            // Enter in the open cell of a stored line puts the line into editing
            // first: what was typed goes into it without posting it (and
            // recounting the order under the cursor), as in a line being typed.
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && obj != DBGridA2 && (bF2a || bF9a) && DSA2
                && DSA2->isActive() && DSA2->state() == MemTable::State::Browse && !DSA2->IsEmpty()
                && DBGridA2->currentIndex().row() == DSA2->shownCurrentRow())
                DSA2->Edit();
        }
    }
    return TFrameSF0::eventFilter(obj, ev);
}

// Items sharing keywords with the current line's note: the picker lists them
// and an item taken from that list keeps the line's selling prices. A line
// without a note has no keywords to look for and asks nothing.
void TFrameSF5::HledejAlternativy()
{
    if (!DSA2 || !DSA2->isActive() || (DSA2->IsEmpty() && DSA2->state() == MemTable::State::Browse)) return;
    const QString poznamka = DSA2->hasField(QStringLiteral("POZNAMKA2"))
                                 ? DSA2->FieldByName(QStringLiteral("POZNAMKA2")).AsString().trimmed()
                                 : QString();
    if (poznamka.isEmpty()) return;
    // Without a keyword the search would have no condition of its own and
    // list every item: nothing is asked then.
    QStringList slova;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        slova = obchod::KlicovaSlova(tr, poznamka);
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        return;
    }
    if (slova.isEmpty()) return;
    EditClear();
    if (DSA2->hasField(QStringLiteral("SKLAD")) && !DSA2->FieldByName(QStringLiteral("SKLAD")).isNull())
        EditSklad->setText(DSA2->FieldByName(QStringLiteral("SKLAD")).AsString());
    EditPopis->setText(poznamka);
    hledej = obchod::HledSlova;
    try {
        OpenPol();
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        ui::ErrorBox(errText);
        return;
    }
    blokPCena = true;
    if (DatPol && DatPol->isActive() && !DatPol->IsEmpty()) DBGridA3->setFocus(Qt::OtherFocusReason);
}

void TFrameSF5::btnB5Click()
{
    if (ImportPolozek && ImportPolozek()) return;
    TFrameSF0::btnB5Click();
}
