/*
 * Builds the detail page of the trips book and carries one trip between the list, the head fields
 * and the leg grid. The working copy is cesta: nactiAktualni loads it by the number in the list's
 * current row, and zobrazHlavu and zobrazUseky draw it. Input goes the other way, with Enter in a
 * head field calling OdchodPole and a changed cell queuing PravidloSloupce. The flags bF2 and bF9,
 * read through upravy(), decide whether input counts, while zobrazuji_ keeps the window's own
 * drawing from being taken for typing.
 */
#include "admin/formk24.h"
#include "admin/bunkykancelare.h"
#include "books/vyber.h"
#include <QAbstractItemDelegate>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include "admin/formk01.h"
#include "books/seznamknihy.h"
#include "platform/format.h"
#include "platform/programtime.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

namespace {

QString txtK24(const char* t) { return QString::fromUtf8(t); }

// Marks the head field that has the focus. eventFilter sets it on entry and clears it on leaving.
const QString kBarvaVstupuK24 = QStringLiteral("QLineEdit { background-color: #A6CAF0; }");   // sky blue

QString castkaK24(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }
QString kmK24(Currency c) { return format::formatCurrency(QStringLiteral("#0."), c); }
// Invalid dates and times show as empty cells, here and in the two helpers below.
QString datumK24(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }
QString casK24(const QTime& t) { return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : QString(); }
QString okamzikK24(const QDateTime& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString(); }

} // namespace

void OtevriKnihuPracCest(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormK24>(aText, aKlic1, aKlic2, aKlic3);
}

// This order is the grid's layout. The header labels in postavDetail and the values in zobrazUseky
// are matched to it by position, so a new column has to be added in all three places.
const QStringList& TFormK24::Sloupce()
{
    static const QStringList s{QStringLiteral("RADEK"), QStringLiteral("DATUM"), QStringLiteral("ODKUD"),
                               QStringLiteral("ODJEZD"), QStringLiteral("DATUMKON"), QStringLiteral("KAM"),
                               QStringLiteral("PRIJEZD"), QStringLiteral("DRUH"), QStringLiteral("SAZBA"),
                               QStringLiteral("KM"), QStringLiteral("KC"), QStringLiteral("OSTATVYD"),
                               QStringLiteral("CELKEM"), QStringLiteral("UCEL")};
    return s;
}

// Gives -1 for a name that is not a column.
int TFormK24::sloupec(const char* nazev) const { return int(Sloupce().indexOf(QLatin1String(nazev))); }

NastaveniCestPC TFormK24::Nastaveni()
{
    NastaveniCestPC n;
    n.zpusob = TK001.Zpusob;
    // Only 0, 1 and 2 are accepted as rounding settings. Any other stored value falls back to 0.
    n.zaokrCest = (TK001.ZaokrCest >= 0 && TK001.ZaokrCest <= 2) ? TK001.ZaokrCest : 0;
    n.knihaPokl = TK001.KnihaPokl;
    n.dpCestPrik = TK001.DP_CestPrik.trimmed();
    n.jednoduche = TH002.JU;
    n.pkZapisPol = TU001.PKZapisPol.str();
    n.cu = TH002.CU;
    return n;
}

TFormK24::TFormK24(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormK24"));
    Tabulka = "K015";
    // The page is built before the signal is connected, because the handler draws into its fields
    // and grid.
    postavDetail(TabList2);
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this] {
        // Moving in the list reloads the trip only while the detail page is open and no entry is
        // running. During F2 or F9 a reload would overwrite the unsaved trip.
        if (!upravy() && PageControl1->currentIndex() == 1) nactiAktualni();
    });
}

TFormK24::~TFormK24() = default;

// The new edit is registered in pole under its column name. The rest of the class reaches the
// fields only by that name, and most lookups use the result without a null test.
QLineEdit* TFormK24::pridejPole(QGridLayout* l, int radek, int sl, const char* nazevPole, const QString& popis)
{
    return kancelar::PridejPole(*l, radek, sl, nazevPole, popis, this, pole);
}

void TFormK24::postavDetail(QWidget* stranka)
{
    auto* obal = new QVBoxLayout(stranka);
    auto* hlava = new QGridLayout;
    pridejPole(hlava, 0, 0, "VOZIDLO", txtK24("Vozidlo"));
    pridejPole(hlava, 0, 2, "SPZ", txtK24("SPZ"));
    pridejPole(hlava, 0, 4, "TYP", txtK24("Typ"));
    pridejPole(hlava, 0, 6, "DOKLAD", txtK24("Číslo pracovní cesty"));
    pridejPole(hlava, 1, 0, "RIDIC", txtK24("Řidič"));
    pridejPole(hlava, 1, 2, "JMENO", txtK24("Jméno"));
    pridejPole(hlava, 1, 4, "SAZBA", txtK24("Sazba / km"));
    pridejPole(hlava, 1, 6, "DATUMUC", txtK24("Datum zaúčtování"));
    pridejPole(hlava, 2, 0, "KAM", txtK24("Kam"));
    pridejPole(hlava, 2, 2, "UCEL", txtK24("Účel pracovní cesty"));
    pridejPole(hlava, 2, 4, "CISDOK", txtK24("Pokl.doklad"));
    pridejPole(hlava, 3, 0, "DATUMPOC", txtK24("Odjezd"));
    pridejPole(hlava, 3, 2, "DATUMKON", txtK24("Příjezd"));
    pridejPole(hlava, 3, 4, "KM", txtK24("Km"));
    pridejPole(hlava, 4, 0, "KC", txtK24("Kč"));
    pridejPole(hlava, 4, 2, "OSTATVYD", txtK24("Stravné a ost."));
    pridejPole(hlava, 4, 4, "CELKEM", txtK24("Celkem Kč"));
    obal->addLayout(hlava);
    auto* radek = new QHBoxLayout;
    btnZpet = new QPushButton(txtK24("Doplň zpáteční cestu (F7)"));
    btnZpet->setObjectName(QStringLiteral("btnZpet"));
    // Clicking the button must not take the focus from the grid, since the way back belongs to the
    // current leg.
    btnZpet->setFocusPolicy(Qt::NoFocus);
    connect(btnZpet, &QPushButton::clicked, this, [this] { ZpatecniCesta(); });
    radek->addWidget(btnZpet);
    MemoPoznamka = new QPlainTextEdit;
    MemoPoznamka->setObjectName(QStringLiteral("MemoPoznamka"));
    MemoPoznamka->setMaximumHeight(48);
    radek->addWidget(MemoPoznamka, 1);
    obal->addLayout(radek);
    GridUseky = new QTableWidget(0, int(Sloupce().size()));
    GridUseky->setObjectName(QStringLiteral("GridUseky"));
    GridUseky->setHorizontalHeaderLabels({txtK24("Řádek"), txtK24("Datum"), txtK24("Odkud"), txtK24("Odjezd"),
                                          txtK24("Datum příj."), txtK24("Kam"), txtK24("Příjezd"), txtK24("Druh"),
                                          txtK24("Sazba"), txtK24("Km"), txtK24("Kč"), txtK24("Stravné a ost."),
                                          txtK24("Celkem"), txtK24("Účel")});
    GridUseky->installEventFilter(this);
    obal->addWidget(GridUseky, 1);
    // The rule is put off until the grid has finished its own change, because it may redraw the
    // cells. Row and column are kept instead of the item, which a redraw may replace.
    connect(GridUseky, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (!zobrazuji_ && upravy())
            QTimer::singleShot(0, this, [this, r = i->row(), c = i->column()] {
                // Asked again because the entry may have ended before the queued call runs.
                if (upravy()) PravidloSloupce(r, c);
            });
    });
    // Qt closes a cell editor with this hint after Enter. The value is committed before the editor
    // closes, so the column's rule is queued ahead of the move to the next column.
    connect(GridUseky->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint h) {
                if (h == QAbstractItemDelegate::SubmitModelCache && upravy()) QTimer::singleShot(0, this, [this] { dalsiSloupec(); });
            });
    connect(MemoPoznamka, &QPlainTextEdit::textChanged, this, [this] {
        if (!zobrazuji_ && upravy()) cesta.poznamka = MemoPoznamka->toPlainText();
    });
}

// Handles the keys of an entry before the widgets see them. Returning true swallows the key, and
// whatever is not handled goes on to the base book.
bool TFormK24::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && upravy() && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F7) {
        ZpatecniCesta();
        return true;
    }
    // A line edit counts as a head field only when pole holds this very widget under its object
    // name, so other edits are passed over.
    if (auto* edit = qobject_cast<QLineEdit*>(o); edit && pole.value(edit->objectName()) == edit) {
        if (e->type() == QEvent::FocusIn && !edit->isReadOnly()) edit->setStyleSheet(kBarvaVstupuK24);
        else if (e->type() == QEvent::FocusOut) edit->setStyleSheet(QString());
        if (e->type() == QEvent::KeyPress && upravy()) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                OdchodPole(edit->objectName());
                return true;
            }
            // F4 is swallowed only in fields that have a code list. In the others it falls through
            // to the base.
            if (k == Qt::Key_F4 && VyberDoPole(edit)) return true;
        }
    }
    // This is Enter on a cell with no editor open. With one open, the closeEditor connection above
    // does the move.
    if (o == GridUseky && e->type() == QEvent::KeyPress && upravy()) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            dalsiSloupec();
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}

// Returns true when the field has a code list, even if the user cancels the choice, and false when
// there is none.
bool TFormK24::VyberDoPole(QLineEdit* edit)
{
    // vehicle, traveller, destination and purpose come from their code lists; the chosen
    // row's key goes into the field and is taken as if typed
    static const struct { const char* pole; const char* klic; const char* seznam; } seznamy[] = {
        {"VOZIDLO", "VOZIDLO", "KC06"}, {"RIDIC", "CISODP", "HC56"}, {"KAM", "KAM", "KC07"},
        {"UCEL", "UCEL", "KC08"}};
    for (const auto& s : seznamy) {
        if (edit->objectName() != QLatin1String(s.pole)) continue;
        const QString klic = QLatin1String(s.klic);
        // The key's column can differ from the field's name: the field RIDIC takes CISODP from its
        // list.
        const TVybranaHodnota v = VyberHodnotu(edit->text().trimmed(), klic, QLatin1String(s.seznam), QString(), true);
        if (!v.prijato) return true;
        const QString hodnota = v.radek.value(klic).toString().trimmed();
        // If the chosen row carries no value under the key, the value returned by the picker
        // itself is used.
        edit->setText(hodnota.isEmpty() ? v.hodnota.trimmed() : hodnota);
        OdchodPole(edit->objectName());
        return true;
    }
    return false;
}

void TFormK24::nastavPristup()
{
    // Everything is locked first and only the listed fields are reopened, so sums, trip times and
    // numbers stay read-only even during an entry. A new head field is therefore locked until it
    // is added to the list.
    for (QLineEdit* e : std::as_const(pole)) e->setReadOnly(true);
    if (upravy())
        for (const char* n : {"VOZIDLO", "RIDIC", "JMENO", "SAZBA", "DATUMUC", "KAM", "UCEL"})
            pole.value(QLatin1String(n))->setReadOnly(false);
    // the cash document's number is shown while a saved trip is edited or viewed
    pole.value(QStringLiteral("CISDOK"))->setVisible(!bF2);
    GridUseky->setEditTriggers(upravy() ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    // Browsing selects whole legs, while editing needs single cells.
    GridUseky->setSelectionBehavior(upravy() ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    MemoPoznamka->setReadOnly(!upravy());
    btnZpet->setEnabled(upravy());
}

void TFormK24::zobrazHlavu()
{
    const auto nastav = [this](const char* n, const QString& t) { pole.value(QLatin1String(n))->setText(t); };
    nastav("VOZIDLO", cesta.vozidlo > 0 ? QString::number(cesta.vozidlo) : QString());
    nastav("SPZ", cesta.spz);
    nastav("TYP", cesta.typ);
    // A trip without its own number shows the offered one. If both are 0, the field stays empty.
    const qint64 cislo = cesta.doklad > 0 ? cesta.doklad : nabidka_;
    nastav("DOKLAD", cislo > 0 ? QString::number(cislo) : QString());
    nastav("RIDIC", cesta.ridic > 0 ? QString::number(cesta.ridic) : QString());
    nastav("JMENO", cesta.jmeno);
    nastav("SAZBA", castkaK24(cesta.sazba));
    nastav("DATUMUC", datumK24(cesta.datumUc));
    nastav("KAM", cesta.kam);
    nastav("UCEL", cesta.ucel);
    nastav("CISDOK", cesta.cisDok > 0 ? QString::number(cesta.cisDok) : QString());
    nastav("DATUMPOC", okamzikK24(cesta.datumPoc));
    nastav("DATUMKON", okamzikK24(cesta.datumKon));
    nastav("KM", kmK24(cesta.km));
    nastav("KC", castkaK24(cesta.kc));
    nastav("OSTATVYD", castkaK24(cesta.ostatVyd));
    nastav("CELKEM", castkaK24(cesta.celkem));
    // The former state is put back instead of plain false, so a call made inside another drawing
    // does not switch its guard off early.
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    // Setting the text again would throw the cursor back to the start of the note, so it is set
    // only when it differs.
    if (MemoPoznamka->toPlainText() != cesta.poznamka) MemoPoznamka->setPlainText(cesta.poznamka);
    zobrazuji_ = z;
}

void TFormK24::zobrazUseky()
{
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    // The cursor is remembered because changing the number of rows can move it.
    const int r0 = GridUseky->currentRow(), c0 = GridUseky->currentColumn();
    GridUseky->setRowCount(int(cesta.useky.size()));
    for (int r = 0; r < int(cesta.useky.size()); ++r) {
        const UsekPC& u = cesta.useky[size_t(r)];
        // The leg's number is its position plus one and is not stored, so it closes up by itself
        // when the legs change.
        const QStringList hodnoty{QString::number(r + 1), datumK24(u.datum), u.odkud, casK24(u.odjezd), datumK24(u.datumKon),
                                  u.kam, casK24(u.prijezd), u.druh, castkaK24(u.sazba), kmK24(u.km), castkaK24(u.kc),
                                  castkaK24(u.ostatVyd), castkaK24(u.celkem), u.ucel};
        kancelar::VyplnRadek(*GridUseky, r, hodnoty, Sloupce(), {u"RADEK", u"KC", u"CELKEM"});
    }
    // The cursor returns only if its row still exists. With no column chosen before, -1 becomes
    // column 0.
    if (r0 >= 0 && r0 < GridUseky->rowCount()) GridUseky->setCurrentCell(r0, std::max(0, c0));
    zobrazuji_ = z;
}

void TFormK24::nactiAktualni()
{
    // Starting from an empty trip means that an empty list, or a number the service does not find,
    // clears the page instead of leaving the previous trip on it.
    cesta = CestaPC{};
    if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        const qint64 c = pFIBDataSet1->FieldValue(QStringLiteral("DOKLAD")).toLongLong();
        if (auto d = sluzba.Nacti(c)) cesta = *d;
    }
    zobrazHlavu();
    zobrazUseky();
}

void TFormK24::DetailSetFocus()
{
    // Opening the page during an entry must keep what has been typed so far, so nothing is loaded
    // then.
    if (!upravy()) nactiAktualni();
}

void TFormK24::StartProhlizeni()
{
    // The offered number is dropped before drawing. Otherwise an empty trip would still show the
    // number from the last entry.
    nabidka_ = 0;
    nastavPristup();
    nactiAktualni();
}

// Prepares an entry: the values carried into the next leg are reset, the trip is emptied for F2 or
// reloaded for F9, and only then are access and display set from the result.
void TFormK24::StartPorizeni()
{
    PageControl1->setTabText(1, txtK24("Detail"));
    sazby = sluzba.Sazby();
    kCas = 0;
    kKm = Currency();
    kKam.clear();
    nabidka_ = 0;
    if (bF2) {
        cesta = CestaPC{};
        kDatum = programtime::today();
        kMisto = TK001.Misto.trimmed();
        kDruh = QStringLiteral("AUV");
        kUcel.clear();
    } else {
        nactiAktualni();
        if (!cesta.useky.empty()) {
            kDatum = cesta.useky.front().datum;
            // The next leg starts where the last one ended: with legs Brno to Praha and Praha to
            // Plzeň it departs from Plzeň.
            kMisto = cesta.useky.back().kam;
        }
        // The kind offered for further legs depends on the traveller's number, so it can be set
        // only after the trip is loaded.
        kDruh = TSluzbaPracCest::SadaZ(cesta.ridic) ? QStringLiteral("AUS") : QStringLiteral("AUV");
    }
    nastavPristup();
    zobrazHlavu();
    zobrazUseky();
    pole.value(QStringLiteral("VOZIDLO"))->setFocus();
}
