/*
 * Edits one vehicle log document, a head with its list of journeys, held in doklad. The edits and
 * the grid are a picture of doklad: zobrazHlavu and zobrazJizdy redraw them from it, and a change
 * in a cell goes through PravidloSloupce. While upravy() holds, doklad carries unsaved work, so a
 * move in the list must not reload it. The flag zobrazuji_ is up while the code itself writes to
 * the widgets, which keeps the change handlers from taking a redraw for typing. kDatum, kMisto and
 * kDruh hold what the next new journey starts with.
 */
#include "admin/formk23.h"
#include "admin/bunkykancelare.h"
#include <QAbstractItemDelegate>
#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include "books/seznamknihy.h"
#include "platform/format.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/startup/formh02.h"
#include "admin/formk01.h"

namespace {

QString txtK23(const char* t) { return QString::fromUtf8(t); }

const QString kBarvaVstupuK23 = QStringLiteral("QLineEdit { background-color: #A6CAF0; }");   // sky blue

QString castkaK23(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }

} // namespace

void OtevriKnihuJizd(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormK23>(aText, aKlic1, aKlic2, aKlic3);
}

// The order is that of the grid's columns. The header labels in postavDetail and the values in
// zobrazJizdy are matched to it by position alone, so a column has to be added, moved or dropped
// in all three places.
const QStringList& TFormK23::Sloupce()
{
    static const QStringList s{QStringLiteral("DATODJEZD"), QStringLiteral("CASODJEZD"), QStringLiteral("DATPRIJEZD"),
                               QStringLiteral("CASPRIJEZD"), QStringLiteral("ODKUD"), QStringLiteral("KAM"),
                               QStringLiteral("UCEL"), QStringLiteral("DRUH"), QStringLiteral("POCSTAV"),
                               QStringLiteral("STAV"), QStringLiteral("UJETO"), QStringLiteral("MNOZPHM"),
                               QStringLiteral("CENAPHM"), QStringLiteral("CELKPHM"), QStringLiteral("OSTATVYD"),
                               QStringLiteral("CELKEM")};
    return s;
}

int TFormK23::sloupec(const char* nazev) const { return int(Sloupce().indexOf(QLatin1String(nazev))); }

TFormK23::TFormK23(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormK23"));
    Tabulka = "K010";
    postavDetail(TabList2);
    mnuPrepocet = MenuF8->addAction(txtK23("Přepočet stavu tachometru"));
    mnuPrepocet->setObjectName(QStringLiteral("mnuPrepocet"));
    connect(mnuPrepocet, &QAction::triggered, this, [this] { PrepocetTachometru(); });
    // During editing the move is ignored, since nactiAktualni would overwrite the unsaved doklad.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this] {
        if (!upravy() && PageControl1->currentIndex() == 1) nactiAktualni();
    });
}

TFormK23::~TFormK23() = default;

QLineEdit* TFormK23::pridejPole(QGridLayout* l, int radek, int sl, const char* nazevPole, const QString& popis)
{
    return kancelar::PridejPole(*l, radek, sl, nazevPole, popis, this, pole);
}

// The names given here are the keys under which zobrazHlavu and nastavPristup fetch the edits from
// pole with no null test, so a name changed or dropped here must be changed there too.
void TFormK23::postavDetail(QWidget* stranka)
{
    auto* obal = new QVBoxLayout(stranka);
    auto* hlava = new QGridLayout;
    pridejPole(hlava, 0, 0, "VOZIDLO", txtK23("Vozidlo"));
    pridejPole(hlava, 0, 2, "SPZ", txtK23("SPZ"));
    pridejPole(hlava, 0, 4, "TYP", txtK23("Typ vozidla"));
    pridejPole(hlava, 1, 0, "RIDIC", txtK23("Řidič"));
    pridejPole(hlava, 1, 2, "JMENO", txtK23("Jméno"));
    pridejPole(hlava, 1, 4, "ODJEZD", txtK23("Datum"));
    pridejPole(hlava, 2, 0, "DOKLAD", txtK23("Doklad"));
    pridejPole(hlava, 2, 2, "POCSTAV", txtK23("Poč.stav km"));
    pridejPole(hlava, 2, 4, "UJETO", txtK23("Ujeto       km"));
    pridejPole(hlava, 3, 0, "STAV", txtK23("Kon.stav km"));
    pridejPole(hlava, 3, 2, "CELKPHM", txtK23("Nákup PHM"));
    pridejPole(hlava, 3, 4, "OSTATVYD", txtK23("Ost.výdaje"));
    pridejPole(hlava, 4, 0, "CELKEM", txtK23("Celk.výdaje"));
    obal->addLayout(hlava);
    auto* radek = new QHBoxLayout;
    btnNavrat = new QPushButton(txtK23("Vyplnit návrat (F8)"));
    btnNavrat->setObjectName(QStringLiteral("btnNavrat"));
    btnNavrat->setFocusPolicy(Qt::NoFocus);
    connect(btnNavrat, &QPushButton::clicked, this, [this] { VyplnNavrat(); });
    radek->addWidget(btnNavrat);
    MemoPoznamka = new QPlainTextEdit;
    MemoPoznamka->setObjectName(QStringLiteral("MemoPoznamka"));
    MemoPoznamka->setMaximumHeight(48);
    radek->addWidget(MemoPoznamka, 1);
    obal->addLayout(radek);
    GridJizdy = new QTableWidget(0, int(Sloupce().size()));
    GridJizdy->setObjectName(QStringLiteral("GridJizdy"));
    GridJizdy->setHorizontalHeaderLabels({txtK23("Odjezd"), txtK23("Čas"), txtK23("Příjezd"), txtK23("Čas"), txtK23("Odkud"),
                                          txtK23("Kam"), txtK23("Účel jízdy"), txtK23("Druh"), txtK23("Poč.stav"),
                                          txtK23("Kon.stav"), txtK23("Ujeto km"), txtK23("PHM litrů"), txtK23("Cena PHM"),
                                          txtK23("Nákup PHM"), txtK23("Ost.výdaje"), txtK23("Celkem")});
    GridJizdy->installEventFilter(this);
    obal->addWidget(GridJizdy, 1);
    // The handler keeps the row and column, not the item, because the item may be gone by the time
    // the timer fires. Without the zobrazuji_ test each redraw would set off the column rules
    // again.
    connect(GridJizdy, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        // after the cell's editor has closed: the rule redraws the grid
        if (!zobrazuji_ && upravy())
            QTimer::singleShot(0, this, [this, r = i->row(), c = i->column()] {
                // Asked a second time, as editing may have ended between the change and the timer.
                if (upravy()) PravidloSloupce(r, c);
            });
    });
    // Enter that ends a cell's editing moves on to the next column.
    connect(GridJizdy->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint h) {
                // SubmitModelCache is the hint Qt's delegate sends for Enter. Tab, Escape and a
                // loss of focus come with other hints, so they do not move the cell here as well.
                if (h == QAbstractItemDelegate::SubmitModelCache && upravy()) QTimer::singleShot(0, this, [this] { dalsiSloupec(); });
            });
    connect(MemoPoznamka, &QPlainTextEdit::textChanged, this, [this] {
        const int r = GridJizdy->currentRow();
        if (!zobrazuji_ && upravy() && r >= 0 && r < int(doklad.jizdy.size()))
            doklad.jizdy[size_t(r)].poznamka = MemoPoznamka->toPlainText();
    });
    // The old flag is put back rather than cleared, because this also runs from inside
    // zobrazJizdy: clearing it there would let the rest of the redraw pass for typing. With the
    // flag up, showing a note does not write it back to a journey.
    connect(GridJizdy, &QTableWidget::currentCellChanged, this, [this](int r) {
        const bool z = zobrazuji_;
        zobrazuji_ = true;
        MemoPoznamka->setPlainText(r >= 0 && r < int(doklad.jizdy.size()) ? doklad.jizdy[size_t(r)].poznamka : QString());
        zobrazuji_ = z;
    });
}

bool TFormK23::eventFilter(QObject* o, QEvent* e)
{
    // An edit counts as a head field when pole holds this very object under its name; any other
    // line edit falls through to the base class.
    if (auto* edit = qobject_cast<QLineEdit*>(o); edit && pole.value(edit->objectName()) == edit) {
        if (e->type() == QEvent::FocusIn && !edit->isReadOnly()) edit->setStyleSheet(kBarvaVstupuK23);
        else if (e->type() == QEvent::FocusOut) edit->setStyleSheet(QString());
        if (e->type() == QEvent::KeyPress && upravy()) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                OdchodPole(edit->objectName());
                return true;
            }
        }
    }
    if (o == GridJizdy && e->type() == QEvent::KeyPress && upravy()) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_F8) {
            VyplnNavrat();
            return true;
        }
        if (k == Qt::Key_Insert) {
            pridejJizdu();
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            dalsiSloupec();
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}

// Everything in the head is locked first and three fields are then opened, so a newly added field
// starts out read-only. With bF9 the vehicle stays locked too, and the driver and date remain
// open.
void TFormK23::nastavPristup()
{
    for (QLineEdit* e : std::as_const(pole)) e->setReadOnly(true);
    if (upravy()) {
        pole.value(QStringLiteral("VOZIDLO"))->setReadOnly(bF9);
        pole.value(QStringLiteral("RIDIC"))->setReadOnly(false);
        pole.value(QStringLiteral("ODJEZD"))->setReadOnly(false);
    }
    GridJizdy->setEditTriggers(upravy() ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    GridJizdy->setSelectionBehavior(upravy() ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    MemoPoznamka->setReadOnly(!upravy());
    btnNavrat->setEnabled(upravy());
}

// Numbers that identify something are left blank at zero, while odometer readings and amounts are
// shown: vehicle 0 gives an empty edit, an opening reading of 0 gives "0".
void TFormK23::zobrazHlavu()
{
    const auto nastav = [this](const char* n, const QString& t) { pole.value(QLatin1String(n))->setText(t); };
    nastav("VOZIDLO", doklad.vozidlo > 0 ? QString::number(doklad.vozidlo) : QString());
    nastav("SPZ", doklad.spz);
    nastav("TYP", doklad.typ);
    nastav("RIDIC", doklad.ridic > 0 ? QString::number(doklad.ridic) : QString());
    nastav("JMENO", doklad.jmeno);
    nastav("ODJEZD", doklad.datum.isValid() ? doklad.datum.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    nastav("DOKLAD", doklad.doklad > 0 ? QString::number(doklad.doklad) : QString());
    nastav("POCSTAV", QString::number(doklad.pocStav));
    nastav("UJETO", QString::number(doklad.ujeto));
    nastav("STAV", QString::number(doklad.stav));
    nastav("CELKPHM", castkaK23(doklad.celkPHM));
    nastav("OSTATVYD", castkaK23(doklad.ostatVyd));
    nastav("CELKEM", castkaK23(doklad.celkem));
}

void TFormK23::zobrazJizdy()
{
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    // The position is taken before setRowCount, which can move the current cell when the grid
    // shrinks. It is restored if the row still exists: row 5 is dropped when three rows are left,
    // and a column of -1 becomes 0.
    const int r0 = GridJizdy->currentRow(), c0 = GridJizdy->currentColumn();
    GridJizdy->setRowCount(int(doklad.jizdy.size()));
    for (int r = 0; r < int(doklad.jizdy.size()); ++r) {
        const JizdaKJ& j = doklad.jizdy[size_t(r)];
        const QStringList hodnoty{j.datOdjezd.isValid() ? j.datOdjezd.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
                                  j.casOdjezd.isValid() ? j.casOdjezd.toString(QStringLiteral("HH:mm")) : QString(),
                                  j.datPrijezd.isValid() ? j.datPrijezd.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
                                  j.casPrijezd.isValid() ? j.casPrijezd.toString(QStringLiteral("HH:mm")) : QString(),
                                  j.odkud, j.kam, j.ucel, j.druh, QString::number(j.pocStav), QString::number(j.stav),
                                  QString::number(j.ujeto), castkaK23(j.mnozPHM), castkaK23(j.cenaPHM),
                                  castkaK23(j.celkPHM), castkaK23(j.ostatVyd), castkaK23(j.celkem)};
        kancelar::VyplnRadek(*GridJizdy, r, hodnoty, Sloupce(), {u"POCSTAV", u"CELKPHM", u"CELKEM"});
    }
    if (r0 >= 0 && r0 < GridJizdy->rowCount()) GridJizdy->setCurrentCell(r0, std::max(0, c0));
    zobrazuji_ = z;
}

void TFormK23::nactiAktualni()
{
    // Emptied first, so that with no current row, or a document the service does not return, the
    // page goes blank instead of keeping the previous document.
    doklad = DokladKJ{};
    if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        const qint64 c = pFIBDataSet1->FieldValue(QStringLiteral("DOKLAD")).toLongLong();
        if (auto d = sluzba.Nacti(c)) doklad = *d;
    }
    zobrazHlavu();
    zobrazJizdy();
}

void TFormK23::DetailSetFocus()
{
    if (!upravy()) nactiAktualni();
}

void TFormK23::StartProhlizeni()
{
    nastavPristup();
    nactiAktualni();
}

// The journey begins at the document's closing odometer reading: with doklad.stav at 15200,
// pocStav is 15200. Arrival is preset to the day of departure. An empty kMisto falls back to the
// office's usual place, an invalid kDatum to today.
JizdaKJ TFormK23::novaJizda() const
{
    JizdaKJ j;
    j.datOdjezd = j.datPrijezd = kDatum.isValid() ? kDatum : programtime::today();
    j.odkud = kMisto.isEmpty() ? TK001.Misto.trimmed() : kMisto;
    j.druh = kDruh;
    j.pocStav = doklad.stav;
    return j;
}

// The carried values must be set before novaJizda reads them. After a journey from Praha to Brno
// the new one departs from Brno, with the same departure date and kind. If the last row does not
// count as a journey, the earlier values stay in force. The reference p ends with its block,
// before push_back can move the elements.
void TFormK23::pridejJizdu()
{
    // the journey being left carries its date, destination and kind on
    if (!doklad.jizdy.empty() && TSluzbaKnihyJizd::JeJizda(doklad.jizdy.back())) {
        const JizdaKJ& p = doklad.jizdy.back();
        kDatum = p.datOdjezd;
        kMisto = p.kam.trimmed();
        kDruh = p.druh;
    }
    doklad.jizdy.push_back(novaJizda());
    zobrazJizdy();
    GridJizdy->setCurrentCell(GridJizdy->rowCount() - 1, 0);
    GridJizdy->setFocus();
}

// Steps through the 16 columns: from column 14 to 15, from 15 to column 0 of the next row, and
// from 15 in the last row to a new journey. With no current row, as in an empty grid, it adds a
// journey at once.
void TFormK23::dalsiSloupec()
{
    const int r = GridJizdy->currentRow(), c = GridJizdy->currentColumn();
    if (r < 0) {
        pridejJizdu();
        return;
    }
    if (c + 1 < GridJizdy->columnCount()) GridJizdy->setCurrentCell(r, c + 1);
    else if (r + 1 < GridJizdy->rowCount()) GridJizdy->setCurrentCell(r + 1, 0);
    else pridejJizdu();
}

void TFormK23::StartPorizeni()
{
    PageControl1->setTabText(1, txtK23("Detail"));
    if (bF2) {
        doklad = DokladKJ{};
        doklad.datum = programtime::today();
        kDatum = doklad.datum;
        kMisto = TK001.Misto.trimmed();
        kDruh = QStringLiteral("F");
    } else {
        nactiAktualni();
        // The first journey supplies the date and place of departure; kDruh keeps its value. These
        // count when pridejJizdu finds no journey at the end of the list to carry on from.
        if (!doklad.jizdy.empty()) {
            kDatum = doklad.jizdy.front().datOdjezd;
            kMisto = doklad.jizdy.front().odkud;
        }
    }
    nastavPristup();
    zobrazHlavu();
    zobrazJizdy();
    // The focus goes to a field nastavPristup has opened: the vehicle in a new document, otherwise
    // the driver, as the vehicle may be locked.
    QLineEdit* prvni = pole.value(bF2 ? QStringLiteral("VOZIDLO") : QStringLiteral("RIDIC"));
    prvni->setFocus();
}
