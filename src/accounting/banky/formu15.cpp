// The statement book window: creation, the detail page, browsing, the
// loading of a statement and of a line's advice lines, the delete and the
// print hub.
#include "accounting/banky/formu15.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/banky/avizo.h"
#include "accounting/banky/sluzbavypisu.h"
#include "accounting/formu01.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/banka/ucet.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"
#include "shared/text/texts.h"

namespace {

QString txtU15(const char* t) { return QString::fromUtf8(t); }

// The line grid's own columns where the system database has no layout.
const QStringList kSloupceH044 = {
    QStringLiteral("RADEK"),      QStringLiteral("DATUM"),      QStringLiteral("OBRAT"),   QStringLiteral("OBRATCM"),
    QStringLiteral("MENA"),       QStringLiteral("VARSYM"),     QStringLiteral("KSYM"),    QStringLiteral("SPECSYM"),
    QStringLiteral("CISLOPUCTU"), QStringLiteral("SMERP"),      QStringLiteral("NAZEVPUCTU"), QStringLiteral("FAKTURA"),
    QStringLiteral("TYP"),        QStringLiteral("POPIS"),      QStringLiteral("POZNAMKA")};

} // namespace

// The in-memory tables are defined and opened before postavDetail because the grid models are
// bound to them there. postavPrikazy must run before postavAkce, which reads btnImport and
// btnZapisUhrad to build the action menu. P045 gets the same definition as H045 but is not opened
// here.
TFormU15::TFormU15(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormU15"));
    setWindowTitle(txtU15("Bankovní výpisy"));
    Tabulka = "H043";
    textZap = txtU15("bankovní výpis");
    banky::DefinujHlavu(H043);
    banky::DefinujRadky(H044);
    banky::DefinujAvizo(H045);
    banky::DefinujAvizo(P045);
    H043.Open();
    H044.Open();
    H045.Open();
    postavDetail();
    postavPrikazy();
    postavAkce();
    navazAvizo();
    radekH044 = 0;
    // Moving in the list on the detail page shows the statement of the new row from its first line.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this] {
        // During an entry (bF2 or bF9) a reload would replace the lines and advice being worked
        // on, so the move is ignored. On the list page nothing is loaded either; DetailSetFocus
        // and btnOpravitClick load the statement later.
        if (bF2 || bF9 || !naDetailu()) return;
        radekH044 = 0;
        NactiDetailVypisu();
    });
}

TFormU15::~TFormU15()
{
    H045.ZrusUdalosti();
    H044.ZrusUdalosti();
    H043.ZrusUdalosti();
}

bool TFormU15::naDetailu() const { return PageControl1->currentWidget() == TabList2; }

// ============================================================================ the detail page

void TFormU15::postavDetail()
{
    auto* l = new QVBoxLayout(TabList2);
    auto* g = new QGridLayout;
    l->addLayout(g);
    struct P { const char* pole; const char* popis; int r, c; };
    const P polozky[] = {
        {"KNIHA", "Kniha / Výpis", 0, 0}, {"VYPIS", "", 0, 2},           {"DATUM", "Datum", 0, 4},
        {"DATUMUC", "Zaúčtováno", 0, 6},   {"DOKLADUC", "Účetní doklad", 0, 8},
        {"POCSTAV", "Počáteční stav", 1, 0}, {"OBRATYCR", "Obraty - kredit", 1, 2}, {"OBRATYDB", "Obraty - debet", 1, 4},
        {"KONSTAV", "Konečný stav", 1, 6}, {"MENA", "Měna", 2, 0}, {"KURZ", "Kurz", 2, 2}, {"POL", "Položek", 2, 4},
    };
    // Each entry puts its label at column c and its read-only edit at c + 1, so DATUM with c = 4
    // takes columns 4 and 5. VYPIS has an empty label and shares the one of KNIHA. The edits are
    // kept in `pole` under the column name, which is how ZobrazHlavu finds the value for each.
    for (const P& p : polozky) {
        if (*p.popis) g->addWidget(new QLabel(txtU15(p.popis)), p.r, p.c);
        auto* e = new QLineEdit;
        e->setObjectName(QStringLiteral("DBEdit") + QLatin1String(p.pole));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        g->addWidget(e, p.r, p.c + 1);
        pole.insert(QLatin1String(p.pole), e);
    }

    CRDBGrid21 = new QTableView;
    CRDBGrid21->setObjectName(QStringLiteral("CRDBGrid21"));
    ModelH044 = new MemTableModel(&H044, CRDBGrid21);
    ModelH044->setReadOnly(true);
    // The counter-account is stored as the bank sent it (sixteen zero-filled
    // digits); the user reads it as it is written, prefix-number.
    ModelH044->setCellStyle([this](int radek, const QString& pole, int role) -> QVariant {
        // An empty QVariant leaves the cell as the model would show it. The row counts shown rows,
        // so the value is read with shownValueAt; with a line filter on, a shown row need not be
        // the stored row of the same number. The account in H044 stays as it was.
        if (role != Qt::DisplayRole || pole != QLatin1String("CISLOPUCTU")) return {};
        return UcetJakoPiseUzivatel(H044.shownValueAt(radek, H044.fieldIndex(pole)).toString());
    });
    // The same grid has a second model over DatF, which takes the place of the statement lines
    // when invoices are picked. Both models get a spojKurzor link below, and the link of the model
    // not currently in the grid does nothing.
    ModelDatF = new MemTableModel(&DatF, CRDBGrid21);
    ModelDatF->setReadOnly(true);
    CRDBGrid21->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGrid21->setSelectionMode(QAbstractItemView::SingleSelection);
    CRDBGrid21->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CRDBGrid21->installEventFilter(this);
    nastavMrizkuRadku();
    spojKurzor(CRDBGrid21, ModelH044, H044);
    spojKurzor(CRDBGrid21, ModelDatF, DatF);
    l->addWidget(CRDBGrid21, 3);

    auto* dole = new QHBoxLayout;
    l->addLayout(dole, 2);
    auto* avizo = new QVBoxLayout;
    dole->addLayout(avizo, 1);
    CRDBGrid22 = new QTableView;
    CRDBGrid22->setObjectName(QStringLiteral("CRDBGrid22"));
    ModelH045 = new MemTableModel(&H045, CRDBGrid22);
    CRDBGrid22->installEventFilter(this);
    // Cell editors are created as children of the viewport, not of the grid, so the filter has to
    // sit on the viewport as well to see them being added. See the ChildAdded branch of
    // eventFilter.
    CRDBGrid22->viewport()->installEventFilter(this);
    // An empty result means there is no stored layout for this grid, and the fixed column list is
    // used in its place. nastavMrizkuRadku treats the line grid the same way with kSloupceH044.
    if (RozvrhniMrizku(CRDBGrid22, ModelH045, H045, QStringLiteral("H044"), QStringLiteral("H045"), QStringLiteral("A")).isEmpty())
        ModelH045->setColumns({QStringLiteral("TYPFAKT"), QStringLiteral("FAKTURA"), QStringLiteral("VARSYM"),
                               QStringLiteral("OBRATCM"), QStringLiteral("OBRAT"), QStringLiteral("UHRADA"),
                               QStringLiteral("KURZROZDIL"), QStringLiteral("POPLATEKCM"), QStringLiteral("POPLATEK"),
                               QStringLiteral("CMPLATBY"), QStringLiteral("MENAPLATBY"), QStringLiteral("UCET")});
    ukazModel(CRDBGrid22, ModelH045);
    spojKurzor(CRDBGrid22, ModelH045, H045);
    avizo->addWidget(CRDBGrid22, 1);
    LabelSoucty = new QLabel;
    LabelSoucty->setObjectName(QStringLiteral("LabelSoucty"));
    avizo->addWidget(LabelSoucty);

    PanelRozuctovat = new QGroupBox(txtU15("Rozúčtovat:"));
    PanelRozuctovat->setObjectName(QStringLiteral("PanelRozuctovat"));
    auto* r = new QGridLayout(PanelRozuctovat);
    const auto stitek = [&](QLabel*& lab, const char* jmeno, int radek) {
        lab = new QLabel;
        lab->setObjectName(QLatin1String(jmeno));
        r->addWidget(lab, radek, 0, 1, 2);
    };
    stitek(LabelNazevPuctu, "LabelNazevPuctu", 0);
    stitek(LabelCastka, "LabelCastka", 1);
    stitek(LabelMena, "LabelMena", 2);
    stitek(LabelKurz, "LabelKurz", 3);
    // A QLabel has no double-click signal, so eventFilter catches the event and calls
    // DBEdit16DblClick.
    LabelKurz->installEventFilter(this);
    btnAvizo = new QPushButton(txtU15("Avízo (F8)"));
    btnAvizo->setObjectName(QStringLiteral("btnAvizo"));
    // Without focus of its own the button leaves the keyboard focus where it was when the user
    // clicks it.
    btnAvizo->setFocusPolicy(Qt::NoFocus);
    r->addWidget(btnAvizo, 4, 0, 1, 2);
    r->addWidget(new QLabel(txtU15("Zbývá v měně:")), 5, 0);
    LabelZbyvaCM = new QLabel;
    LabelZbyvaCM->setObjectName(QStringLiteral("LabelZbyvaCM"));
    r->addWidget(LabelZbyvaCM, 5, 1);
    dole->addWidget(PanelRozuctovat);
    connect(btnAvizo, &QPushButton::clicked, this, [this] { btnAvizoClick(); });
    NastavSouctySloupcu();
}

// The action menu (Ctrl+F8 and the side bar's "Akce"): the commands of the
// side bar, offered as the side bar offers them.
void TFormU15::postavAkce()
{
    if (!MenuF8) return;
    const std::pair<QPushButton*, const char*> prikazy[] = {
        {btnImport, "mnuF8Import"},
        {btnZapisUhrad, "mnuF8ZapisUhrad"},
    };
    for (const auto& [tlacitko, jmeno] : prikazy) {
        if (!tlacitko) continue;
        QAction* a = MenuF8->addAction(tlacitko->text());
        a->setObjectName(QLatin1String(jmeno));
        // The lambda needs its own copy of the pointer, because `tlacitko` is a reference into the
        // local array that is gone when this method returns. The button is also the context object
        // of the connection, so the menu item stops calling it once the button is destroyed.
        QPushButton* b = tlacitko;
        connect(a, &QAction::triggered, b, [b] {
            if (b->isEnabled()) b->click();
        });
    }
    // An item is offered when its button is, and never during an entry.
    connect(MenuF8, &QMenu::aboutToShow, this, [this] {
        for (QAction* a : MenuF8->actions()) {
            // Items are recognised by object name, so the names here must match those given in
            // postavAkce. An item with another name gets a null button and keeps the state it had.
            const QString jmeno = a->objectName();
            QPushButton* b = jmeno == QLatin1String("mnuF8Import") ? btnImport
                             : jmeno == QLatin1String("mnuF8ZapisUhrad") ? btnZapisUhrad
                                                                          : nullptr;
            if (b) a->setEnabled(b->isEnabled() && !bF2 && !bF9);
        }
    });
}

void TFormU15::postavPrikazy()
{
    btnImport = ui::Tlacitko(Panel2, Panel2->layout(), QStringLiteral("btnImport"), txtU15("Načíst výpis"));
    btnNactiAvizo = ui::Tlacitko(Panel2, Panel2->layout(), QStringLiteral("btnNactiAvizo"), txtU15("Načíst avízo"));
    btnKontrolaUhrad = ui::Tlacitko(Panel2, Panel2->layout(), QStringLiteral("btnKontrolaUhrad"), txtU15("Kontrola úhrad"));
    RadioGroupUhrady = new QGroupBox(txtU15("Úhrady faktur"), Panel2);
    RadioGroupUhrady->setObjectName(QStringLiteral("RadioGroupUhrady"));
    auto* rl = new QHBoxLayout(RadioGroupUhrady);
    // The position of a radio button in RadioUhrady is the item number that PolozkaUhrad returns
    // and that banky::RadekVeFiltru and banky::Nesparovane receive. Changing the order of these
    // captions therefore changes what they filter and print.
    bool prvni = true;
    for (const char* t : {"Všechny", "Nespárované", "Obrat <> Kč"}) {
        auto* b = new QRadioButton(txtU15(t), RadioGroupUhrady);
        b->setObjectName(QStringLiteral("RadioUhrady%1").arg(RadioUhrady.size()));
        // The first item is checked before its toggled signal is connected, so building the panel
        // does not start RadioGroup2Click.
        b->setChecked(prvni);
        prvni = false;
        rl->addWidget(b);
        RadioUhrady << b;
        connect(b, &QRadioButton::toggled, this, [this](bool zapnuto) {
            // One change of choice sends toggled twice, for the button going off and for the one
            // going on; the filter is set up for the second alone.
            if (zapnuto) RadioGroup2Click();
        });
    }
    Panel2->layout()->addWidget(RadioGroupUhrady);
    btnZapisUhrad = ui::Tlacitko(Panel2, Panel2->layout(), QStringLiteral("btnZapisUhrad"), txtU15("Zápis úhrad"));
    // The advice file is read into the line being split: offered in the advice mode only.
    // The payment check has no work of its own and is never shown.
    btnNactiAvizo->setEnabled(false);
    btnKontrolaUhrad->setVisible(false);
    btnZapisUhrad->setEnabled(TU001.BaZapisUhrad == 1);
    connect(btnImport, &QPushButton::clicked, this, [this] { btnImportClick(); });
    connect(btnNactiAvizo, &QPushButton::clicked, this, [this] { btnNactiAvizoClick(); });
    connect(btnZapisUhrad, &QPushButton::clicked, this, [this] { btnZapisUhradClick(); });
}

void TFormU15::nastavMrizkuRadku()
{
    ukazModel(CRDBGrid21, ModelH044);
    if (RozvrhniMrizku(CRDBGrid21, ModelH044, H044, QStringLiteral("H043"), QStringLiteral("H044"), QStringLiteral("A"),
                       2, QStringLiteral("RADEK"))
            .isEmpty())
        ModelH044->setColumns(kSloupceH044);
    // The currency amount only on a statement with a rate.
    const int c = ModelH044->columnOf(QStringLiteral("OBRATCM"));
    // With no statement loaded, or with KURZ 0, the currency column is hidden; a rate such as
    // 25.30 shows it. NactiDetailVypisu calls this method again once the head is read, since the
    // answer depends on the loaded statement. `c` is negative when the layout has no OBRATCM
    // column.
    const bool kurz = H043.isActive() && !H043.IsEmpty() && !H043.CastkaPole(QStringLiteral("KURZ")).isZero();
    if (c >= 0) CRDBGrid21->setColumnHidden(c, !kurz);
}

void TFormU15::spojKurzor(QTableView* g, MemTableModel* m, MemTable& t)
{
    // The table's cursor shown in the grid while the grid shows it.
    connect(m, &MemTableModel::currentRowChanged, this, [m, g](int row) {
        // This is one half of a two-way link, ukazModel being the other. Each half returns when
        // the row already agrees, which is what stops the two from calling each other without end.
        // The model test silences the link while the grid shows another table.
        if (g->model() != m || row < 0) return;
        const QModelIndex c = g->currentIndex();
        if (c.isValid() && c.row() == row) return;
        // Keeps the user's column when the row changes; without a current cell it starts in column
        // 0.
        g->setCurrentIndex(m->index(row, c.isValid() ? c.column() : 0));
    });
    (void)t;
}

void TFormU15::ukazModel(QTableView* g, MemTableModel* m)
{
    // setModel gives the view a new selection model, so the connection below has to be made again
    // after every switch between the tables. Returning early when the model is already shown
    // prevents a second connection to the same selection model.
    if (g->model() == m && g->property("vyberSpojen").toBool()) return;
    g->setModel(m);
    g->setProperty("vyberSpojen", true);
    // The grid's current row moves the table's cursor (a pending record posted first).
    connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [m, g](const QModelIndex& i, const QModelIndex&) {
        // A connection made for a model shown earlier may still exist, so `m` is compared with the
        // model the grid has now before its table is touched.
        if (g->model() != m || !i.isValid()) return;
        MemTable& t = *m->table();
        if (i.row() == t.shownCurrentRow()) return;
        if (t.state() == MemTable::State::Insert || t.state() == MemTable::State::Edit) {
            try {
                // A record that cannot be posted, whether Post returns false or throws
                // MemTableError, is cancelled. The move to the other row then goes on and the
                // user's unposted changes in that record are lost.
                if (!t.Post()) t.Cancel();
            } catch (const MemTableError&) {
                t.Cancel();
            }
        }
        // Grid rows count from 0 and RecNo from 1, so row 3 is record 4. A row at or past
        // RecordCount has no record to move to and is skipped.
        if (i.row() < t.RecordCount() && i.row() + 1 != t.RecNo()) t.setRecNo(i.row() + 1);
    });
}

// ============================================================================ browsing

void TFormU15::StartProhlizeni()
{
    textZap = txtU15("bankovní výpis");
    opravaAviza = false;
    // Statements come in by import only.
    btnNova->setEnabled(false);
    btnOpravit->setEnabled(true);
    btnZapsat->setEnabled(false);
    btnZrusit->setText(txtU15("Vymazat"));
    btnZrusit->setEnabled(true);
    btnAvizo->setEnabled(true);
    btnNactiAvizo->setEnabled(false);
    btnZapisUhrad->setEnabled(TU001.BaZapisUhrad == 1);
    CRDBGrid21->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGrid22->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGrid22->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ModelH045->setReadOnly(true);
    nastavMrizkuRadku();
    // The reload reads the head, lines and advice from the database again, so whatever an
    // abandoned entry left in the in-memory tables disappears. On the list page it is left until
    // the detail is opened.
    if (naDetailu()) NactiDetailVypisu();
}

void TFormU15::StartPorizeni()
{
    // An entry edits the advice grid alone: ModelH044 stays read-only. Editing there needs both
    // settings made below, the edit triggers so that the view opens an editor and
    // setReadOnly(false) so that the model takes the value. StartProhlizeni sets both back.
    radekH044 = 0;
    btnZrusit->setText(txtU15("Zrušit"));
    btnZapsat->setEnabled(true);
    btnImport->setEnabled(false);
    CRDBGrid22->setSelectionBehavior(QAbstractItemView::SelectItems);
    CRDBGrid22->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                | QAbstractItemView::EditKeyPressed);
    ModelH045->setReadOnly(false);
}

void TFormU15::DetailSetFocus()
{
    if (!bF2 && !bF9) {
        // The current line number is remembered before the reload, so NactiDetailVypisu can return
        // to that line after the tables are filled again. During an entry nothing is reloaded and
        // the grid just gets the focus.
        if (H044.isActive() && !H044.IsEmpty()) radekH044 = H044.FieldByName(QStringLiteral("RADEK")).AsInteger();
        NactiDetailVypisu();
    }
    CRDBGrid21->setFocus();
}

void TFormU15::btnOpravitClick(QObject* sender)
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    // From the list the detail shows the statement of the list's row, not
    // what it showed before (or nothing): "Oprava" opens on that statement.
    if (!naDetailu()) {
        radekH044 = 0;
        NactiDetailVypisu();
    }
    TFormH90::btnOpravitClick(sender);
    opravaAviza = false;
}

// ============================================================================ loading

bool TFormU15::jeCZK() const
{
    // Decides in ZobrazRozuctovani whether the amount shown is OBRAT or OBRATCM. The currency
    // comes from the statement head, not from the line, and goes through UpravMenu before the
    // comparison; without a loaded head an empty text is passed.
    return UpravMenu(H043.isActive() && !H043.IsEmpty() ? H043.TextPole(QStringLiteral("MENA")) : QString())
           == QLatin1String("CZK");
}

void TFormU15::NactiDetailVypisu()
{
    // The order matters: head and lines are read first, then formats, columns and the line filter
    // are set, then the cursor is placed, and the advice is read last because it depends on the
    // current line. nacitam_ marks the load as running and nacistAvizo is off until everything is
    // in place.
    nacitam_ = true;
    nacistAvizo = false;
    // Painting is off until the new cursor row is set, so the grid does not show the steps in
    // between. Database errors are caught below rather than passed on, which lets the method reach
    // the line that turns painting on again.
    CRDBGrid21->setUpdatesEnabled(false);
    H045.Close();
    kniha = 0;
    vypis = 0;
    // Without a current row in the list both keys stay 0 and the head and line tables are emptied,
    // so the page does not keep showing an earlier statement.
    if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        kniha = pFIBDataSet1->FieldValue(QStringLiteral("KNIHA")).toInt();
        vypis = pFIBDataSet1->FieldValue(QStringLiteral("VYPIS")).toLongLong();
    }
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        if (kniha > 0 || vypis > 0) {
            banky::NactiHlavu(tr, kniha, vypis, H043);
            banky::NactiRadky(tr, kniha, vypis, H044);
        } else {
            H043.EmptyTable();
            H044.EmptyTable();
        }
    } catch (const std::exception& e) {
        // What was read so far stays shown.
        ZapisLog(QString::fromUtf8(e.what()));
    }
    NastavFormatyPoli(H043);
    NastavFormatyPoli(H044);
    nastavMrizkuRadku();
    // An item of "Úhrady faktur" chosen before the statement was open applies to it.
    if (PolozkaUhrad() != banky::VsechnyRadky) RadioGroup2Click();
    // The cursor is placed after the filter, since the filter may hide lines. First comes before
    // Locate, so radekH044 = 0 means the first line and a larger value is looked up by its RADEK,
    // not by its position.
    if (!H044.IsEmpty()) {
        H044.First();
        if (radekH044 > 0) H044.Locate(QStringLiteral("RADEK"), radekH044);
    }
    ZobrazHlavu();
    nacitam_ = false;
    NactiAvizoRadku();
    CRDBGrid21->setUpdatesEnabled(true);
    if (H044.RecNo() > 0) CRDBGrid21->setCurrentIndex(ModelH044->index(H044.RecNo() - 1, 0));
    nacistAvizo = true;
}

void TFormU15::NactiAvizoRadku()
{
    // The flag's former value is kept and put back at the end, so a call made from inside a
    // running load does not end that load's marking.
    const bool byl = nacitam_;
    nacitam_ = true;
    if (!H045.isActive()) H045.Open();
    // The table is emptied before the read, so a statement without lines, or a failed read, leaves
    // an empty advice grid and not the advice of the previous line.
    H045.EmptyTable();
    if (H044.isActive() && !H044.IsEmpty() && H044.RecNo() > 0) {
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            avizo::DoMemTable(avizo::NactiAvizoRadku(tr, kniha, vypis, H044.FieldByName(QStringLiteral("RADEK")).AsInteger()),
                              H045);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    nacitam_ = byl;
    NastavFormatyPoli(H045);
    if (!H045.IsEmpty()) H045.First();
    // Every stored line counts into the split.
    spoctiSumCM();
}

Currency TFormU15::obratCMRadku() const
{
    // Without a current line the amount counts as zero, so prepocitejZbyva can subtract without
    // testing for it.
    if (!H044.isActive() || H044.IsEmpty()) return Currency();
    return H044.CastkaPole(QStringLiteral("OBRATCM"));
}

void TFormU15::prepocitejZbyva()
{
    if (H043.isActive() && !H043.IsEmpty()) {
        // ZBYVACM is a field of the in-memory head, so the record must be in edit state before it
        // is set. If an edit is already open it is used, and the Post below closes that one as
        // well.
        if (H043.state() == MemTable::State::Browse) H043.Edit();
        Currency o = obratCMRadku();
        if (o < Currency()) o = -o;
        // The sign of the line is dropped first: OBRATCM -500.00 with sumCM 300.00 leaves 200.00.
        // With sumCM 620.00 the result is -120.00, so a negative remainder means more was split
        // than the line holds.
        H043.FieldByName(QStringLiteral("ZBYVACM")).setAsCurrency(o - sumCM);
        H043.Post();
    }
    ZobrazRozuctovani();
}

void TFormU15::ZobrazHlavu()
{
    const bool ma = H043.isActive() && !H043.IsEmpty();
    for (auto it = pole.cbegin(); it != pole.cend(); ++it)
        it.value()->setText(ma && H043.hasField(it.key()) ? H043.FieldByName(it.key()).DisplayText() : QString());
    ZobrazRozuctovani();
}

void TFormU15::ZobrazRozuctovani()
{
    // Without a current line the four line labels are cleared. The remainder comes from the head
    // and not from the line, so it has its own test and is shown whenever a head is loaded.
    const bool radek = H044.isActive() && !H044.IsEmpty() && H044.RecNo() > 0;
    const auto text = [&](const char* n) { return radek ? H044.FieldByName(QLatin1String(n)).DisplayText() : QString(); };
    LabelNazevPuctu->setText(text("NAZEVPUCTU"));
    LabelCastka->setText(jeCZK() ? text("OBRAT") : text("OBRATCM"));
    LabelMena->setText(text("MENA"));
    LabelKurz->setText(text("KURZ"));
    const bool ma = H043.isActive() && !H043.IsEmpty();
    LabelZbyvaCM->setText(ma ? format::formatCurrency(QStringLiteral("#,##0.00"),
                                                      H043.FieldByName(QStringLiteral("ZBYVACM")).AsCurrency())
                             : QString());
    NastavSouctySloupcu();
}

// ============================================================================ delete and print

void TFormU15::TestZrusit(bool& zrusit)
{
    // The statement is deleted here as one piece of work; the base deletes nothing further.
    zrusit = false;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const int kn = pFIBDataSet1->FieldValue(QStringLiteral("KNIHA")).toInt();
    const int64_t vy = pFIBDataSet1->FieldValue(QStringLiteral("VYPIS")).toLongLong();
    const QString cislo = QString::number(kn) + QLatin1Char('-') + QString::number(vy);
    banky::StavVypisu s;
    // The state is read from the database now, not taken from the list, because the list may have
    // been filled before the statement was posted or its payments were written. If it cannot be
    // read, nothing is deleted.
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        s = banky::ZjistiStav(tr, kn, vy);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(txtU15("Nelze vymazat vybraný bankovní výpis !"));
        return;
    }
    // A posted statement, or one whose payments were written, stays.
    if (!s.lzeSmazat()) {
        ui::ShowMessage(banky::DuvodOdmitnuti(s, kn, vy));
        return;
    }
    if (!ui::Question(txtU15("Opravdu vymazat výpis č.") + cislo + QStringLiteral(" ?"))) return;
    // The delete is described as data and run by ProvedUkon. The lambdas hold copies of the keys,
    // so they do not depend on this method's variables. For book 3 and statement 125 `klice` is
    // "3,125", while the question to the user shows "3-125".
    TUkonKnihy u;
    u.zmena = txtU15("Výmaz položky");
    u.klice = QString::number(kn) + QLatin1Char(',') + QString::number(vy);
    u.rutina = QStringLiteral("TFormU15.btnZrusitClick");
    u.zprava = txtU15("Nelze vymazat vybraný bankovní výpis !");
    u.tabulkaChyby = QStringLiteral("H043");
    u.kliceChyby = [k = u.klice] { return k; };
    u.prace = [kn, vy](TTransakceKnihy& t) { banky::SmazVypis(t, kn, vy); };
    // When the work fails the list keeps its row, so the statement stays visible and can be tried
    // again.
    if (!ProvedUkon(u)) return;
    // The list goes on with the next statement (the previous one after the last).
    const int r = pFIBDataSet1->current();
    pFIBDataSet1->removeRow(r);
    // After the removal the next statement has moved into index r. With five rows, deleting index
    // 1 leaves the cursor at 1, and deleting index 4 gives min(4, 3) = 3, the new last row. An
    // emptied list gets no current row.
    if (pFIBDataSet1->RecordCount() > 0) pFIBDataSet1->setCurrent(std::min(r, pFIBDataSet1->RecordCount() - 1));
    --PocetVet1;
}

// ============================================================================ line filter and reports

int TFormU15::PolozkaUhrad() const
{
    for (int i = 0; i < RadioUhrady.size(); ++i)
        if (RadioUhrady.at(i)->isChecked()) return i;
    return banky::VsechnyRadky;
}

void TFormU15::RadioGroup2Click()
{
    if (!H044.isActive()) return;
    const int polozka = PolozkaUhrad();
    // The old filter is switched off before it is replaced and the new one is switched on at the
    // end, unless all lines are wanted. The lambda keeps the item number by value because the
    // table uses it after this method has returned. A null TYP is passed on separately, since
    // AsString alone would not tell it from an empty text.
    H044.setFiltered(false);
    H044.setFilter([polozka](const MemTable& t) {
        const MemField typ = t.FieldByName(QStringLiteral("TYP"));
        return banky::RadekVeFiltru(polozka, typ.AsString(), typ.isNull());
    });
    H044.setFiltered(polozka != banky::VsechnyRadky);
}

void TFormU15::PripravTiskNesparovanych(int zpus)
{
    // Printing can be asked for from the list before any detail was opened, in which case the
    // statement is loaded first. The report itself reads by the keys of the list's current row and
    // by the item chosen in "Úhrady faktur", which also selects the SQL and the title.
    if (!H044.isActive() || H044.fieldCount() == 0) NactiDetailVypisu();
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0 || !FormU01) return;
    const int polozka = PolozkaUhrad();
    const banky::SestavaNesparovanych s = banky::Nesparovane(polozka);
    const int kn = pFIBDataSet1->FieldValue(QStringLiteral("KNIHA")).toInt();
    const int64_t vy = pFIBDataSet1->FieldValue(QStringLiteral("VYPIS")).toLongLong();
    FormU01->TiskDatTisk(
        s.sql,
        [kn, vy](db::Query& q) {
            q.ParamByName(QStringLiteral("KNIHA")).setInteger(kn);
            q.ParamByName(QStringLiteral("VYPIS")).setInt64(vy);
        },
        {QStringLiteral("TBANKA02"), QString::number(polozka), s.titulek}, zpus, txtU15("Výpis nemá žádné takové položky !"));
}

void TFormU15::PripravTiskZauctovani(int zpus)
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0 || !FormU01) return;
    const int kn = pFIBDataSet1->FieldValue(QStringLiteral("KNIHA")).toInt();
    const int64_t vy = pFIBDataSet1->FieldValue(QStringLiteral("VYPIS")).toLongLong();
    // The keys are bound in the callback, which holds them by value, so they stay right even if
    // the list's cursor moves before the query is prepared.
    FormU01->TiskDatTisk(
        banky::SqlZauctovani(),
        [kn, vy](db::Query& q) {
            q.ParamByName(QStringLiteral("KNIHA")).setInteger(kn);
            q.ParamByName(QStringLiteral("VYPIS")).setInt64(vy);
        },
        {QStringLiteral("TBANKA03"), QString::number(kn), QString::number(vy)}, zpus, txtU15("Výpis nemá žádné řádky !"));
}

void TFormU15::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    // konecTisk tells the base whether the report was dealt with here. For TBANKA02 and TBANKA03
    // it becomes true even when their method returned without printing, for example with no
    // current row. The name is trimmed and upper-cased before it is compared.
    konecTisk = false;
    const QString jmeno = rname.trimmed().toUpper();
    if (jmeno == QLatin1String("TBANKA02")) {
        PripravTiskNesparovanych(zpus);
        konecTisk = true;
        return;
    }
    if (jmeno == QLatin1String("TBANKA03")) {
        PripravTiskZauctovani(zpus);
        konecTisk = true;
        return;
    }
    // The base prints any other report.
    if (jmeno != QLatin1String("TBANKA01")) return;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0 || !FormU01) return;
    FormU01->TiskVypis(int16_t(pFIBDataSet1->FieldValue(QStringLiteral("KNIHA")).toInt()),
                       pFIBDataSet1->FieldValue(QStringLiteral("VYPIS")).toLongLong(), zpus);
    konecTisk = true;
}

// ============================================================================ keys

void TFormU15::keyPressEvent(QKeyEvent* e)
{
    // F8 on the detail page starts the advice mode.
    if (e->key() == Qt::Key_F8 && (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0
        && naDetailu() && btnAvizo->isEnabled()) {
        // This handler gets F8 when the focused widget did not use it. With the focus in a grid or
        // in a cell editor, eventFilter takes the key first and consumes it, so one key press does
        // not start the advice twice.
        btnAvizoClick();
        return;
    }
    TFormH90::keyPressEvent(e);
}

bool TFormU15::eventFilter(QObject* o, QEvent* e)
{
    if (o == LabelKurz && e->type() == QEvent::MouseButtonDblClick) {
        DBEdit16DblClick();
        return true;
    }
    // The filter is installed on CRDBGrid21 while postavDetail is still building the page, so
    // events can arrive before the advice grid and its button exist. Until then they go straight
    // to the base.
    if (!CRDBGrid22 || !btnAvizo) return TFormH90::eventFilter(o, e);
    // A cell editor of the advice grid gets the grid's keys too.
    if (e->type() == QEvent::ChildAdded && o == CRDBGrid22->viewport()) {
        // The editor is a separate widget with the focus, so its key presses would not pass
        // through the grid's filter. The event is not consumed, because the viewport still has to
        // handle its new child.
        if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) w->installEventFilter(this);
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F8 && (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0
            && naDetailu() && btnAvizo->isEnabled()) {
            btnAvizoClick();
            return true;
        }
        const auto* w = o->isWidgetType() ? static_cast<QWidget*>(o) : nullptr;
        // True for the grid itself and for an editor placed directly in its viewport. klavesaAvizo
        // answers whether it used the key; if not, the key goes on to the base and then to the
        // widget, so ordinary typing works.
        const bool vAvizu = o == CRDBGrid22 || (w && w->parentWidget() == CRDBGrid22->viewport());
        if (vAvizu && klavesaAvizo(k)) return true;
        // These keys belong to picking an invoice, so they apply only while the line grid shows
        // DatF. With the statement lines in it the grid keeps its usual keys.
        if (o == CRDBGrid21 && CRDBGrid21->model() == ModelDatF && klavesaFaktur(k)) return true;
    }
    return TFormH90::eventFilter(o, e);
}
