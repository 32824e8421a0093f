/*
 * Shows and edits the production reported for one day, with the list of days on one page and the
 * day's lines on the other. The day lives in den_, and row r of the grid stands for line r of it;
 * during an entry a blank row follows the last line. Edits come in through the grid's itemChanged
 * signal, and zobrazuji_ mutes that signal while the code itself writes cells. A new day must have
 * its date confirmed first, which loads what is already written for it and adds lines from orders
 * if asked. Quantities are checked and taken over before PripravZapis hands a copy of the day to
 * the write.
 */
#include "production/formv14.h"
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "books/vyber.h"
#include "documents/obchod/sluzbyskladu.h"
#include "platform/memtable/memtablemodel.h"
#include "production/formvda.h"
#include "shared/context/globaly.h"
#include "shared/dialogs/formhdi.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "platform/memtable/memtable.h"
#include "production/formvd9.h"
#include "production/tv001.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

namespace {

QString txtV14(const char* t) { return QString::fromUtf8(t); }

// A cell that was never created reads as an empty text, so callers need no null test.
QString bunka14(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* i = g->item(r, c);
    return i ? i->text().trimmed() : QString();
}

// Setting the text makes the grid report a change, so a caller that does not want it treated as
// typing sets zobrazuji_ first.
void nastav14(QTableWidget* g, int r, int c, const QString& t)
{
    if (!g->item(r, c)) g->setItem(r, c, new QTableWidgetItem);
    g->item(r, c)->setText(t);
}

// Four decimals are written and the closing zeros cut off: 2,5000 becomes 2,5 and 10,0000 becomes
// 10. The zero of the 10 stays because the pattern has to reach the end of the text in one run.
QString mn14(Currency c) { return c.toString(4, QLatin1Char(',')).remove(QRegularExpression(QStringLiteral(",?0+$"))); }

// Commas count as dots, and DoplnDatum completes the text before it is parsed. An empty or
// unreadable text gives an invalid date, which the callers test with isValid.
QDate datum14(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return {};
    return QDate::fromString(DoplnDatum(t), QStringLiteral("d.M.yyyy"));
}

} // namespace

void OtevriDenniVyrobu(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormV14>(aText, aKlic1, aKlic2, aKlic3);
}

TFormV14::TFormV14(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormV14"));
    Tabulka = "V038";
    postavDetail();
}

TFormV14::~TFormV14() = default;

void TFormV14::postavDetail()
{
    auto* obal = new QVBoxLayout(TabList2);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    auto edit = [&](const char* jmeno, const char* titulek, int sloupec) {
        auto* e = new QLineEdit(TabList2);
        e->setObjectName(QLatin1String(jmeno));
        auto* lb = new QLabel(txtV14(titulek), TabList2);
        lb->setBuddy(e);
        g->addWidget(lb, 0, sloupec);
        g->addWidget(e, 0, sloupec + 1);
        e->installEventFilter(this);
        return e;
    };
    EditDatum = edit("DBEditA201", "Datum výroby", 0);
    EditSklad = edit("DBEditSklad", "Sklad", 2);
    EditZakazka = edit("DBEditZakazka", "Zakázka", 4);
    connect(EditDatum, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(EditSklad, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(EditZakazka, &QLineEdit::returnPressed, this, [this] {
        GridRadky->setFocus();
        GridRadky->setCurrentCell(qMax(0, GridRadky->rowCount() - 1), sCislo);
    });
    // one day at a time: leaving a new day's date brings back what was written for it
    connect(EditDatum, &QLineEdit::editingFinished, this, [this] {
        // Qt sends editingFinished both on Enter and on the loss of focus, so it can come twice
        // for one date. datumPevne_ lets the first valid one through and stops the rest, which
        // would load the day again over the lines entered since.
        if (!bF2 || datumPevne_ || zobrazuji_) return;
        const QDate d = datum14(EditDatum->text());
        if (!d.isValid()) return;
        nactiDen(d);
        // The date is fixed before naplnDen, which may open a dialog and move the focus, and
        // before zobrazDen, which makes the field read-only through nastavPristup.
        datumPevne_ = true;
        naplnDen();
        zobrazDen();
    });
    CheckOpravaPrevodu = new QCheckBox(txtV14("Povolit opravu převedeného množství"), TabList2);
    CheckOpravaPrevodu->setObjectName(QStringLiteral("CheckOpravaPrevodu"));
    g->addWidget(CheckOpravaPrevodu, 1, 0, 1, 4);
    connect(CheckOpravaPrevodu, &QCheckBox::toggled, this, [this] { nastavPristup(); });
    CheckObjem = new QCheckBox(txtV14("Setřídit položky podle objemu"), TabList2);
    CheckObjem->setObjectName(QStringLiteral("CheckObjem"));
    g->addWidget(CheckObjem, 1, 4, 1, 2);
    connect(CheckObjem, &QCheckBox::toggled, this, [this](bool ano) { seradRadky(ano); });
    auto* tlacitka = new QHBoxLayout;
    obal->addLayout(tlacitka);
    auto tlacitko = [&](const char* jmeno, const char* text) {
        auto* b = new QPushButton(txtV14(text), TabList2);
        b->setObjectName(QLatin1String(jmeno));
        // Without a focus policy a click on the button does not take the focus from the field or
        // cell in use.
        b->setFocusPolicy(Qt::NoFocus);
        tlacitka->addWidget(b);
        return b;
    };
    btnKarta = tlacitko("btnKarta", "Karta        (F8)");
    btnPolozka = tlacitko("btnPolozka", "Položka (SF9)");
    tlacitka->addStretch(1);
    connect(btnKarta, &QPushButton::clicked, this, [this] { btnKartaClick(); });
    connect(btnPolozka, &QPushButton::clicked, this, [this] { btnPolozkaClick(); });
    GridRadky = new QTableWidget(0, PocetSloupcu, TabList2);
    GridRadky->setObjectName(QStringLiteral("CRDBGridA21"));
    GridRadky->setHorizontalHeaderLabels({txtV14("Číslo položky"), txtV14("Název"), txtV14("Popis"), txtV14("MJ"),
                                          txtV14("Množství"), txtV14("Převedeno"), txtV14("Sklad"), txtV14("Zakázka"),
                                          txtV14("Šarže"), txtV14("Výrobní postup")});
    GridRadky->horizontalHeader()->setStretchLastSection(true);
    GridRadky->installEventFilter(this);
    obal->addWidget(GridRadky, 1);
    connect(GridRadky, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        // Changes made by the code itself or outside an entry stop here. A number, name or
        // description goes to an item look-up, which fills the line on its own, so those branches
        // return early.
        if (zobrazuji_ || !upravy()) return;
        const int r = it->row();
        if (it->column() == sCislo) return prevezmiPolozku(r);
        if (it->column() == sNazev || it->column() == sPopis) return vyberPolozku(r, it->column());
        // The job is checked before radekZGridu, because the check may rewrite or clear the cell
        // and the line has to take the final text.
        if (it->column() == sZakazka && TV001.DVyr_Zak == 1) overZakazku(r);
        radekZGridu(r);
        // the routing the product is made by, when the line's quantity is given
        if (it->column() == sMnoz && TV001.DVyr_Postup == 1 && r < int(den_.radky.size())) vyberPostup(r);
    });
}

// With no list or an empty one the date is invalid, and callers such as PripravDataTisk test for
// it.
QDate TFormV14::denSeznamu() const
{
    if (!pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return {};
    const QVariant v = pFIBDataSet1->FieldValue(QStringLiteral("DATUM"));
    return v.toDate();
}

void TFormV14::nactiDen(const QDate& d)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    den_ = dennivyroba::NactiDen(tr, d);
}

// The grid is rebuilt from den_, so a cell text not yet taken over into den_ is lost here. Row r
// gets line r, and during an entry one more row without a line in den_ is added.
void TFormV14::zobrazDen()
{
    zobrazuji_ = true;
    EditDatum->setText(den_.datum.isValid() ? den_.datum.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    GridRadky->setRowCount(int(den_.radky.size()));
    for (int r = 0; r < int(den_.radky.size()); ++r) {
        const dennivyroba::RadekDne& x = den_.radky[size_t(r)];
        nastav14(GridRadky, r, sCislo, x.cislo);
        nastav14(GridRadky, r, sNazev, x.nazev);
        nastav14(GridRadky, r, sPopis, x.popis);
        nastav14(GridRadky, r, sMJ, x.mj);
        nastav14(GridRadky, r, sMnoz, mn14(x.mnoz));
        nastav14(GridRadky, r, sMnozPrev, mn14(x.mnozPrev));
        nastav14(GridRadky, r, sSklad, QString::number(x.sklad));
        nastav14(GridRadky, r, sZakazka, x.zakazka > 0 ? QString::number(x.zakazka) : QString());
        nastav14(GridRadky, r, sEvCislo, x.evCislo);
        nastav14(GridRadky, r, sVyrPostup, x.vyrPostup);
    }
    if (upravy()) pridejPrazdny();
    zobrazuji_ = false;
    nastavPristup();
}

void TFormV14::pridejPrazdny()
{
    // The flag is saved and put back, not just cleared, since zobrazDen calls this while it is
    // still drawing and needs the flag to stay set.
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    const int r = GridRadky->rowCount();
    GridRadky->setRowCount(r + 1);
    for (int c = 0; c < PocetSloupcu; ++c) nastav14(GridRadky, r, c, {});
    zobrazuji_ = z;
    nastavPristup();
}

// The state of the controls is worked out anew from upravy(), the settings in TV001 and the
// permission box, so it can be called after a change of any of these. New grid rows need it too,
// because editability is set cell by cell.
void TFormV14::nastavPristup()
{
    const bool u = upravy();
    // The date can be typed only in a new day whose date is not yet fixed; afterwards the lines
    // belong to that date.
    EditDatum->setReadOnly(!(bF2 && !datumPevne_));
    EditSklad->setReadOnly(!u);
    EditZakazka->setReadOnly(!u);
    EditSklad->setVisible(TV001.DVyr_Sklad > 0);
    EditZakazka->setVisible(TV001.DVyr_Zak > 0);
    // The store has its own column at the value 2; at other values above zero just the field over
    // the grid is shown.
    GridRadky->setColumnHidden(sSklad, TV001.DVyr_Sklad != 2);
    GridRadky->setColumnHidden(sZakazka, TV001.DVyr_Zak <= 0);
    GridRadky->setColumnHidden(sEvCislo, TV001.DVyr_EvCislo <= 0);
    GridRadky->setColumnHidden(sVyrPostup, TV001.DVyr_Postup <= 0);
    CheckOpravaPrevodu->setVisible(u);
    CheckOpravaPrevodu->setEnabled(u && FormH02 && FormH02->PravoTab(QStringLiteral("V038"), QStringLiteral("F9")));
    CheckObjem->setVisible(u && Volby.DenVyrobaPodleObjemu);
    GridRadky->setEditTriggers(u ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    GridRadky->setSelectionBehavior(u ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    const bool z = zobrazuji_;
    // Changing an item's flags is reported as a change of the item as well, so the handler has to
    // be muted for the loop.
    zobrazuji_ = true;
    for (int r = 0; r < GridRadky->rowCount(); ++r)
        for (int c = 0; c < PocetSloupcu; ++c) {
            QTableWidgetItem* i = GridRadky->item(r, c);
            if (!i) continue;
            // the name and description find the item; what stock took only with the permission
            const bool pevny = c == sMJ || (c == sMnozPrev && !CheckOpravaPrevodu->isChecked());
            i->setFlags(u && !pevny ? (i->flags() | Qt::ItemIsEditable) : (i->flags() & ~Qt::ItemIsEditable));
        }
    zobrazuji_ = z;
}

// A typed number is first looked for exactly; if it is not found, vyberPolozku offers a choice.
void TFormV14::prevezmiPolozku(int r)
{
    const QString cislo = bunka14(GridRadky, r, sCislo).toUpper();
    // an item number cleared takes the line out of the day
    if (cislo.isEmpty()) {
        // The line stays in den_ with an empty number and is not erased, since erasing would shift
        // the later lines against the grid rows.
        if (r < int(den_.radky.size())) den_.radky[size_t(r)].cislo.clear();
        return;
    }
    std::optional<dennivyroba::RadekDne> p;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        p = dennivyroba::Polozka(tr, cislo);
    }
    if (!p) return vyberPolozku(r, sCislo);
    vezmiPolozku(r, *p);
}

// The search goes by the column that was edited. If it gives no item, vrat puts back the number,
// name and description held in den_, or empty texts on a row that has no line yet.
void TFormV14::vyberPolozku(int r, int sloupec)
{
    const QString text = bunka14(GridRadky, r, sloupec);
    const QString pole = sloupec == sNazev ? QStringLiteral("NAZEV") : sloupec == sPopis ? QStringLiteral("POPIS") : QStringLiteral("CISLO");
    // a cancelled look-up leaves the line as it was
    auto vrat = [&] {
        zobrazuji_ = true;
        const bool je = r < int(den_.radky.size());
        nastav14(GridRadky, r, sCislo, je ? den_.radky[size_t(r)].cislo : QString());
        nastav14(GridRadky, r, sNazev, je ? den_.radky[size_t(r)].nazev : QString());
        nastav14(GridRadky, r, sPopis, je ? den_.radky[size_t(r)].popis : QString());
        zobrazuji_ = false;
    };
    const dennivyroba::HledaniPolozky h = dennivyroba::DotazPolozky(pole, text);
    if (h.text.isEmpty()) return vrat();
    const TVybranaHodnota v = VyberHodnotu(h.text, pole, QStringLiteral("S010"), h.dotaz, false, {{QStringLiteral("S"), h.text}});
    const QString cislo = v.prijato ? v.radek.value(QStringLiteral("CISLO")).toString().trimmed() : QString();
    std::optional<dennivyroba::RadekDne> p;
    if (!cislo.isEmpty()) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        p = dennivyroba::Polozka(tr, cislo);
    }
    if (!p) {
        vrat();
        // The message is for a typed number whose look-up was not accepted; a cancelled search by
        // name or description ends quietly.
        if (sloupec == sCislo && !v.prijato) ui::ShowMessage(txtV14("Položka %1 není v číselníku položek !").arg(text.toUpper()));
        return;
    }
    vezmiPolozku(r, *p);
}

// The found item is put on row r. A row past the end of den_ becomes a new line; an existing line
// gets the item's data and keeps its quantities, store, job and line number.
void TFormV14::vezmiPolozku(int r, const dennivyroba::RadekDne& polozka)
{
    const std::optional<dennivyroba::RadekDne> p = polozka;
    zobrazuji_ = true;
    // A number already present on another row is reported once, and the item is taken all the
    // same.
    for (int i = 0; i < GridRadky->rowCount(); ++i)
        if (i != r && bunka14(GridRadky, i, sCislo).toUpper() == p->cislo.toUpper()) {
            ui::ShowMessage(txtV14("Položka %1 už je v denním hlášení !").arg(p->cislo));
            break;
        }
    nastav14(GridRadky, r, sCislo, p->cislo);
    nastav14(GridRadky, r, sNazev, p->nazev);
    nastav14(GridRadky, r, sPopis, p->popis);
    nastav14(GridRadky, r, sMJ, p->mj);
    if (r >= int(den_.radky.size())) {
        dennivyroba::RadekDne n = *p;
        bool ok = false;
        const int sklad = EditSklad->text().trimmed().toInt(&ok);
        // A store field without a readable number falls back to SklVyr, while an unreadable job
        // becomes 0 and is shown as an empty cell.
        n.sklad = ok ? sklad : TV001.SklVyr;
        n.zakazka = EditZakazka->text().trimmed().toLongLong();
        n.radek = 1;
        for (const dennivyroba::RadekDne& x : den_.radky) n.radek = qMax(n.radek, x.radek + 1);
        nastav14(GridRadky, r, sSklad, QString::number(n.sklad));
        nastav14(GridRadky, r, sZakazka, n.zakazka > 0 ? QString::number(n.zakazka) : QString());
        // This keeps row and line index equal. With two lines and r = 4 the list is first
        // stretched to four, and the new line then lands at index 4; in the usual case r equals
        // the size and nothing is stretched.
        den_.radky.resize(size_t(r));
        den_.radky.push_back(n);
    } else {
        dennivyroba::RadekDne& x = den_.radky[size_t(r)];
        x.cislo = p->cislo;
        x.nazev = p->nazev;
        x.popis = p->popis;
        x.mj = p->mj;
        x.prumCS = p->prumCS;
        x.objem1 = p->objem1;
    }
    zobrazuji_ = false;
    // Filling the last row uses up the blank one, so another is added for the next item.
    if (r == GridRadky->rowCount() - 1) pridejPrazdny();
    nastavPristup();
    GridRadky->setCurrentCell(r, sMnoz);
}

// The quantities are not taken here, because they have to pass KontrolaMnozstvi, which seradRadky
// and KontrolaPredZap call. An unreadable store leaves the old one in the line, but an empty or
// unreadable job sets it to 0. The blank row has no line and is skipped.
void TFormV14::radekZGridu(int r)
{
    if (r >= int(den_.radky.size())) return;
    dennivyroba::RadekDne& x = den_.radky[size_t(r)];
    x.evCislo = bunka14(GridRadky, r, sEvCislo);
    x.vyrPostup = bunka14(GridRadky, r, sVyrPostup);
    bool ok = false;
    const int sklad = bunka14(GridRadky, r, sSklad).toInt(&ok);
    if (ok) x.sklad = sklad;
    x.zakazka = bunka14(GridRadky, r, sZakazka).toLongLong();
}

bool TFormV14::eventFilter(QObject* o, QEvent* e)
{
    if (o == GridRadky && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The mask drops the keypad flag, which would otherwise make a plain key from the keypad
        // look modified.
        const auto m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (k->key() == Qt::Key_F8 && m == Qt::NoModifier) {
            btnKartaClick();
            return true;
        }
        if (k->key() == Qt::Key_F9 && m == Qt::ShiftModifier) {
            btnPolozkaClick();
            // Returning true ends the event here, so keyPressEvent, which knows the same keys for
            // the rest of the form, does not run the action a second time.
            return true;
        }
    }
    // Enter in the last column of a line goes on to the next line's item
    if (o == GridRadky && e->type() == QEvent::KeyPress && upravy()) {
        auto* k = static_cast<QKeyEvent*>(e);
        // From sMnoz Enter goes straight to the item number of the next row and skips the columns
        // between. On the last row a blank one is added first, so that there is a row to go to.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && GridRadky->currentColumn() == sMnoz) {
            const int r = GridRadky->currentRow();
            if (r + 1 >= GridRadky->rowCount()) pridejPrazdny();
            GridRadky->setCurrentCell(r + 1, sCislo);
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}

void TFormV14::DetailSetFocus()
{
    if (PageControl1->currentIndex() == 1 && !upravy()) {
        nactiDen(denSeznamu());
        zobrazDen();
    }
}

void TFormV14::StartProhlizeni()
{
    datumPevne_ = false;
    CheckOpravaPrevodu->setChecked(false);
    {
        // The box is cleared without its signal, which would call seradRadky for a mere reset.
        const QSignalBlocker b(CheckObjem);
        CheckObjem->setChecked(false);
    }
    if (PageControl1->currentIndex() == 1) {
        nactiDen(denSeznamu());
        zobrazDen();
    }
    nastavPristup();
}

// A new day is opened to be filled from the given orders. Nothing is filled yet: the request waits
// in plneni_ until the date is confirmed, and naplnDen then carries it out. False means that
// another entry is open or the new one did not start.
bool TFormV14::NaplnitZObjednavek(bool prijate, const QStringList& klice)
{
    if (upravy()) {
        ui::ShowMessage(txtV14("Musíte dokončit zápis denní výroby !"));
        return false;
    }
    btnNovaClick(nullptr);
    if (!bF2) return false;
    dennivyroba::PlneniDne p;
    p.prijate = prijate;
    p.klice = klice;
    p.sklMat = TV001.SklMat;
    p.skladKusov = TV001.SkladKusov;
    // The request is stored after btnNovaClick, because StartPorizeni resets plneni_ and would
    // throw away one set earlier.
    plneni_ = p;
    return true;
}

// Lines from the orders are added to den_, and what had to be reduced is shown in a list. plneni_
// is left set, as PripravZapis still reads from it whether the orders were received ones. Without
// a request the method does nothing.
void TFormV14::naplnDen()
{
    if (!plneni_) return;
    std::vector<dennivyroba::Redukce> r;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        r = dennivyroba::NaplnZObjednavek(tr, *plneni_, den_);
    }
    if (r.empty()) return;
    // the lines and components the stock cut down, in the list of items not in stock
    if (!DatRedukce) DatRedukce = std::make_unique<MemTable>(QStringLiteral("S099"));
    dennivyroba::SeznamRedukci(r, *DatRedukce);
    const QString titulek = dennivyroba::TitulekRedukci(plneni_->klice);
    TFormHD4 info(this);
    info.setObjectName(QStringLiteral("SeznamRedukci"));
    info.setWindowTitle(titulek);
    info.btnOK->hide();
    info.NastavPolozky(DatRedukce.get());
    RozvrhniMrizku(info.DBGrid1, qobject_cast<MemTableModel*>(info.DBGrid1->model()), *DatRedukce, QStringLiteral("S099"),
                   QStringLiteral("S099"), QString(), 1);
    info.TiskInit(QStringLiteral("TDENVYRX"), titulek);
    info.PageControl1->setCurrentWidget(info.DBGrid1);
    info.PageControl1->setTabVisible(0, false);
    SpustDialog(info);
    // DatRedukce belongs to the form and outlives the dialog, so the dialog lets go of the table
    // before it is destroyed.
    info.NastavPolozky(nullptr);
}

// The row must have a line in den_; the handler in postavDetail tests that before the call. The
// choice is written to both the line and the cell, the cell with the signal muted.
void TFormV14::vyberPostup(int r)
{
    dennivyroba::RadekDne& x = den_.radky[size_t(r)];
    if (x.cislo.isEmpty()) return;
    QStringList postupy;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        postupy = dennivyroba::PostupyPolozky(tr, x.cislo);
    }
    x.vyrPostup = VyberVyrobniPostup(postupy, this);
    zobrazuji_ = true;
    nastav14(GridRadky, r, sVyrPostup, x.vyrPostup);
    zobrazuji_ = false;
}

// Only the cell is settled here; radekZGridu, called next by the handler, moves it into the line.
// If the look-up is not accepted the number becomes 0 and the cell is emptied, so the line ends up
// with no job. An empty cell needs no look-up.
void TFormV14::overZakazku(int r)
{
    const QString text = bunka14(GridRadky, r, sZakazka);
    if (text.isEmpty()) return;
    // the job of the line is one of the open jobs: found, or chosen from their list
    const TVybranaHodnota v = VyberHodnotu(text, QStringLiteral("ZAKAZKA"), QStringLiteral("V021"), QString(), false);
    const qlonglong c = v.prijato ? v.radek.value(QStringLiteral("ZAKAZKA"), v.hodnota).toLongLong() : 0;
    zobrazuji_ = true;
    nastav14(GridRadky, r, sZakazka, c > 0 ? QString::number(c) : QString());
    zobrazuji_ = false;
}

// Typed values are moved from the grid into den_ before the sort, because zobrazDen draws the rows
// again from den_. A quantity that fails its check is passed over and the line keeps the one it
// had.
void TFormV14::seradRadky(bool podleObjemu)
{
    if (!upravy()) return;
    ui::UkonciEditorBunky(GridRadky);
    for (int r = 0; r < int(den_.radky.size()) && r < GridRadky->rowCount(); ++r) {
        radekZGridu(r);
        Currency m;
        if (dennivyroba::KontrolaMnozstvi(bunka14(GridRadky, r, sMnoz), m).isEmpty()) den_.radky[size_t(r)].mnoz = m;
    }
    dennivyroba::SeradRadky(den_.radky, podleObjemu);
    zobrazDen();
}

// On the detail page the item comes from the current grid row, typed text included; otherwise it
// comes from the current record of the list. The store is 1 unless a number above zero is found,
// and an empty result means there is no item.
QString TFormV14::cisloRadku(int& sklad) const
{
    sklad = 1;
    const int r = GridRadky->currentRow();
    if (PageControl1->currentIndex() == 1 && r >= 0 && r < GridRadky->rowCount()) {
        bool ok = false;
        const int s = bunka14(GridRadky, r, sSklad).toInt(&ok);
        if (ok && s > 0) sklad = s;
        return bunka14(GridRadky, r, sCislo).toUpper();
    }
    if (pFIBDataSet1 && !pFIBDataSet1->IsEmpty()) {
        const QVariant c = pFIBDataSet1->FieldValue(QStringLiteral("CISLO"));
        const int s = pFIBDataSet1->FieldValue(QStringLiteral("SKLAD")).toInt();
        if (s > 0) sklad = s;
        return c.toString().trimmed();
    }
    return {};
}

void TFormV14::btnKartaClick()
{
    int sklad = 1;
    const QString cislo = cisloRadku(sklad);
    if (cislo.isEmpty()) return ui::ShowMessage(txtV14("Není zadána položka !"));
    // The stock card is reached through a function held by SluzbySkladu; if none is set there, the
    // call is skipped.
    if (const auto& f = obchod::SluzbySkladu().ukazSkladovouKartu) f(sklad, cislo, QString(), 0);
    GridRadky->setFocus();
}

void TFormV14::btnPolozkaClick()
{
    int sklad = 1;
    const QString cislo = cisloRadku(sklad);
    if (cislo.isEmpty()) return ui::ShowMessage(txtV14("Není zadána položka !"));
    if (const auto& f = obchod::SluzbySkladu().zapisPolozku) f(3, cislo, sklad, 0, nullptr);
    GridRadky->setFocus();
}

void TFormV14::keyPressEvent(QKeyEvent* e)
{
    const auto m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (e->key() == Qt::Key_F8 && m == Qt::NoModifier) return btnKartaClick();
    if (e->key() == Qt::Key_F9 && m == Qt::ShiftModifier) return btnPolozkaClick();
    TFormH90::keyPressEvent(e);
}

// A new day begins with today's date offered and selected, and with no lines: they are loaded when
// the date is confirmed. A correction takes the date of the current record, fixed from the start,
// and loads its lines at once.
void TFormV14::StartPorizeni()
{
    plneni_.reset();
    CheckOpravaPrevodu->setChecked(false);
    {
        // The signal is blocked because upravy() may already hold here, and seradRadky would then
        // sort and draw the lines of the day shown before.
        const QSignalBlocker b(CheckObjem);
        CheckObjem->setChecked(false);
    }
    if (PageControl1->currentIndex() != 1) PageControl1->setCurrentIndex(1);
    if (bF2) {
        datumPevne_ = false;
        den_ = {};
        den_.datum = programtime::today();
        EditSklad->setText(QString::number(TV001.SklVyr));
        EditZakazka->clear();
        zobrazDen();
        EditDatum->setFocus();
        EditDatum->selectAll();
        return;
    }
    datumPevne_ = true;
    nactiDen(denSeznamu());
    zobrazDen();
    if (den_.dokladMat > 0) {
        ui::ShowMessage(txtV14("Na denní hlášení výroby již byl vadán materiál\rdokladem číslo %1, oprava je zakázána !").arg(den_.dokladMat));
        // The entry is cancelled from the event loop, after this start and its callers have
        // finished, and not in the middle of them.
        QTimer::singleShot(0, this, [this] { btnZrusitClick(nullptr); });
        return;
    }
    GridRadky->setFocus();
}

// The base check comes first, then the open cell editor is closed so that its text counts. A
// failed step sets chybaZap and returns, which stops the write.
void TFormV14::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    ui::UkonciEditorBunky(GridRadky);
    // The write can be asked for before the date field was ever left. The day is then loaded and
    // filled here, in the same order as on leaving the field.
    if (bF2 && !datumPevne_) {
        const QDate d = datum14(EditDatum->text());
        if (!d.isValid()) {
            ui::ShowMessage(txtV14("Chybně zadané datum výroby !"));
            chybaZap = true;
            return;
        }
        nactiDen(d);
        datumPevne_ = true;
        naplnDen();
        zobrazDen();
    }
    // The loop ends with the shorter of the lines and the grid rows, so the blank row is not
    // checked. Both quantities go through KontrolaMnozstvi straight into the line, and the first
    // bad one gets the cursor. The sorting by volume is undone after the loop because clearing the
    // box runs seradRadky, which reads the grid again and by then finds valid quantities.
    for (int r = 0; r < int(den_.radky.size()) && r < GridRadky->rowCount(); ++r) {
        radekZGridu(r);
        dennivyroba::RadekDne& x = den_.radky[size_t(r)];
        for (const auto& [c, cil] : {std::pair{int(sMnoz), &x.mnoz}, std::pair{int(sMnozPrev), &x.mnozPrev}}) {
            const QString z = dennivyroba::KontrolaMnozstvi(bunka14(GridRadky, r, c), *cil);
            if (!z.isEmpty()) {
                ui::ShowMessage(z);
                GridRadky->setCurrentCell(r, c);
                chybaZap = true;
                return;
            }
        }
    }
    // the day is written in the order its lines were entered in
    if (CheckObjem->isChecked()) CheckObjem->setChecked(false);
}

// z holds a copy of den_ and is shared by the operation and the wrapper below, so it lives as long
// as the work needs it. What the caller set in u is copied to the new operation before u is
// replaced.
void TFormV14::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    auto z = std::make_shared<dennivyroba::ZapisDne>();
    z->den = den_;
    z->zakazky = TV001.DVyr_Zak > 0;
    z->zObjednavekPrijatych = plneni_ && plneni_->prijate;
    z->dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    TUkonKnihy zapis = dennivyroba::UkonZapisuDne(z);
    zapis.zmena = u.zmena;
    zapis.klice = u.klice;
    zapis.popis = u.popis;
    zapis.seznam = u.seznam;
    u = zapis;
    auto prace = u.prace;
    u.prace = [this, prace, z, &dokoncit](TTransakceKnihy& t) {
        prace(t);
        // After the work has run, the written day becomes the key in klic1, in year-month-day
        // form, for example 2024-03-05.
        klic1 = z->den.datum.toString(QStringLiteral("yyyy-MM-dd"));
        dokoncit = true;
    };
}

void TFormV14::TestZrusit(bool& zrusit)
{
    // a day is not deleted from the list: its lines are removed by editing it
    zrusit = false;
}

// The report is chosen by the start of its name, and druh then steers the rest: 1 and 4 need a day
// from the list, 2 covers all days, and 3 asks for a period in a dialog. An unknown name ends here
// with konecTisk already set.
void TFormV14::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = true;
    const QString r = rname.trimmed().toUpper();
    const int druh = r.startsWith(QLatin1String("TDENVYR1"))   ? 1
                     : r.startsWith(QLatin1String("TDENVYR2")) ? 2
                     : r.startsWith(QLatin1String("TDENVYR3")) ? 3
                     : r.startsWith(QLatin1String("TDENVYR4")) ? 4
                                                               : 0;
    if (druh == 0) return;
    const QDate den = denSeznamu();
    dennivyroba::PrehledDne prehled;
    QString popis = den.isValid() ? txtV14("Den výroby %1").arg(den.toString(QStringLiteral("dd.MM.yyyy"))) : QString();
    if (druh == 3) {
        const QDate dnes = programtime::today();
        // The period is year times 100 plus month: 202403 gives 1 March 2024. The month is held
        // between 1 and 12, so 202400 starts in January. Without a period the current month is
        // used, and if the result is still no valid date, today is.
        const QDate od = TS001.Obdobi > 0 ? QDate(TS001.Obdobi / 100, qBound(1, int(TS001.Obdobi % 100), 12), 1) : QDate(dnes.year(), dnes.month(), 1);
        TFormVD9 d(od.isValid() ? od : dnes, dnes, this);
        if (SpustDialog(d) != QDialog::Accepted) return;
        prehled = d.Volba();
        popis = txtV14("Období %1 - %2").arg(prehled.datum1.toString(QStringLiteral("dd.MM.yyyy")),
                                                prehled.datum2.toString(QStringLiteral("dd.MM.yyyy")));
        // The second bound is added only if given: 5 alone reads as job 5, while 5 and 9 read as 5
        // - 9. The store below works the same way.
        if (!prehled.zakazka1.isEmpty()) popis += txtV14(", zakázka %1").arg(prehled.zakazka1) + (prehled.zakazka2.isEmpty() ? QString() : QStringLiteral(" - ") + prehled.zakazka2);
        if (!prehled.sklad1.isEmpty()) popis += txtV14(", sklad %1").arg(prehled.sklad1) + (prehled.sklad2.isEmpty() ? QString() : QStringLiteral(" - ") + prehled.sklad2);
    } else if (druh != 2 && !den.isValid()) {
        return;
    }
    if (druh == 2) popis = txtV14("Všechny dny");
    if (!DatTisk) DatTisk = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        if (druh == 4) dennivyroba::NactiMaterialDne(tr, den, TV001.OdpisMat.str().trimmed() == QLatin1String("1"), *DatTisk);
        else dennivyroba::NactiTisk(tr, druh, den, prehled, *DatTisk);
    }
    if (DatTisk->IsEmpty()) return ui::ShowMessage(txtV14("Sestava je prázdná !"));
    TiskovaUloha uloha;
    // For the overview the variant is appended to the name, so TDENVYR3 becomes TDENVYR32 by items
    // and TDENVYR31 by days. This has to be done before the parameters are put together, as the
    // name is the first of them.
    uloha.nazev = rname.trimmed();
    // the overview by days or by items, each on its own variant of the template
    if (druh == 3) uloha.nazev += prehled.poPolozkach ? QLatin1Char('2') : QLatin1Char('1');
    // The titles are indexed by druh, so their order must follow its numbers; the empty one stands
    // for 0, which has already returned.
    const char* const tituly[] = {"", "Denní hlášení výroby", "Nepřevedená výroba", "Přehled denní výroby", "Materiál denní výroby"};
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), txtV14(tituly[druh]), popis};
    if (druh == 3)
        uloha.parametry << prehled.datum1.toString(QStringLiteral("dd.MM.yyyy")) << prehled.datum2.toString(QStringLiteral("dd.MM.yyyy"))
                        << prehled.zakazka1 << prehled.zakazka2 << prehled.sklad1 << prehled.sklad2;
    // The job gets a bare pointer; the table stays owned by DatTisk, a member of the form, and so
    // is still there while the report runs.
    uloha.radky = DatTisk.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void TFormV14::btnF6Click(QObject* sender) { TFormH90::btnF6Click(sender); }
