// The bill-of-materials book's analysis pages: "Výrobní podklad" (the current
// item exploded into materials or semi-products, compared with a second item,
// set against what was issued) and "Materiál na výrobu" (the items used in
// the bills or production orders of chosen groups, their InfoA maintained).
#include "production/formv12.h"
#include "production/formv12_p.h"
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"

using namespace kusovnikokno;

namespace {

// The order here is the order of the headings in postavPodklad and of the texts in zobrazPodklad,
// which are matched by index alone. A new column must go to the same place in all three;
// PocetSloupcuPodkladu stays last because it is the count.
enum SloupecPodkladu { dTyp, dSkup, dPoradi, dCislo, dNazev, dPopis, dMJ, dMnoz, dMnoz2, dCena, dCenaKal, PocetSloupcuPodkladu };
// Bound in the same way to the headings in postavMaterial and the texts in zobrazMaterial. mCislo
// and mInfoA are also read back from the grid when a correction is written.
enum SloupecMaterialu { mTyp, mCislo, mNazev, mPopis, mMJ, mCena, mStat2, mInfoA, mSkup, PocetSloupcuMaterialu };

// Column c means a pair of layout columns, the label in c * 2 and the field in c * 2 + 1, so c = 2
// fills columns 4 and 5. Both widgets belong to rodic, which deletes them.
QLineEdit* editK(QWidget* rodic, QGridLayout* g, const char* jmeno, const char* titulek, int r, int c)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    g->addWidget(new QLabel(txtK(titulek), rodic), r, c * 2);
    g->addWidget(e, r, c * 2 + 1);
    return e;
}

// Appends to the row, so the buttons stand in the order of the calls. The click is connected by
// the caller.
QPushButton* tlacitkoK(QWidget* rodic, QBoxLayout* l, const char* jmeno, const char* text)
{
    auto* b = new QPushButton(txtK(text), rodic);
    b->setObjectName(QLatin1String(jmeno));
    l->addWidget(b);
    return b;
}

} // namespace

void TFormV12::postavPodklad()
{
    TabPodklad = new QWidget(PageControl1);
    TabPodklad->setObjectName(QStringLiteral("TabPodklad"));
    PageControl1->addTab(TabPodklad, txtK("Výrobní podklad"));
    auto* obal = new QVBoxLayout(TabPodklad);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    EditPodklCislo = editK(TabPodklad, g, "EditPodklCislo", "Položka", 0, 0);
    EditPodklCislo->setReadOnly(true);
    EditPodklMnoz = editK(TabPodklad, g, "EditPodklMnoz", "Množství", 0, 1);
    EditPodklCislo2 = editK(TabPodklad, g, "EditPodklCislo2", "Porovnávaná položka", 0, 2);
    EditPodklCislo2->setReadOnly(true);
    LabelPodklNazev = new QLabel(TabPodklad);
    LabelPodklNazev->setObjectName(QStringLiteral("LabelPodklNazev"));
    // Spans six layout columns, the width of the three label and field pairs above it.
    g->addWidget(LabelPodklNazev, 1, 0, 1, 6);
    auto* b = new QHBoxLayout;
    obal->addLayout(b);
    btnRozpisM = tlacitkoK(TabPodklad, b, "btnRozpisM", "Rozpis na materiály");
    btnRozpisP = tlacitkoK(TabPodklad, b, "btnRozpisP", "Rozpis na polotovary");
    btnRozpisMPorov = tlacitkoK(TabPodklad, b, "btnRozpisMPorov", "Porovnat rozpis materiálu");
    b->addStretch();
    GridPodklad = new QTableWidget(0, PocetSloupcuPodkladu, TabPodklad);
    GridPodklad->setObjectName(QStringLiteral("GridPodklad"));
    GridPodklad->setHorizontalHeaderLabels({txtK("Typ"), txtK("Skupina"), txtK("Pořadí"), txtK("Číslo položky"),
                                            txtK("Název"), txtK("Popis"), txtK("MJ"), txtK("Množství"),
                                            txtK("Porovnávané množství"), txtK("Cena"), txtK("Kalkulovaná cena")});
    GridPodklad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPodklad->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Hidden until there is something to compare; zobrazPodklad sets it again from porovnani_ at
    // each drawing.
    GridPodklad->setColumnHidden(dMnoz2, true);
    obal->addWidget(GridPodklad, 1);
    connect(btnRozpisM, &QPushButton::clicked, this, [this] { btnRozpisMClick(); });
    connect(btnRozpisP, &QPushButton::clicked, this, [this] { btnRozpisPClick(); });
    connect(btnRozpisMPorov, &QPushButton::clicked, this, [this] { btnRozpisMPorovClick(); });
}

void TFormV12::postavMaterial()
{
    TabMaterial = new QWidget(PageControl1);
    TabMaterial->setObjectName(QStringLiteral("TabMaterial"));
    PageControl1->addTab(TabMaterial, txtK("Materiál na výrobu"));
    auto* obal = new QVBoxLayout(TabMaterial);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    EditMatCislo = editK(TabMaterial, g, "EditMatCislo", "Číslo položky", 0, 0);
    EditMatNazev = editK(TabMaterial, g, "EditMatNazev", "Název", 0, 1);
    EditMatPopis = editK(TabMaterial, g, "EditMatPopis", "Popis", 0, 2);
    EditMatSkup = editK(TabMaterial, g, "EditMatSkup", "Skupiny", 1, 0);
    ComboMatTyp = new QComboBox(TabMaterial);
    ComboMatTyp->setObjectName(QStringLiteral("ComboMatTyp"));
    // The order matters: btnVyberPolClick reads index 1 as the choice of semi-products.
    ComboMatTyp->addItems({txtK("Materiál"), txtK("Polotovary")});
    // The combo and the check box take columns 2 and 3, the place of the second label and field
    // pair, since neither has a label of its own.
    g->addWidget(ComboMatTyp, 1, 2);
    CheckPodlePrikazu = new QCheckBox(txtK("Podle výrobních příkazů"), TabMaterial);
    CheckPodlePrikazu->setObjectName(QStringLiteral("CheckPodlePrikazu"));
    g->addWidget(CheckPodlePrikazu, 1, 3);
    auto* b = new QHBoxLayout;
    obal->addLayout(b);
    btnVyberPol = tlacitkoK(TabMaterial, b, "btnVyberPol", "Vybrat položky");
    btnOpravyA41 = tlacitkoK(TabMaterial, b, "btnOpravyA41", "Opravy");
    b->addStretch();
    GridMaterial = new QTableWidget(0, PocetSloupcuMaterialu, TabMaterial);
    GridMaterial->setObjectName(QStringLiteral("GridMaterial"));
    GridMaterial->setHorizontalHeaderLabels({txtK("Typ"), txtK("Číslo položky"), txtK("Název"), txtK("Popis"), txtK("MJ"),
                                             txtK("Cena"), txtK("Statistická skupina 2"), txtK("Pořadí výdeje (Info A)"),
                                             txtK("Skupina")});
    GridMaterial->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridMaterial->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Once the user sorts, a grid row no longer matches the record order of DatA41. That is why
    // zapisInfoA takes the item number from the grid row and not from the table.
    GridMaterial->setSortingEnabled(true);
    obal->addWidget(GridMaterial, 1);
    connect(btnVyberPol, &QPushButton::clicked, this, [this] { btnVyberPolClick(); });
    connect(btnOpravyA41, &QPushButton::clicked, this, [this] { btnOpravyA41Click(); });
    // an InfoA typed is written at once, row by row
    connect(GridMaterial, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        // itemChanged also comes when the program fills cells. zobrazuji_ keeps the drawing from
        // being written back to the database, and opravyA41_ limits writing to the time
        // corrections are on.
        if (!zobrazuji_ && opravyA41_ && i->column() == mInfoA) zapisInfoA(i->row());
    });
}

// Compares the pages themselves and not their indexes, so the order of the tabs does not matter
// here.
bool TFormV12::naRozboru() const
{
    QWidget* w = PageControl1->currentWidget();
    return w == TabPodklad || w == TabMaterial || w == TabKalkulace;
}

void TFormV12::btnVyrPodkladClick()
{
    // The page is made current before the loading, because nactiPodklad ends by putting the focus
    // into a field on it.
    PageControl1->setCurrentWidget(TabPodklad);
    nactiPodklad();
}

// Starts the page afresh for the list's current item. The item is copied into podkladPolozka_, and
// the explosions work from that copy, so they do not follow a later move in the list.
void TFormV12::nactiPodklad()
{
    const bool je = pFIBDataSet1 && !pFIBDataSet1->IsEmpty();
    // Without a data set or a record each text is empty. The item number is then empty too, and
    // rozpisPodkladu returns at once without a message.
    auto pole = [&](const char* n) { return je ? pFIBDataSet1->FieldText(QLatin1String(n)).trimmed() : QString(); };
    podkladPolozka_ = {pole("CISLO"), pole("NAZEV"), pole("POPIS"), pole("MJ")};
    EditPodklCislo->setText(podkladPolozka_.cislo);
    LabelPodklNazev->setText(QStringList{podkladPolozka_.nazev, podkladPolozka_.popis, podkladPolozka_.mj}.join(QLatin1Char(' ')));
    EditPodklMnoz->setText(QStringLiteral("1"));
    EditPodklCislo2->clear();
    podklad_.clear();
    podkladSpocten_ = false;
    zobrazPodklad();
    EditPodklMnoz->setFocus();
    EditPodklMnoz->selectAll();
}

// Returns only an amount greater than zero. For anything else it shows the message, puts the focus
// back into the field and gives nullopt, so the caller has nothing to add.
std::optional<Currency> TFormV12::mnozstviPodkladu()
{
    const std::optional<Currency> m = kusovniky::MnozstviZTextu(EditPodklMnoz->text());
    // Text that is no number gives an empty optional; "0" or "-2" can be read but is refused by
    // the second test.
    if (!m || *m <= Currency()) {
        ui::ShowMessage(txtK("„%1“ není množství k rozpisu !").arg(EditPodklMnoz->text().left(20)));
        EditPodklMnoz->setFocus();
        return std::nullopt;
    }
    return m;
}

// Explodes the item into a local list and takes it over only on success, so after a failure
// podklad_ and the grid keep the previous result. It does not draw: the caller calls zobrazPodklad
// when it gets true.
bool TFormV12::rozpisPodkladu(int urovni)
{
    if (podkladPolozka_.cislo.isEmpty()) return false;
    const std::optional<Currency> m = mnozstviPodkladu();
    if (!m) return false;
    std::vector<vyrobnipodklad::RadekPodkladu> radky;
    VysledekRozpisu v;
    {
        // Kept in a block so that the transaction has ended before a message can wait for the
        // user.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        TDataVyroby data(tr);
        v = vyrobnipodklad::Rozpis(data, podkladPolozka_.cislo, *m, urovni, radky);
    }
    if (!v.hotovo()) {
        ui::ShowMessage(v.zprava);
        return false;
    }
    podklad_ = std::move(radky);
    // The amount used is remembered, so that btnRozpisMPorovClick explodes the second item for the
    // same one and the two quantities can be compared.
    podkladMnoz_ = *m;
    urovni_ = urovni;
    podkladSpocten_ = true;
    // A new explosion has nothing to compare with yet. The flag and the second number are cleared
    // together, and the next drawing hides the column.
    porovnani_ = false;
    EditPodklCislo2->clear();
    return true;
}

void TFormV12::zapisPodkladuP072()
{
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = vyrobnipodklad::ZapisDoP072(provadec, podklad_, podkladPolozka_.cislo);
    // A failed write is only reported. The explosion stays in podklad_, and the callers draw it
    // all the same.
    if (!v.hotovo()) ui::ShowMessage(v.zprava);
}

void TFormV12::btnRozpisMClick()
{
    if (!rozpisPodkladu(vyrobnipodklad::UrovniMaterialu)) return;
    // The rows are written to P072 only with this option on; the result is drawn either way.
    if (Volby.PoradiZInfoA) zapisPodkladuP072();
    zobrazPodklad();
}

void TFormV12::btnRozpisPClick()
{
    // The number of levels is the only difference from btnRozpisMClick.
    if (!rozpisPodkladu(vyrobnipodklad::UrovniPolotovaru)) return;
    if (Volby.PoradiZInfoA) zapisPodkladuP072();
    zobrazPodklad();
}

// Works in two steps. The current item is exploded and drawn first, so cancelling the dialog or
// naming an unknown item leaves a plain, complete result on the page. Only then is the second item
// exploded and compared.
void TFormV12::btnRozpisMPorovClick()
{
    if (!rozpisPodkladu(vyrobnipodklad::UrovniMaterialu)) return;
    if (Volby.PoradiZInfoA) zapisPodkladuP072();
    zobrazPodklad();
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("DialogPorovnani"));
    d.setWindowTitle(txtK("Porovnání rozpisu materiálu"));
    d.setLabelText(txtK("Zadej porovnávanou položku"));
    if (SpustDialog(d) != QDialog::Accepted) return;
    QString druha = d.textValue().trimmed().left(15);
    if (druha.isEmpty()) return;
    std::vector<vyrobnipodklad::RadekPodkladu> druhe;
    VysledekRozpisu v;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // an item typed in small letters is the stock's item of that number
        const std::optional<QString> cislo = vyrobnipodklad::CisloPolozky(tr, druha);
        if (!cislo) return ui::ShowMessage(txtK("Položka %1 nebyla nalezena !").arg(druha));
        // From here on the number as stored replaces the typed one, both for the explosion and for
        // the field that shows it.
        druha = *cislo;
        TDataVyroby data(tr);
        v = vyrobnipodklad::Rozpis(data, druha, podkladMnoz_, vyrobnipodklad::UrovniMaterialu, druhe);
    }
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    std::vector<RadekRozpisu> r;
    // Porovnej works with plain RadekRozpisu rows, so they are taken out of their wrappers. This
    // list is temporary; what the grid shows afterwards comes from podklad_.
    for (const auto& x : druhe) r.push_back(x.r);
    vyrobnipodklad::Porovnej(podklad_, r);
    EditPodklCislo2->setText(druha);
    // Set only after everything above has succeeded, and before the drawing, which needs it to
    // show the second quantity and the red rows.
    porovnani_ = true;
    zobrazPodklad();
}

// Grid row i is podklad_[i]. polozkaPodkladu turns the current row back into an item by the same
// index, so this grid must not be sorted or filtered without changing that method too.
void TFormV12::zobrazPodklad()
{
    zobrazuji_ = true;
    GridPodklad->setColumnHidden(dMnoz2, !porovnani_);
    GridPodklad->setRowCount(int(podklad_.size()));
    for (int i = 0; i < int(podklad_.size()); ++i) {
        const vyrobnipodklad::RadekPodkladu& x = podklad_[size_t(i)];
        const QStringList t{x.r.Typ_PN, x.r.Skup, QString::number(x.r.Poradi), x.r.Cislo, x.r.Nazev, x.r.Popis, x.r.MJ,
                            kusovniky::TextMnozstvi(x.r.Mnoz), kusovniky::TextMnozstvi(x.mnoz2), textKcK(x.r.Cena),
                            textKcK(x.r.CenaKal)};
        // with the comparison shown, a row whose quantities differ is drawn in red
        const bool cervena = porovnani_ && vyrobnipodklad::Rozdil(x);
        for (int c = 0; c < PocetSloupcuPodkladu; ++c) {
            nastavBunkuK(GridPodklad, i, c, t[c], false);
            // The cells are reused between drawings, so the colour is set each time; the empty
            // brush removes red left from an earlier comparison.
            GridPodklad->item(i, c)->setForeground(cervena ? QBrush(Qt::red) : QBrush());
        }
    }
    zobrazuji_ = false;
}

void TFormV12::btnVyberPolClick()
{
    // No new selection while corrections are on, so the rows being edited are not replaced.
    if (opravyA41_) return;
    QString zprava;
    // An empty optional means the groups could not be used, and the reason is in zprava. It is a
    // different case from a list without entries.
    const std::optional<QStringList> skupiny = vyrobnipodklad::SkupinyVyberu(EditMatSkup->text(), &zprava);
    if (!skupiny) return ui::ShowMessage(zprava);
    vyrobnipodklad::VyberMaterialu v;
    v.skupiny = *skupiny;
    v.polotovary = ComboMatTyp->currentIndex() == 1;
    v.podlePrikazu = CheckPodlePrikazu->isChecked();
    v.cislo = EditMatCislo->text().trimmed().left(15);
    v.nazev = EditMatNazev->text().trimmed().left(15);
    v.popis = EditMatPopis->text().trimmed().left(40);
    // The selection is kept as a whole, so nactiMaterial can repeat it after corrections even if
    // the fields on the page have been changed meanwhile.
    vyberMaterialu_ = v;
    nactiMaterial();
}

void TFormV12::nactiMaterial()
{
    // Made at the first selection and then reused. Until then the pointer is null, which
    // zobrazMaterial and btnOpravyA41Click test for.
    if (!DatA41) DatA41 = std::make_unique<MemTable>(QStringLiteral("DatA41"));
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        vyrobnipodklad::NactiMaterial(tr, vyberMaterialu_, *DatA41);
    }
    zobrazMaterial();
}

// Draws DatA41 anew, with the InfoA cells editable only during corrections. A missing or inactive
// table gives an empty grid.
void TFormV12::zobrazMaterial()
{
    zobrazuji_ = true;
    // Sorting must be off during the filling. With it on, setting a cell in the sorted column
    // could move the row, and the remaining cells for r would land in another item's row.
    GridMaterial->setSortingEnabled(false);
    GridMaterial->setRowCount(0);
    if (DatA41 && DatA41->isActive()) {
        GridMaterial->setRowCount(DatA41->RecordCount());
        int r = 0;
        for (DatA41->First(); !DatA41->Eof(); DatA41->Next(), ++r) {
            auto p = [&](const char* n) { return DatA41->FieldByName(QLatin1String(n)).AsString().trimmed(); };
            const QStringList t{p("TYP1"), p("CISLO"), p("NAZEV"), p("POPIS"), p("MJ"),
                                textKcK(DatA41->FieldByName(QStringLiteral("CENA")).AsCurrency()), p("STAT2"),
                                p("INFOA"), p("SKUP")};
            for (int c = 0; c < PocetSloupcuMaterialu; ++c) nastavBunkuK(GridMaterial, r, c, t[c], c == mInfoA && opravyA41_);
        }
        DatA41->First();
    }
    // Turning sorting on sorts the new rows at once by the column the header shows.
    GridMaterial->setSortingEnabled(true);
    GridMaterial->setEditTriggers(opravyA41_ ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    zobrazuji_ = false;
}

// Switches corrections on and off. Leaving closes the open editor, clears the flag and reads the
// list again; entering needs the right F9 on S010 and draws the grid again with editable cells.
void TFormV12::btnOpravyA41Click()
{
    if (opravyA41_) {
        // a pending edit is taken first
        if (QWidget* e = GridMaterial->focusWidget(); e && e != GridMaterial) GridMaterial->setFocus();
        // Cleared only after the focus has left the cell editor. The itemChanged handler writes an
        // InfoA only while this flag is true, so clearing it earlier would leave the last typed
        // value unwritten.
        opravyA41_ = false;
        btnOpravyA41->setText(txtK("Opravy"));
        btnVyberPol->setEnabled(true);
        // the list as written now
        if (DatA41 && DatA41->isActive()) nactiMaterial();
        return;
    }
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S010"), QStringLiteral("F9")))
        return ui::ShowMessage(txtK("Nemáte oprávnění pro opravy položek !"));
    opravyA41_ = true;
    btnOpravyA41->setText(txtK("Prohlížení"));
    btnVyberPol->setEnabled(false);
    // The cells get their editable flag while being drawn, so the change of mode needs a new
    // drawing.
    zobrazMaterial();
    if (GridMaterial->rowCount() > 0) {
        GridMaterial->setFocus();
        // currentRow is -1 when no cell is current, which max turns into the first row.
        GridMaterial->setCurrentCell(std::max(0, GridMaterial->currentRow()), mInfoA);
    }
}

// Writes one row in a transaction of its own, so a failure does not touch corrections made before
// it. A refused text stays in the grid until the list is read again on leaving the corrections.
void TFormV12::zapisInfoA(int r)
{
    const QString cislo = bunkaK(GridMaterial, r, mCislo);
    if (cislo.isEmpty()) return;
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = vyrobnipodklad::ZapisInfoA(provadec, cislo, bunkaK(GridMaterial, r, mInfoA));
    if (!v.hotovo()) ui::ShowMessage(v.zprava);
}
