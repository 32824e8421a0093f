/*
 * Shows the statements of the cash journal as a list and, on the second page, the rows and sales
 * of the chosen one, whose manual rows can be added, corrected or deleted. The detail is held in
 * radky_ and prodeje_, in the same order as the two grids. A correction passes through oprava_:
 * StartPorizeni puts the row's id there, KontrolaPredZap adds the checked panel values and
 * PripravZapis hands a copy to the runner. Actions that reopen the list remember the statement
 * number first and look it up again afterwards.
 */
#include "stock/pokladna/forms23.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "stock/pohyb/formsdm.h"
#include "stock/pohyb/formsee.h"
#include "stock/pohyb/formseu.h"
#include "stock/pohyb/vkladvyber.h"
#include "stock/pokladna/tiskpokl.h"
#include "stock/pokladna/uhrady.h"
#include "stock/pokladna/uzaverka.h"
#include "stock/pokladna/uzaverkauc.h"
#include "stock/tisk/tiskfakt.h"
#include "platform/programtime.h"

namespace dn = stock::denik;

namespace forms23_p {

QString T(const char* t) { return QString::fromUtf8(t); }
QString kc(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }
// An invalid time gives an empty text. StartPorizeni relies on this when it takes an empty closing
// time for an open statement.
QString cas(const QDateTime& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy hh:mm")) : QString(); }

// Tries the formats in turn and returns an invalid time when none fits, which KontrolaPredZap
// refuses. "5.3.2024 14:30:15" is caught by the third format, and "5.3.2024" alone by the last, as
// midnight.
QDateTime ctiCas(const QString& t)
{
    for (const char* f : {"d.M.yyyy h:mm", "dd.MM.yyyy hh:mm", "d.M.yyyy h:mm:ss", "d.M.yyyy"}) {
        const QDateTime d = QDateTime::fromString(t.trimmed(), QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return {};
}

// The cells cannot be edited in place; a row is changed only through the panel below the grids.
QTableWidget* mrizka(QWidget* rodic, const char* jmeno, const QStringList& hlavicka)
{
    auto* g = new QTableWidget(0, int(hlavicka.size()), rodic);
    g->setObjectName(QLatin1String(jmeno));
    g->setHorizontalHeaderLabels(hlavicka);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setVisible(false);
    return g;
}

// The grid takes over the new item and deletes the one it replaces, so a refill needs no clearing.
// The row must exist already, hence setRowCount before each filling loop.
void bunka(QTableWidget* g, int r, int c, const QString& t, bool cislo = false)
{
    auto* i = new QTableWidgetItem(t);
    if (cislo) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(r, c, i);
}

} // namespace forms23_p

using namespace forms23_p;

// The page is built before any signal is connected, because the handlers write straight into its
// fields and grids.
TFormS23::TFormS23(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormS23"));
    Tabulka = "S017";
    zahlaviTisku = T("Pokladní deník - tiskové sestavy");
    // the grouped list is no table of its own keys to compare a correction with
    hlidejRadekOpravy = false;
    postavStranku();
    try {
        // A failure here is only logged, so the book can still be opened when the number of the
        // open statement cannot be read.
        klic1 = QString::number(dn::AktualniVypis());
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    btnOpravit->setEnabled(false);
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        ukazHlavu();
        // The detail costs two queries, so it is read only while its page is in view. During a
        // correction it is left alone, since a reload would overwrite what has been typed into the
        // panel.
        if (PageControl1->currentIndex() == 1 && !upravy()) nactiDetail();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int stranka) {
        // A page change during a correction changes nothing here. Otherwise correcting is offered
        // on the detail page only, because that is where the row is picked.
        if (upravy()) return;
        btnOpravit->setEnabled(stranka == 1);
        if (stranka == 1) {
            ukazHlavu();
            nactiDetail();
        }
    });
    DBGrid1->installEventFilter(this);

    mnuF8A1 = MenuF8->addAction(T("Uzávěrka"));
    mnuF8A1->setObjectName(QStringLiteral("mnuF8A1"));
    connect(mnuF8A1, &QAction::triggered, this, [this] { btnUzavPoklClick(); });
    mnuF8A3 = MenuF8->addAction(T("Zápis uzávěrky do účetnictví"));
    mnuF8A3->setObjectName(QStringLiteral("mnuF8A3"));
    connect(mnuF8A3, &QAction::triggered, this, [this] { mnuF8A3Click(); });
    mnuF8A2 = MenuF8->addAction(T("Přenos označených výpisů"));
    mnuF8A2->setObjectName(QStringLiteral("mnuF8A2"));
    connect(mnuF8A2, &QAction::triggered, this, [this] { mnuF8A2Click(); });
    mnuF8_EET1 = MenuF8->addAction(T("Dodatečné odeslání dokladu do EET"));
    mnuF8_EET1->setObjectName(QStringLiteral("mnuF8_EET1"));
    connect(mnuF8_EET1, &QAction::triggered, this, [this] { mnuF8_EET1Click(); });
    mnuF8CSV1 = MenuF8->addAction(T("Načíst doklady z výdejny"));
    mnuF8CSV1->setObjectName(QStringLiteral("mnuF8CSV1"));
    // Only an installation with a dispensary reads its issue notes.
    mnuF8CSV1->setVisible(Volby.VydejnaCSV);
    connect(mnuF8CSV1, &QAction::triggered, this, [this] { mnuF8CSV1Click(); });
}

void TFormS23::postavStranku()
{
    auto* hlavni = new QVBoxLayout(TabList2);
    auto* hlava = new QGroupBox(TabList2);
    hlava->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QGridLayout(hlava);
    int n = 0;
    // Lays the fields out three pairs to a row, counted by `n`. The fifth field has n = 4, so its
    // label goes to row 1, column 2 and its edit to column 3. The order of the calls below is
    // therefore the order on the screen.
    auto edit = [&](QLineEdit*& e, const char* jmeno, const char* popis) {
        e = new QLineEdit(hlava);
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        g->addWidget(new QLabel(T(popis), hlava), n / 3, (n % 3) * 2);
        g->addWidget(e, n / 3, (n % 3) * 2 + 1);
        ++n;
    };
    edit(EditVypis, "EditVypis", "Výpis");
    edit(EditDatumUz, "EditDatumUz", "Uzávěrka");
    edit(EditPocStav, "EditPocStav", "Poč.stav");
    edit(EditTrzby, "EditTrzby", "Tržby hotov.");
    edit(EditTrzbyK, "EditTrzbyK", "Tržby kartou");
    edit(EditOstPrijmy, "EditOstPrijmy", "Ost.příjmy");
    edit(EditOstVydaje, "EditOstVydaje", "Ost.výdaje");
    edit(EditOdvodTrzeb, "EditOdvodTrzeb", "Odvod tržeb");
    edit(EditZustatek, "EditZustatek", "Zůstatek");
    hlavni->addWidget(hlava);

    // The headings must keep the order of the column numbers that nactiDetail passes to bunka; the
    // same goes for DBGrid4.
    DBGrid3 = mrizka(TabList2, "DBGrid3",
                     {T("Typ"), T("Datum"), T("Částka"), T("Poznámka"), T("Doklad"), T("Faktura"), T("Uzávěrka")});
    DBGrid4 = mrizka(TabList2, "DBGrid4",
                     {T("Doklad"), T("DP"), T("Datum prodeje"), T("Prodejka"), T("Odběratel"), T("Celkem")});
    auto* mrizky = new QHBoxLayout;
    mrizky->addWidget(DBGrid3, 3);
    mrizky->addWidget(DBGrid4, 2);
    hlavni->addLayout(mrizky, 1);
    // Moving through the rows refills the panel, except during a correction, when the panel holds
    // the user's unsaved values.
    connect(DBGrid3, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        if (!upravy()) ukazRadek();
    });
    for (QWidget* w : {static_cast<QWidget*>(DBGrid3), static_cast<QWidget*>(DBGrid4)}) w->installEventFilter(this);

    auto* panel = new QGroupBox(TabList2);
    panel->setObjectName(QStringLiteral("Panel3"));
    auto* pl = new QHBoxLayout(panel);
    DBEdit21 = new QLineEdit(panel);
    DBEdit21->setObjectName(QStringLiteral("DBEdit21"));
    ComboBox1 = new QComboBox(panel);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The box has the same items in the same order as TypyRadku, so an index from IndexTypu can be
    // set directly. Its -1 for a sale leaves the box without a choice.
    ComboBox1->addItems(dn::TypyRadku());
    ComboBox1->setCurrentIndex(-1);
    DBEdit23 = new QLineEdit(panel);
    DBEdit23->setObjectName(QStringLiteral("DBEdit23"));
    DBEdit23->setAlignment(Qt::AlignRight);
    DBEdit24 = new QLineEdit(panel);
    DBEdit24->setObjectName(QStringLiteral("DBEdit24"));
    DBEdit24->setMaxLength(50);
    pl->addWidget(new QLabel(T("Datum"), panel));
    pl->addWidget(DBEdit21);
    pl->addWidget(new QLabel(T("Typ"), panel));
    pl->addWidget(ComboBox1);
    pl->addWidget(new QLabel(T("Částka"), panel));
    pl->addWidget(DBEdit23);
    pl->addWidget(new QLabel(T("Poznámka"), panel));
    pl->addWidget(DBEdit24, 1);
    hlavni->addWidget(panel);
    // `activated` comes only from the user's own choice. With currentIndexChanged, each filling of
    // the panel would replace the row's note with the text of its kind.
    connect(ComboBox1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { ComboBox1CloseUp(); });
    for (QWidget* w : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(DBEdit21), static_cast<QWidget*>(DBEdit23),
                       static_cast<QWidget*>(DBEdit24)})
        w->installEventFilter(this);

    btnUzavPokl = new QPushButton(T("Uzávěrka"), Panel2);
    btnUzavPokl->setObjectName(QStringLiteral("btnUzavPokl"));
    connect(btnUzavPokl, &QPushButton::clicked, this, [this] { btnUzavPoklClick(); });
    RadioGroupUzel = new QGroupBox(T("Podle původu"), Panel2);
    RadioGroupUzel->setObjectName(QStringLiteral("RadioGroupUzel"));
    auto* rl = new QVBoxLayout(RadioGroupUzel);
    const QString popisy[3] = {T("Všechny"), T("Jen místní"), T("Kniha ") + QString::number(TS002.KnihaSPok)};
    // Setting 1 preselects the local statements and 2 those of the book; other values show
    // everything.
    const int vychozi = TS001.S021_Mistni == 1 ? 1 : TS001.S021_Mistni == 2 ? 2 : 0;
    for (int i = 0; i < 3; ++i) {
        rbUzel[i] = new QRadioButton(popisy[i], RadioGroupUzel);
        rbUzel[i]->setObjectName(QStringLiteral("rbUzel%1").arg(i));
        // Checked before the signal is connected, so the preselection does not start
        // RadioGroupUzelClick while the page is still being built.
        rbUzel[i]->setChecked(i == vychozi);
        rl->addWidget(rbUzel[i]);
        connect(rbUzel[i], &QRadioButton::toggled, this, [this, i](bool zapnuto) {
            // A change of choice toggles two buttons, one off and one on. Reacting only to the one
            // switched on reopens the list once.
            if (zapnuto) RadioGroupUzelClick(i);
        });
    }
    if (auto* p = qobject_cast<QBoxLayout*>(Panel2->layout())) {
        p->addWidget(btnUzavPokl);
        p->addWidget(RadioGroupUzel);
    }
    povolUpravy(false);
}

// Returns 0 for "no statement": the list is closed, has no current row, lacks the column or holds
// a text that is no number. Callers test for a value above zero before they use it.
int64_t TFormS23::vypisSeznamu() const
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return 0;
    try {
        return pFIBDataSet1->FieldText(QStringLiteral("VYPIS")).toLongLong();
    } catch (const std::exception&) {
        return 0;
    }
}

// Without a current row the fields are emptied, so no figures of an earlier statement stay on the
// screen. EditDatumUz is more than display: StartPorizeni reads it to tell whether the statement
// is closed.
void TFormS23::ukazHlavu()
{
    const bool radek = pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0;
    auto pole = [&](QLineEdit* e, const char* sloupec, bool castka) {
        QString t;
        if (radek) {
            // Each column is guarded on its own, so one that cannot be read leaves its field empty
            // and the others are still filled.
            try {
                const QString n = QLatin1String(sloupec);
                const QVariant v = pFIBDataSet1->FieldValue(n);
                // The amount is parsed and formatted anew so that it looks like the amounts in the
                // grids. A text that does not parse, such as an empty one, shows as zero.
                if (castka) t = kc(Currency::parse(pFIBDataSet1->FieldText(n)).value_or(Currency()));
                else if (v.typeId() == QMetaType::QDateTime) t = cas(v.toDateTime());
                else t = pFIBDataSet1->FieldText(n);
            } catch (const std::exception&) {
            }
        }
        e->setText(t);
    };
    pole(EditVypis, "VYPIS", false);
    pole(EditDatumUz, "DATUMUZ", false);
    pole(EditPocStav, "POCSTAV", true);
    pole(EditTrzby, "TRZBY", true);
    pole(EditTrzbyK, "TRZBYK", true);
    pole(EditOstPrijmy, "OSTPRIJMY", true);
    pole(EditOstVydaje, "OSTVYDAJE", true);
    pole(EditOdvodTrzeb, "ODVODTRZEB", true);
    pole(EditZustatek, "ZUSTATEK", true);
}

// Reloads both vectors and both grids for the statement chosen in the list. The vectors are
// emptied first, so without a statement, or when the first query fails, the page ends up empty and
// does not show old rows.
void TFormS23::nactiDetail()
{
    const int64_t v = vypisSeznamu();
    radky_.clear();
    prodeje_.clear();
    if (v > 0) {
        try {
            radky_ = dn::RadkyVypisu(v);
            prodeje_ = dn::ProdejeVypisu(v);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    // Without the blocker, currentCellChanged would call ukazRadek while the rows are only partly
    // replaced. The first row's selection is silent too, which is why ukazRadek is called by hand
    // at the end.
    const QSignalBlocker b(DBGrid3);
    DBGrid3->setRowCount(int(radky_.size()));
    for (int r = 0; r < int(radky_.size()); ++r) {
        const dn::RadekDeniku& d = radky_[size_t(r)];
        bunka(DBGrid3, r, 0, d.typ);
        bunka(DBGrid3, r, 1, cas(d.datum));
        bunka(DBGrid3, r, 2, kc(dn::CastkaRadku(d, true)), true);
        bunka(DBGrid3, r, 3, d.poznamka);
        // A zero number means that the row has no such document and is shown as a blank cell.
        bunka(DBGrid3, r, 4, d.doklad ? QString::number(d.doklad) : QString());
        bunka(DBGrid3, r, 5, d.faktura ? QString::number(d.faktura) : QString());
        bunka(DBGrid3, r, 6, cas(d.datumUz));
    }
    DBGrid4->setRowCount(int(prodeje_.size()));
    for (int r = 0; r < int(prodeje_.size()); ++r) {
        const dn::ProdejVypisu& p = prodeje_[size_t(r)];
        bunka(DBGrid4, r, 0, QString::number(p.doklad));
        bunka(DBGrid4, r, 1, p.dp);
        bunka(DBGrid4, r, 2, cas(p.datProd));
        bunka(DBGrid4, r, 3, p.faktura ? QString::number(p.faktura) : QString());
        bunka(DBGrid4, r, 4, p.nazev);
        bunka(DBGrid4, r, 5, kc(p.kcCelk), true);
    }
    if (!radky_.empty()) DBGrid3->setCurrentCell(0, 0);
    ukazRadek();
}

// The pointer leads into radky_ and holds only until the next nactiDetail. Work that outlives a
// reload must copy what it needs, as TestZrusit does with the id.
const dn::RadekDeniku* TFormS23::aktualniRadek() const
{
    const int r = DBGrid3->currentRow();
    if (r < 0 || r >= int(radky_.size())) return nullptr;
    return &radky_[size_t(r)];
}

// The edit panel shows the current row of the rows grid.
void TFormS23::ukazRadek()
{
    const dn::RadekDeniku* r = aktualniRadek();
    // The panel shows a sale's takings as well, though a sale has no kind in the box.
    // StartPorizeni fills the amount again without them.
    ComboBox1->setCurrentIndex(r ? dn::IndexTypu(r->typ) : -1);
    DBEdit21->setText(r ? cas(r->datum) : QString());
    DBEdit23->setText(r ? kc(dn::CastkaRadku(*r, true)) : QString());
    DBEdit24->setText(r ? r->poznamka : QString());
}

void TFormS23::povolUpravy(bool ano)
{
    ComboBox1->setEnabled(ano);
    for (QLineEdit* e : {DBEdit21, DBEdit23, DBEdit24}) {
        e->setReadOnly(!ano);
        QPalette p = e->palette();
        // Red text marks the fields as open for editing; leaving the edit takes the colour back
        // from the form's own palette.
        p.setColor(QPalette::Text, ano ? QColor(Qt::red) : palette().color(QPalette::WindowText));
        e->setPalette(p);
    }
    // Both grids are locked during a correction, so the user cannot move to another row while
    // oprava_ holds the id of this one.
    DBGrid3->setEnabled(!ano);
    DBGrid4->setEnabled(!ano);
}

void TFormS23::DetailSetFocus()
{
    // Does nothing on the list page. During a correction the focus stays in the field where the
    // user is typing.
    if (PageControl1->currentIndex() != 1) return;
    if (TabControlH1 && TabControlH1->count() > 1 && TabControlH1->currentIndex() != 1) TabControlH1->setCurrentIndex(1);
    if (upravy()) return;
    if (DBGrid3->isEnabled()) DBGrid3->setFocus();
    else ComboBox1->setFocus();
}

// The detail is read again on the return to browsing, so the panel shows what is stored, be it the
// written correction or the old values after a cancelled one.
void TFormS23::StartProhlizeni()
{
    povolUpravy(false);
    btnOpravit->setEnabled(PageControl1->currentIndex() == 1);
    if (PageControl1->currentIndex() == 1) {
        ukazHlavu();
        nactiDetail();
        DBGrid3->setFocus();
    }
}

// Opens the current row for correction or refuses it. Each refusal goes through the base's cancel,
// so that the form does not stay in editing with the panel locked.
void TFormS23::StartPorizeni()
{
    const dn::RadekDeniku* r = aktualniRadek();
    const QString uzavren = EditDatumUz->text().trimmed();
    if (!r) {
        ui::ShowMessage(T("Přepněte se na detail a vyberte položku !"));
        TFormH90::btnZrusitClick(nullptr);
        return;
    }
    if (!uzavren.isEmpty()) {
        // On a closed statement a user whose Kod is not 0 is refused outright. One with Kod 0 is
        // asked, with No as the default answer, so a hasty Enter leaves the statement as it is.
        if (TH002.Kod != 0) {
            ui::ShowMessage(T("Výpis je již uzavřen, opravy povoleny pouze pro správce !"));
            TFormH90::btnZrusitClick(nullptr);
            return;
        }
        if (!ui::QuestionDefaultNo(T("Výpis %1 je již uzavřen !\rOpravdu chcete provést opravu ?").arg(vypisSeznamu()))) {
            TFormH90::btnZrusitClick(nullptr);
            return;
        }
    }
    const int radek = DBGrid3->currentRow();
    povolUpravy(true);
    // Emptied first, so that nothing of an earlier correction is left. The id and the document
    // number are taken now, because after the write the detail may be reloaded and the current row
    // be another one.
    oprava_ = {};
    oprava_.id = r->id;
    tiskFaktura_ = r->faktura;
    ComboBox1->setCurrentIndex(dn::IndexTypu(r->typ));
    DBEdit21->setText(cas(r->datum));
    // a sale's takings are no amount of a manual row
    DBEdit23->setText(kc(dn::CastkaRadku(*r, false)));
    DBEdit24->setText(r->poznamka);
    DBGrid3->setCurrentCell(radek, 0);
    ComboBox1->setFocus();
}

void TFormS23::ComboBox1CloseUp()
{
    // Also reached by Enter in the box, where nothing may be chosen yet; then there is no text to
    // take over.
    if (!upravy() || ComboBox1->currentIndex() < 0) return;
    // The item starts with its two-letter kind, and the wording proper begins at the sixth
    // character. It replaces the note, including one the user has already typed, so the kind is
    // best chosen first.
    DBEdit24->setText(ComboBox1->currentText().mid(5));
    DBEdit23->setFocus();
    DBEdit23->selectAll();
}

void TFormS23::KontrolaPredZap()
{
    // Set to failed at the start and cleared only on the last line, so each early return refuses
    // the write. A check added between them needs just its message, the focus and a return.
    chybaZap = true;
    bylaKontrolaPredZap = false;
    if (ComboBox1->currentIndex() < 0) {
        ui::ShowMessage(T("Vyberte typ položky !"));
        ComboBox1->setFocus();
        return;
    }
    const QDateTime d = ctiCas(DBEdit21->text());
    if (!d.isValid()) {
        ui::ShowMessage(T("Chybně zadané datum !"));
        DBEdit21->setFocus();
        return;
    }
    Currency c;
    // Zero is accepted, negative amounts are not. OpravRadek refuses a negative amount as well,
    // but here the user gets the message with the cursor in the right field.
    if (!stock::CastkaVkladu(DBEdit23->text(), c) || c < Currency()) {
        ui::ShowMessage(T("Chybně zadaná částka !"));
        DBEdit23->setFocus();
        return;
    }
    // Only the kind's letters are stored, not its wording. The id is left out here because
    // StartPorizeni has already set it.
    oprava_.typ = ComboBox1->currentText().left(2).toUpper();
    oprava_.datum = d;
    oprava_.castka = c;
    oprava_.poznamka = DBEdit24->text();
    oprava_.kniha = TS002.KnihaSPok;
    oprava_.uzel = TH002.Uzel;
    oprava_.cu = TH002.CU;
    chybaZap = false;
}

void TFormS23::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    u.zmena = T("Oprava položky pokladního deníku");
    u.klice = QString::number(vypisSeznamu());
    u.popis = QStringLiteral("%1 %2 %3").arg(oprava_.typ, kc(oprava_.castka), oprava_.poznamka);
    u.rutina = QStringLiteral("TFormS23.ZapisData");
    u.zprava = T("Zápis položky do pokladního deníku se nepovedl !");
    // The work captures its own copy, so it does not depend on the form, and a later change of
    // oprava_ cannot alter what is written.
    const dn::OpravaRadku o = oprava_;
    u.prace = [o](TTransakceKnihy& t) { dn::OpravRadek(t, o); };
    dokoncit = true;
}

// Both values are saved before the base runs, because the write may end the edit and reload the
// form. If bF9 is still set afterwards, the correction was not finished and nothing is printed. A
// new print is made only for a row with a document number.
void TFormS23::btnZapsatClick(QObject* sender)
{
    const bool oprava = bF9;
    const int64_t faktura = tiskFaktura_;
    TFormH90::btnZapsatClick(sender);
    // written when the edit is over: the row's cash document goes out again
    if (oprava && !bF9 && faktura > 0) stock::TiskPVdoklad(faktura, faktura, TS001.TiskPVdok == 1 ? 31 : 21);
}

void TFormS23::btnNovaClick(QObject*)
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F2"))) {
        ui::ShowMessage(T("Nemáte oprávnění pro zápis !"));
        return;
    }
    // Remembered before the dialog, because OpenDS1 reads the list anew and its current row is
    // lost.
    const int64_t vypis = vypisSeznamu();
    TFormSEU f(this);
    if (SpustDialog(f) == QDialog::Accepted) {
        OpenDS1();
        // Returns to the statement the user was on. When none was chosen it goes to the open one,
        // and when that cannot be read either, 0 leaves the list where it opened.
        const int64_t cil = vypis > 0 ? vypis : [] {
            try {
                return stock::denik::AktualniVypis();
            } catch (const std::exception&) {
                return int64_t(0);
            }
        }();
        if (cil > 0) pFIBDataSet1->Locate(QStringLiteral("VYPIS"), {QString::number(cil)});
        ukazHlavu();
        if (PageControl1->currentIndex() == 1) nactiDetail();
    }
    if (PageControl1->currentIndex() == 1) DBGrid3->setFocus();
    else DBGrid1->setFocus();
}

void TFormS23::TestZrusit(bool& zrusit)
{
    // Stays false on every path: the deletion is carried out here through ProvedUkon and the
    // caller is not asked to delete anything.
    zrusit = false;
    if (TH002.Kod > 0) {
        ui::ShowMessage(T("Rušit položky pokladního deníku povoleno pouze pro správce !"));
        return;
    }
    // On the list page the rows grid may still hold a row of some earlier statement, so it is used
    // only while the detail page is in view.
    const dn::RadekDeniku* r = PageControl1->currentIndex() == 1 ? aktualniRadek() : nullptr;
    if (!r) {
        ui::ShowMessage(T("Přepněte se na detail a vyberte položku !"));
        return;
    }
    const int idx = dn::IndexTypu(r->typ);
    // A kind that is not offered for manual rows, such as a sale, leaves the amount blank in the
    // question.
    const QString castka = idx >= 0 ? kc(dn::CastkaRadku(*r, false)) : QString();
    const QString popis = r->typ + QLatin1Char(' ') + r->poznamka + QStringLiteral(" - ") + castka + T(" Kč");
    if (!ui::Question(popis + T("\rOpravdu chcete zrušit položku v pokladním deníku ?"))) return;
    // Copied because the work must not hold a pointer into radky_. ZrusRadek itself refuses a row
    // whose statement is closed or posted, so that rule is not repeated here.
    const int64_t id = r->id;
    TUkonKnihy u;
    u.zmena = T("Výmaz položky pokladního deníku");
    u.klice = QString::number(vypisSeznamu());
    u.popis = popis;
    u.rutina = QStringLiteral("TFormS23.TestZrusit");
    u.zprava = T("Pří výmazu položky z pokladního deníku došlo k chybě !");
    u.prace = [id](TTransakceKnihy& t) { dn::ZrusRadek(t, id); };
    if (!ProvedUkon(u)) return;
    nactiDetail();
    ui::ShowMessage(T("Položka pokladního deníku byla vymazána !"));
}

void TFormS23::RadioGroupUzelClick(int volba)
{
    if (!pFIBDataSet1->Active()) return;
    const int64_t v = vypisSeznamu();
    // The condition stays in f5editW2, so later reopenings of the list keep the chosen origin. The
    // prefix "A." must match the alias of the journal table in the list's query.
    if (volba == 1) f5editW2 = QStringLiteral("(A.UZEL = %1)").arg(TH002.Uzel);
    else if (volba == 2) f5editW2 = QStringLiteral("(A.KNIHA = %1)").arg(TS002.KnihaSPok);
    else f5editW2.clear();
    OpenDS1();
    // Goes back to the statement shown before; one that the new condition leaves out is no longer
    // in the list to be found.
    if (v > 0) pFIBDataSet1->Locate(QStringLiteral("VYPIS"), {QString::number(v)});
    ukazHlavu();
    if (DBGrid1->isVisible() && DBGrid1->isEnabled()) DBGrid1->setFocus();
}

void TFormS23::btnUzavPoklClick()
{
    int64_t v = 0;
    try {
        // The number is read before the closing, because once a statement is closed the series may
        // already give the next one. The list should come back to the statement just closed. If
        // the number cannot be read, the closing still runs and only the return to the row is
        // dropped.
        v = dn::AktualniVypis();
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    TDotazyOknem dotazy;
    stock::PoklUzaverka(1, dotazy);
    // The list is reopened without asking how the closing ended, so a cancelled one just shows the
    // same figures again.
    OpenDS1();
    if (v > 0) pFIBDataSet1->Locate(QStringLiteral("VYPIS"), {QString::number(v)});
    ukazHlavu();
    if (PageControl1->currentIndex() == 1) nactiDetail();
}

// Posts the chosen statement to the accounting. The settings are checked first, then the database,
// and the user is asked only when nothing stands in the way.
void TFormS23::mnuF8A3Click()
{
    const int64_t v = vypisSeznamu();
    if (v <= 0) return;
    if (TS001.UzavPoklUcto == 0) {
        ui::ShowMessage(T("Není nastaven způsob zápisu pokladní uzávěrky do účetnictví !"));
        return;
    }
    if (TH002.JU && (TU001.JUDPzbozi.str().trimmed().isEmpty() || TU001.JUDPsluzby.str().trimmed().isEmpty())) {
        ui::ShowMessage(T("Není nastaven způsob zaúčtování tržeb v daňové evidenci !"));
        return;
    }
    bool zauctovan = false;
    try {
        // Guards against posting a statement twice. A failed query ends the action here and is not
        // just logged, since an unknown state must not pass for "not posted".
        zauctovan = dn::VypisZauctovan(v);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (zauctovan) {
        ui::ShowMessage(T("Výpis č.%1 již byl zapsán do účetnictví !").arg(v));
        return;
    }
    if (!ui::Question(T("Opravdu provést zápis pokl.uzávěrky č. %1 do účetnictví ?").arg(v))) return;
    TDotazyOknem dotazy;
    stock::PoklUzaverkaUc1(v, dotazy);
}

void TFormS23::mnuF8A2Click()
{
    if (f5key.isEmpty()) {
        ui::ShowMessage(T("Nejsou označeny žádné výpisy !"));
        return;
    }
    std::vector<int64_t> vypisy;
    for (const QString& k : f5key) {
        bool ok = false;
        // Marks are kept as texts; one that is not a number cannot be a statement and is passed
        // over.
        const int64_t v = k.trimmed().toLongLong(&ok);
        if (ok) vypisy.push_back(v);
    }
    TUkonKnihy u;
    u.zmena = QStringLiteral("mnuF8A2Click");
    u.klice = QString::number(f5key.size());
    u.rutina = QStringLiteral("TFormS23.mnuF8A2Click");
    u.zprava = T("Nepovedlo se přenést označené výpisy !");
    // One piece of work covers all the marked statements, with its own copy of their numbers, so
    // marks changed later do not touch it.
    u.prace = [vypisy](TTransakceKnihy& t) { dn::PrenesVypisy(t, vypisy); };
    if (!ProvedUkon(u)) return;
    ui::ShowMessage(T("Označené vyýpisy (%1) byly přeneseny (označeny pro přenos).").arg(f5key.size()));
}

void TFormS23::mnuF8_EET1Click()
{
    // the row: the rows grid's on the detail page, the lower tab's on the list
    QString typ, poznamka;
    int64_t faktura = 0, doklad = 0;
    // The two sources exclude each other: on the detail page only the rows grid counts, even when
    // a row is current in the lower tab as well. With neither, the kind stays empty and the test
    // below refuses it.
    if (PageControl1->currentIndex() == 1) {
        if (const dn::RadekDeniku* r = aktualniRadek()) {
            typ = r->typ;
            poznamka = r->poznamka;
            faktura = r->faktura;
            doklad = r->doklad;
        }
    } else if (TabControlH1 && TabControlH1->currentIndex() == 1 && pFIBDataSet2 && pFIBDataSet2->Active()
               && pFIBDataSet2->current() >= 0) {
        try {
            typ = pFIBDataSet2->FieldText(QStringLiteral("TYP")).trimmed().toUpper();
            poznamka = pFIBDataSet2->FieldText(QStringLiteral("POZNAMKA"));
            faktura = pFIBDataSet2->FieldText(QStringLiteral("FAKTURA")).toLongLong();
            doklad = pFIBDataSet2->FieldText(QStringLiteral("DOKLAD")).toLongLong();
        } catch (const std::exception&) {
        }
    }
    // Both the kind and the start of the note must fit. The note is compared in capitals, so
    // "Úhrada FV 123" passes as well as "ÚHRADA FV 123".
    if ((typ != QLatin1String("OP") && typ != QLatin1String("OK")) || !poznamka.toUpper().startsWith(T("ÚHRADA FV"))) {
        ui::ShowMessage(T("Vybraný doklad není úhrada faktury !"));
        return;
    }
    if (!ui::Question(T("Opravdu chcete zapsat doklad do EET ?"))) return;
    const TVysledekUkonu v = stock::ZapisUhraduEET(faktura, doklad, 1, 0, typ == QLatin1String("OK") ? 1 : 0);
    if (!v && !v.zprava.isEmpty()) ui::ShowMessage(v.zprava);
    // The document is printed whatever the result of the sending; a failure shows its message
    // first, if it brings one.
    stock::TiskPVdoklad(faktura, faktura, 21);
}

// Chooses the printout by its report name. Each branch sets konecTisk before it can return, so a
// cancelled range or a missing row still counts as handled here. A name that is not known leaves
// konecTisk as it came.
void TFormS23::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    const QString n = rname.trimmed().toUpper();
    const int64_t v = vypisSeznamu();
    // Tells the user itself when the lower tab shows no sales, so the branch below just stops on
    // an empty result.
    auto prodejka = [&]() -> QString {
        if (!TabControlH1 || (TabControlH1->currentIndex() != 2 && TabControlH1->currentIndex() != 3) || !pFIBDataSet2
            || !pFIBDataSet2->Active() || pFIBDataSet2->current() < 0) {
            ui::ShowMessage(T("Přepněte se na záložku prodejky !"));
            return {};
        }
        try {
            return pFIBDataSet2->FieldText(QStringLiteral("DOKLAD"));
        } catch (const std::exception&) {
            return {};
        }
    };
    if (n == QLatin1String("TSKPOKD1")) {
        konecTisk = true;
        if (v > 0) stock::TiskPoklDenik(v, v, zpus, QString(), QDate());
    } else if (n == QLatin1String("TSKZVYP1")) {
        konecTisk = true;
        if (zpus == 22 && TS002.TypProdPP > 10) zpus = 31;
        if (v > 0) stock::TiskZVypis(v, v, zpus, QString(), QDate());
    } else if (n == QLatin1String("TSKPOKD3")) {
        konecTisk = true;
        const dn::RadekDeniku* r = aktualniRadek();
        bool ok = false;
        const QString od = QInputDialog::getText(this, T("Rozsah tisku"), T("Doklad od:"), QLineEdit::Normal,
                                                 r && r->faktura ? QString::number(r->faktura) : QString(), &ok);
        if (!ok) return;
        // `ok` is used twice in turn: first for a cancelled dialog, then for a text that is no
        // number. Either ends the print silently.
        const int64_t c1 = od.trimmed().toLongLong(&ok);
        if (!ok) return;
        // The upper end is offered equal to the lower one, so a single document needs only a
        // confirmation.
        const QString po = QInputDialog::getText(this, T("Rozsah tisku"), T("Doklad do:"), QLineEdit::Normal,
                                                 QString::number(c1), &ok);
        if (!ok) return;
        const int64_t c2 = po.trimmed().toLongLong(&ok);
        if (!ok) return;
        stock::TiskPVdoklad(c1, c2, zpus);
    } else if (n == QLatin1String("TSKPOKD5")) {
        konecTisk = true;
        TiskPrehleduVypisu(zpus);
    } else if (n.startsWith(QLatin1String("TSKPOKD7"))) {
        // Matched by the beginning of the name, so reports that differ only in what follows
        // "TSKPOKD7" share one dialog.
        konecTisk = true;
        TiskPrehleduTrzeb(zpus);
    } else if (n == QLatin1String("TSKLFAK1") || n == QLatin1String("TSKLPAR1")) {
        konecTisk = true;
        const QString d = prodejka();
        if (d.isEmpty()) return;
        const bool pp = n == QLatin1String("TSKLPAR1");
        if (pp && zpus == 22 && TS002.TypProdPP > 10) zpus = 31;
        stock::TiskFakt(d, zpus, 1, pp, false, QStringLiteral("?"));
    }
}

void TFormS23::TiskPrehleduVypisu(int zpus)
{
    TFormSDM d(this);
    d.NastavDatumy(programtime::today());
    // With a year set, the range starts on its first day: 2024 gives 1 January 2024, while the end
    // stays as NastavDatumy left it. The record is changed directly, so ObnovEdity has to bring
    // the new date into the edits.
    if (TS001.Rok > 1900) {
        d.HD01->Edit();
        d.HD01->FieldByName(QStringLiteral("Datum1")).setAsDate(QDate(TS001.Rok, 1, 1));
        d.HD01->Post();
        d.ObnovEdity();
    }
    if (SpustDialog(d) != QDialog::Accepted) return;
    const TFormSDM::Zadani zd = d.zadani();
    stock::ZadaniPrehleduVypisu z;
    z.tisk = zd.tisk;
    z.trideni = zd.trideni;
    z.datum1 = zd.datum1;
    z.datum2 = zd.datum2;
    z.obdobi1 = zd.obdobi1;
    z.obdobi2 = zd.obdobi2;
    z.vypis1 = zd.vypis1;
    z.vypis2 = zd.vypis2;
    z.souctyPoDnech = zd.souctyPoDnech;
    z.rozuctovani = zd.rozuctovani;
    z.jenOznacene = zd.jenOznacene;
    // the statements the list shows: its origin filter and the user's own condition
    if (rbUzel[1] && rbUzel[1]->isChecked()) z.uzel = TH002.Uzel;
    else if (rbUzel[2] && rbUzel[2]->isChecked()) z.kniha = TS002.KnihaSPok;
    // The user's own condition goes along with the origin filter; without it the printout would
    // take in statements that the list is hiding.
    z.podminkaUzivatele = Q1uzivp;
    // the marks are the statements' numbers: one that is no number is none of them
    for (const QString& k : f5key) {
        bool ok = false;
        const int64_t v = k.trimmed().toLongLong(&ok);
        if (ok) z.oznacene.push_back(v);
    }
    // The marks are collected in any case but required only when the user asked for marked
    // statements alone. Marks that are all unusable count as none.
    if (z.jenOznacene && z.oznacene.empty()) {
        ui::ShowMessage(T("Nejsou označeny žádné výpisy !"));
        return;
    }
    if (!z.datum1.isValid() || !z.datum2.isValid()) {
        ui::ShowMessage(T("Zadejte datum od a do !"));
        return;
    }
    stock::TiskPrehleduVypisu(z, zpus);
}

void TFormS23::TiskPrehleduTrzeb(int zpus)
{
    QDate od, do_;
    try {
        // Offers the days the chosen statement covers. If they cannot be found, for instance
        // without a statement or after a failed query, both ends become today.
        stock::RozsahDatVypisu(vypisSeznamu(), od, do_);
    } catch (const std::exception& x) {
        ZapisLog(QString::fromUtf8(x.what()));
    }
    if (!od.isValid()) od = do_ = programtime::today();
    TFormSEE d(this);
    d.NactiNastaveni();
    d.NastavDatumy(od, do_);
    if (SpustDialog(d) != QDialog::Accepted) return;
    // The settings are saved only once the dialog is accepted, so a cancelled one leaves the
    // earlier choice in place.
    d.UlozNastaveni();
    // An empty field or a text that is no number gives 0.
    const auto c = [&d](const char* pole) { return d.TextZadani(pole).toLongLong(); };
    stock::ZadaniPrehleduTrzeb z;
    // A group with nothing chosen may give a negative index; the first choice is taken then.
    z.varianta = qMax(0, d.RadioGroup1->itemIndex());
    z.trideni = qMax(0, d.RadioGroup2->itemIndex());
    z.datum1 = d.DatumZadani("Datum1");
    z.datum2 = d.DatumZadani("Datum2");
    z.datDPH1 = d.DatumZadani("DatDPH1");
    z.datDPH2 = d.DatumZadani("DatDPH2");
    z.doklad1 = c("Doklad1");
    z.doklad2 = c("Doklad2");
    z.faktura1 = c("Faktura1");
    z.faktura2 = c("Faktura2");
    // The dialog's Zakazka fields hold statement numbers here, just as the card invoice keeps its
    // statement in ZAKAZKA.
    z.vypis1 = c("Zakazka1");
    z.vypis2 = c("Zakazka2");
    z.hotove = d.CheckBoxHotove->isChecked();
    z.karta = d.CheckBoxKarta->isChecked();
    z.faktura = d.CheckBoxFaktura->isChecked();
    z.dodList = d.CheckBoxDodList->isChecked();
    z.jenUzel = d.CheckBoxUzel->isChecked();
    if (!z.datum1.isValid() || !z.datum2.isValid()) {
        ui::ShowMessage(T("Zadejte datum od a do !"));
        return;
    }
    stock::TiskPrehleduTrzeb(z, zpus);
}

bool TFormS23::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        // Notes which level was entered last, the list of statements or the rows of one. Other
        // widgets leave the flag as it is.
        if (o == DBGrid1) polozky1 = false;
        else if (o == DBGrid3 || o == DBGrid4) polozky1 = true;
        if (o == DBEdit21) {
            QPalette p = DBEdit21->palette();
            p.setColor(QPalette::Base, QColor(0xA6, 0xCA, 0xF0));
            DBEdit21->setPalette(p);
        }
    } else if (e->type() == QEvent::FocusOut && o == DBEdit21) {
        QPalette p = DBEdit21->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::Base));
        DBEdit21->setPalette(p);
    } else if (e->type() == QEvent::KeyPress && upravy()) {
        // The keys are taken over only during a correction; while browsing they go on to the base
        // untouched.
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier;
        if (enter && o == ComboBox1) {
            ComboBox1CloseUp();
            return true;
        }
        // the arrows only step through the kinds; the choice is Enter's or the list's
        if (o == ComboBox1 && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            // The box's own handling of the arrows would emit `activated`, and ComboBox1CloseUp
            // would then replace the note and jump to the amount at the first step. So the index
            // is moved here, stopping at both ends of the list.
            const int i = ComboBox1->currentIndex() + (k->key() == Qt::Key_Up ? -1 : 1);
            if (i >= 0 && i < ComboBox1->count()) ComboBox1->setCurrentIndex(i);
            return true;
        }
        // Enter in the date or the amount acts like Tab. The note is left out, so its Enter goes
        // on to the base.
        if (enter && (o == DBEdit21 || o == DBEdit23)) {
            focusNextChild();
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}

void RegistrujPokladniDenik()
{
    // Registers the book under its menu command. The form is created only when the function is
    // called to open it, with the text and keys it is given.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormS23"),
        .tabulka = QStringLiteral("S017"),
        .prikaz = QStringLiteral("mnuPoklDen"),
        .titulek = QStringLiteral("Pokladní deník"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormS23>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
}
