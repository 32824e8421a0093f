// The page "Porovnání skladu" of the transfer window and the two set-up
// commands of its side panel.
#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "admin/prenos/formh11.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/services.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "shared/startup/formh02_knihy.h"
#include "transfer/uzly.h"

namespace {

QString txtP11(const char* t) { return QString::fromUtf8(t); }

const QString kKlicP11 = QStringLiteral("\\Software\\Korvantis\\Prenos");

// The number is appended without a separator, so node 3 gives H11K1SR3. Reading and writing must
// both go through this function to reach the same setting.
QString nazevP11(const char* jmeno, int pc) { return QLatin1String(jmeno) + QString::number(pc); }

QString castkaP11(const Currency& c) { return c.toString(4, QLatin1Char(',')); }

} // namespace

// Builds the widgets first and connects them last, so no handler of this page can run while a
// pointer it uses is still null. The detail pages must also exist before the grid's row signal is
// connected, because P011AfterScroll writes straight into their fields.
void TFormH11::postavPorovnani()
{
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet3, txtP11("Porovnání skladu"));
    auto* obal = new QVBoxLayout(TabSheet3);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    // Each call takes two grid columns, the label at c and the field at c + 1, which is why the
    // callers pass only columns 0 and 2.
    const auto pole = [&](int r, int c, const char* jmeno, const char* popis, bool upravy) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(!upravy);
        g->addWidget(new QLabel(txtP11(popis)), r, c);
        g->addWidget(e, r, c + 1);
        return e;
    };
    EditSklad = pole(0, 0, "EditSklad", "Sklad", true);
    EditNazevSkladu = pole(0, 2, "EditNazevSkladu", "", false);
    EditServer = pole(1, 0, "EditServer", "Server", true);
    EditDatabaze = pole(1, 2, "EditDatabaze", "Databáze", true);
    EditPocetR = pole(2, 0, "EditPocetR", "Počet rozdílů", true);
    LabelStav = pole(2, 2, "LabelStav", "", false);
    auto* tl = new QHBoxLayout;
    obal->addLayout(tl);
    btnKontrolaSkladu = ui::Tlacitko(TabSheet3, tl, QStringLiteral("btnKontrolaSkladu"), txtP11("Kontrola skladu"));
    btnKontrolaDokladu = ui::Tlacitko(TabSheet3, tl, QStringLiteral("btnKontrolaDokladu"), txtP11("Kontrola dokladů"));
    btnKontrolaPolozek = ui::Tlacitko(TabSheet3, tl, QStringLiteral("btnKontrolaPolozek"), txtP11("Kontrola položek"));
    btnOpravRoz = ui::Tlacitko(TabSheet3, tl, QStringLiteral("btnOpravRoz"), txtP11("Oprava rozdílů"));
    auto* box = new QGroupBox(txtP11("Zobrazit rozdíly"));
    box->setObjectName(QStringLiteral("RadioGroup31"));
    auto* bl = new QHBoxLayout(box);
    RadioGroup31 = new QButtonGroup(box);
    for (int i = 0; i < 4; ++i) {
        // These captions only hold until the first comparison, when Kontrola renames the buttons
        // for its kind. The button id 0 to 3 is what counts: ukazPorovnani hands it to
        // TPorovnaniUzlu::Zobrazit as the filter number.
        filtr31[i] = new QRadioButton(TPorovnaniUzlu::Filtry(TDruhPorovnani::Sklad).value(i));
        filtr31[i]->setObjectName(QStringLiteral("RadioGroup31_%1").arg(i));
        RadioGroup31->addButton(filtr31[i], i);
        bl->addWidget(filtr31[i]);
    }
    obal->addWidget(box);
    GridPorovnani = new QTableWidget;
    GridPorovnani->setObjectName(QStringLiteral("GridPorovnani"));
    GridPorovnani->setEditTriggers(QAbstractItemView::NoEditTriggers);
    obal->addWidget(GridPorovnani, 1);
    // The documents the comparison found different, marked in the stock
    // document book for a batch of exactly those.
    GridPorovnani->setContextMenuPolicy(Qt::ActionsContextMenu);
    mnuRozdilneDoklady = new QAction(txtP11("Označ rozdílné doklady"), GridPorovnani);
    mnuRozdilneDoklady->setObjectName(QStringLiteral("mnuRozdilneDoklady"));
    // Stays disabled until Kontrola has run over documents, since the rows of the other two kinds
    // carry no document number.
    mnuRozdilneDoklady->setEnabled(false);
    GridPorovnani->addAction(mnuRozdilneDoklady);
    connect(mnuRozdilneDoklady, &QAction::triggered, this, [this] { mnuRozdilneDokladyClick(); });
    postavDetailPorovnani(obal);
    for (QLineEdit* e : {EditSklad, EditPocetR}) e->installEventFilter(this);
    connect(btnKontrolaSkladu, &QPushButton::clicked, this, [this] { Kontrola(TDruhPorovnani::Sklad); });
    connect(btnKontrolaDokladu, &QPushButton::clicked, this, [this] { Kontrola(TDruhPorovnani::Doklady); });
    connect(btnKontrolaPolozek, &QPushButton::clicked, this, [this] { Kontrola(TDruhPorovnani::Polozky); });
    connect(btnOpravRoz, &QPushButton::clicked, this, [this] { btnOpravRozClick(); });
    connect(RadioGroup31, &QButtonGroup::idClicked, this, [this](int id) { RadioGroup31Click(id); });
    connect(GridPorovnani, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) { P011AfterScroll(r); });
    connect(GridPorovnani, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { CRDBGridA31DblClick(r); });
    // The other node's database is attached only while the page is shown.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() != TabSheet3) ZavriVzdalenou();
    });
    // Only the warehouse is restored here, as it is remembered per computer. The server and the
    // database are remembered per node, and DBEditA31Enter fills them in once the node of the
    // warehouse is known.
    EditSklad->setText(settings::read(kKlicP11, nazevP11("H11K1SKLAD", TH002.LanCisloPC)).toString());
}

// The pages under the grid: the comparison's protocol, the selected row's
// values side by side with their differences, and its prices.
void TFormH11::postavDetailPorovnani(QVBoxLayout* obal)
{
    PageControl31 = new QTabWidget;
    PageControl31->setObjectName(QStringLiteral("PageControl31"));
    obal->addWidget(PageControl31);
    MemoPorovnani = new QPlainTextEdit;
    MemoPorovnani->setObjectName(QStringLiteral("MemoPorovnani"));
    MemoPorovnani->setReadOnly(true);
    PageControl31->addTab(MemoPorovnani, QStringLiteral("Protokol"));
    const auto pole = [](QGridLayout* g, int r, int c, const QString& jmeno) {
        auto* e = new QLineEdit;
        e->setObjectName(jmeno);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        g->addWidget(e, r, c);
        return e;
    };
    TabDetail31 = new QWidget;
    TabDetail31->setObjectName(QStringLiteral("TabDetail31"));
    PageControl31->addTab(TabDetail31, txtP11("Detail položky"));
    auto* g = new QGridLayout(TabDetail31);
    const char* sloupce[] = {"Místní", "Vzdálená", "Rozdíl", "Celkový rozdíl"};
    for (int c = 0; c < 4; ++c) g->addWidget(new QLabel(txtP11(sloupce[c])), 0, c + 1);
    for (int r = 0; r < 5; ++r) {
        popisDetailu31[r] = new QLabel;
        g->addWidget(popisDetailu31[r], r + 1, 0);
        for (int c = 0; c < 4; ++c) detail31[r][c] = pole(g, r + 1, c + 1, QStringLiteral("detail31_%1_%2").arg(r).arg(c));
    }
    const char* doklad[] = {"Doklad/řádek", "Datum:", "Druh pohybu:"};
    QLineEdit** dokladPole[] = {&EditDokladRadek, &EditDatumRadku, &EditDruhPohybu};
    for (int i = 0; i < 3; ++i) {
        // Places the three pairs two to a line below the five value rows: i = 0 gives row 6 column
        // 0, i = 1 row 6 column 2, i = 2 row 7 column 0. The field goes into the next column.
        const int r = 6 + i / 2, c = (2 * i) % 4;
        g->addWidget(new QLabel(txtP11(doklad[i])), r, c, Qt::AlignRight);
        *dokladPole[i] = pole(g, r, c + 1, QStringLiteral("EditDoklad31_%1").arg(i));
    }
    TabCeny31 = new QWidget;
    TabCeny31->setObjectName(QStringLiteral("TabCeny31"));
    PageControl31->addTab(TabCeny31, txtP11("Rozdíly cen"));
    auto* gc = new QGridLayout(TabCeny31);
    gc->addWidget(new QLabel(txtP11("Místní")), 0, 1);
    gc->addWidget(new QLabel(txtP11("Vzdálená")), 0, 2);
    const char* ceny[] = {"Cena pořízení", "Prod.cena bez DPH", "Prod.cena vč. DPH", "Průměrná cena"};
    for (int r = 0; r < 4; ++r) {
        gc->addWidget(new QLabel(txtP11(ceny[r])), r + 1, 0);
        for (int c = 0; c < 2; ++c) ceny31[r][c] = pole(gc, r + 1, c + 1, QStringLiteral("ceny31_%1_%2").arg(r).arg(c));
    }
    // Must come last, because it sets texts and visibility on labels and fields created above.
    NastavPopisyDetailu(1);
}

// Mode 1 the cards and the items, mode 2 the document lines: their lines
// carry no issue or transfer values, so the last two rows show the prices.
void TFormH11::NastavPopisyDetailu(int rezim)
{
    const char* karty[] = {"Zůstatek MJ", "Zůstatek Kč", "Zůstatek PN", "Výdej do (-)", "Převodka z (-)"};
    const char* doklady[] = {"Množství MJ", "Celkem Kč", "Celkem PN", "Cena pořízení", "Prodejní cena"};
    for (int r = 0; r < 5; ++r) {
        popisDetailu31[r]->setText(txtP11(rezim == 2 ? doklady[r] : karty[r]));
        // The totals column is hidden for the last two rows in mode 2, because a sum of price
        // differences over document lines has no use there. Mode 1 shows it again, so switching
        // back and forth between kinds works.
        if (r >= 3) detail31[r][3]->setVisible(rezim != 2);
    }
    for (QLineEdit* e : {EditDokladRadek, EditDatumRadku, EditDruhPohybu}) e->setVisible(rezim == 2);
}

// Turns a grid row into its entry in porovnani.radky, or null for row -1, a row without items or
// an index beyond the list. The filter leaves gaps, so the two numberings differ and the stored
// index has to be used. The pointer is valid only until porovnani is assigned again.
const TRadekPorovnani* TFormH11::radekPorovnani(int radek) const
{
    const QTableWidgetItem* i = radek >= 0 ? GridPorovnani->item(radek, 0) : nullptr;
    const qsizetype n = i ? i->data(Qt::UserRole).toLongLong() : -1;
    return n >= 0 && n < qsizetype(porovnani.radky.size()) ? &porovnani.radky[size_t(n)] : nullptr;
}

// Fills both value pages from the selected row. Without a row, as when the filter leaves the grid
// empty, the same code empties every field, so no values of an earlier row stay on screen.
void TFormH11::P011AfterScroll(int radek)
{
    const TRadekPorovnani* r = radekPorovnani(radek);
    const bool doklady = porovnani.druh == TDruhPorovnani::Doklady;
    // The order follows the row captions set by NastavPopisyDetailu. For documents the last two
    // places take the prices, matching "Cena pořízení" and "Prodejní cena"; a change here needs
    // the same change there.
    const THodnotaPorovnani hodnoty[] = {HZust, HKZust, HPNZust, doklady ? HCena : HNVydej, doklady ? HPCena : HNPrijem};
    for (int i = 0; i < 5; ++i) {
        const size_t h = size_t(hodnoty[i]);
        const Currency m = r ? r->mistni[h] : Currency(), j = r ? r->jinde[h] : Currency();
        detail31[i][0]->setText(r ? castkaP11(m) : QString());
        detail31[i][1]->setText(r ? castkaP11(j) : QString());
        detail31[i][2]->setText(r ? castkaP11(m - j) : QString());
        // The total belongs to the whole comparison, not to the row or to the rows the filter
        // shows. The bound matters because celkem is indexed by the same value number as the row
        // amounts but is not taken to reach as far as the prices.
        detail31[i][3]->setText(r && h < porovnani.celkem.size() ? castkaP11(porovnani.celkem[h]) : QString());
    }
    // A document number of 0 means a card or an item, and then the field stays empty instead of
    // showing "0 / 0".
    EditDokladRadek->setText(r && r->doklad ? QStringLiteral("%1 / %2").arg(r->doklad).arg(r->radek) : QString());
    EditDatumRadku->setText(r && r->datum.isValid() ? r->datum.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    EditDruhPohybu->setText(r ? r->dp : QString());
    // a pair of prices that differ is painted red
    const THodnotaPorovnani ceny[] = {HCena, HPCena, HPCenaD, HPrumCena1};
    for (int i = 0; i < 4; ++i) {
        const size_t h = size_t(ceny[i]);
        // Both fields of the pair get the colour, and black is set back explicitly, since the
        // palette would otherwise keep the red of the row shown before.
        const bool jina = r && r->mistni[h] != r->jinde[h];
        for (int c = 0; c < 2; ++c) {
            ceny31[i][c]->setText(r ? castkaP11(c == 0 ? r->mistni[h] : r->jinde[h]) : QString());
            QPalette pal = ceny31[i][c]->palette();
            pal.setColor(QPalette::Text, jina ? Qt::red : Qt::black);
            ceny31[i][c]->setPalette(pal);
        }
    }
}

// The source book of a row: the item, the warehouse's card or the document.
void TFormH11::CRDBGridA31DblClick(int radek)
{
    const TRadekPorovnani* r = radekPorovnani(radek);
    if (!r || kontrola1 == 0) return;
    // The callback below owns a copy of the row, so it doesn't depend on porovnani.radky staying
    // unchanged while the book opens.
    const TRadekPorovnani radekKopie = *r;
    // Answers the book's questions for a field by name, in any letter case. A name outside these
    // four gives nullopt, which differs from a field that is known but empty.
    const PoleRadku pole = [radekKopie](const QString& p) -> std::optional<QString> {
        const QString n = p.toUpper();
        if (n == QLatin1String("CISLO")) return radekKopie.cislo;
        if (n == QLatin1String("SKLAD")) return QString::number(radekKopie.sklad);
        if (n == QLatin1String("DOKLAD")) return QString::number(radekKopie.doklad);
        if (n == QLatin1String("RADEK")) return QString::number(radekKopie.radek);
        return std::nullopt;
    };
    // Documents are compared line by line, but the book opened for them is S021. Any kind other
    // than items and cards ends up there, so a new kind would need its own branch.
    const char* tabulka = kontrola1 == int(TDruhPorovnani::Polozky) ? "S010" : kontrola1 == int(TDruhPorovnani::Sklad) ? "S011" : "S021";
    OtevriKnihu2(QLatin1String(tabulka), pole);
}

void TFormH11::ZavriVzdalenou()
{
    // The early return also protects the protocol: after a comparison within the local database
    // nothing was attached, and leaving the page then keeps its text.
    if (!vzdalena_) return;
    vzdalena_.reset();
    LabelStav->setText(txtP11("Odpojeno"));
    MemoPorovnani->clear();
}

// Takes over the warehouse from EditSklad: finds its node and name, then loads the server and
// database last used with that node, overwriting what the two fields held. Text that is not a
// number counts as warehouse 0.
void TFormH11::DBEditA31Enter()
{
    const int sklad = EditSklad->text().trimmed().toInt();
    QString nazev;
    const int uzel = TSluzbaH11::UzelSkladu(sklad, &nazev);
    EditNazevSkladu->setText(nazev);
    EditServer->setText(settings::read(kKlicP11, nazevP11("H11K1SR", uzel)).toString());
    EditDatabaze->setText(settings::read(kKlicP11, nazevP11("H11K1DB", uzel)).toString());
    // The attached database belonged to the warehouse chosen before. Dropping it here makes the
    // next Kontrola attach the one now shown in the fields.
    ZavriVzdalenou();
    // The focus goes to the first thing still missing, and to the check button when both fields
    // are filled.
    if (EditServer->text().isEmpty()) EditServer->setFocus();
    else if (EditDatabaze->text().isEmpty()) EditDatabaze->setFocus();
    else btnKontrolaSkladu->setFocus();
}

// Runs one comparison from the question to the filled grid. The period is asked before any state
// changes, so a cancelled or wrong answer leaves the previous result on the page. After that point
// the captions, filters and grid are rebuilt even when the database reports an error, with an
// empty result in that case.
void TFormH11::Kontrola(TDruhPorovnani druh)
{
    const QString server = EditServer->text().trimmed();
    // An empty server or "*" means no second database: Porovnej then gets a null pointer and
    // compares the table with its copy in the local database.
    const bool mistni = server.isEmpty() || server == QLatin1String("*");
    const int sklad = EditSklad->text().trimmed().toInt();
    QDate od, doDne;
    if (druh == TDruhPorovnani::Doklady) {
        QInputDialog d(this);
        d.setObjectName(QStringLiteral("ObdobiKontroly"));
        d.setWindowTitle(txtP11("Kontrola dokladů"));
        d.setLabelText(txtP11("Zadej období"));
        d.setTextValue(QString::number(TS001.Obdobi));
        if (SpustDialog(d) != QDialog::Accepted) return;
        const auto mesic = TPorovnaniUzlu::Mesic(d.textValue());
        if (!mesic) {
            ui::ShowMessage(txtP11("Období %1 není měsíc ve tvaru RRRRMM !").arg(d.textValue().trimmed()));
            return;
        }
        // The range is half open. Period 202402 gives od = 1 February 2024 and doDne = 1 March
        // 2024, and the query leaves out the second day itself.
        od = mesic->first;
        doDne = mesic->second;
    }
    // btnOpravRozClick, mnuRozdilneDokladyClick and the double click decide by this number what
    // the grid holds; 0 means no comparison has run yet.
    kontrola1 = int(druh);
    MemoPorovnani->clear();
    PageControl31->setCurrentWidget(MemoPorovnani);
    NastavPopisyDetailu(druh == TDruhPorovnani::Doklady ? 2 : 1);
    bool selhalo = false;
    try {
        // The connection outlives this call, so further comparisons on the page don't attach
        // again. It ends in ZavriVzdalenou or after a database error.
        if (!mistni && !vzdalena_) {
            MemoPorovnani->appendPlainText(txtP11("Připojení ke vzdálené databázi..."));
            vzdalena_ = TSluzbaH11::PripojUzel(server, EditDatabaze->text());
            LabelStav->setText(txtP11("Připojeno"));
            const int uzel = TSluzbaH11::UzelSkladu(sklad);
            // The three settings are written only after PripojUzel has returned, so a DbError
            // thrown there leaves the last working values remembered.
            settings::write(kKlicP11, nazevP11("H11K1SKLAD", TH002.LanCisloPC), sklad);
            settings::write(kKlicP11, nazevP11("H11K1SR", uzel), server);
            settings::write(kKlicP11, nazevP11("H11K1DB", uzel), EditDatabaze->text().trimmed());
        }
        porovnani = TSluzbaH11::Porovnej(druh, mistni ? nullptr : vzdalena_.get(), sklad, od, doDne);
        for (const QString& r : std::as_const(porovnani.protokol)) MemoPorovnani->appendPlainText(r);
    } catch (const db::DbError& e) {
        selhalo = true;
        vzdalena_.reset();
        // Empties the result, as the grid is refilled from it below and would otherwise show the
        // rows of the previous comparison under the new captions.
        porovnani = TVysledekPorovnani();
        MemoPorovnani->appendPlainText(txtP11("Připojení ke vzdálené databázi se nepodařilo !!!"));
        ui::ErrorBox(e.text());
    }
    const QStringList f = TPorovnaniUzlu::Filtry(druh);
    for (int i = 0; i < 4; ++i) filtr31[i]->setText(f.value(i));
    // Checking the button from code does not emit idClicked, so the grid has to be filled by the
    // direct call to RadioGroup31Click below. That call relies on the button already being
    // checked, because the filter is read from checkedId.
    filtr31[0]->setChecked(true);
    btnOpravRoz->setEnabled(druh == TDruhPorovnani::Polozky);
    mnuRozdilneDoklady->setEnabled(druh == TDruhPorovnani::Doklady);
    RadioGroup31Click(0);
    // a failed connection leaves its protocol line in front
    if (!selhalo) PageControl31->setCurrentWidget(druh == TDruhPorovnani::Polozky ? TabCeny31 : TabDetail31);
}

void TFormH11::RadioGroup31Click(int id)
{
    (void)id;
    ukazPorovnani();
    GridPorovnani->setFocus();
}

// Rebuilds the grid from porovnani under the checked filter without reading the database again, so
// changing the filter is cheap. The count field gets the number of rows shown, not of all the rows
// that differ.
void TFormH11::ukazPorovnani()
{
    // The order must match the list h built for each row, 18 columns in both. Columns 2 and 4 are
    // also read back by position, the item number in btnOpravRozClick and the document in
    // mnuRozdilneDokladyClick. A column with Q_ holds the other side's value of the column before
    // it.
    const QStringList hlavicky{QStringLiteral("XX"),   QStringLiteral("Sklad"),  txtP11("Číslo"),   txtP11("Název"),
                               QStringLiteral("Doklad"), txtP11("Řádek"),     txtP11("Zůstatek"), QStringLiteral("Q_Zust"),
                               txtP11("Zůstatek Kč"), QStringLiteral("Q_KZust"), txtP11("Cena"), QStringLiteral("Q_Cena"),
                               QStringLiteral("PCena"), QStringLiteral("Q_PCena"), QStringLiteral("PCenaD"), QStringLiteral("Q_PCenaD"),
                               txtP11("Průměrná cena"), QStringLiteral("Q_PrumCena1")};
    GridPorovnani->clear();
    GridPorovnani->setRowCount(0);
    GridPorovnani->setColumnCount(int(hlavicky.size()));
    GridPorovnani->setHorizontalHeaderLabels(hlavicky);
    const int filtr = RadioGroup31->checkedId();
    // The loop must go by reference, since the address of r gives its index further down; with a
    // copy the subtraction would be meaningless.
    for (const TRadekPorovnani& r : porovnani.radky) {
        if (!TPorovnaniUzlu::Zobrazit(porovnani.druh, filtr, r)) continue;
        const int i = GridPorovnani->rowCount();
        GridPorovnani->insertRow(i);
        const QStringList h{QString::number(r.xx), QString::number(r.sklad), r.cislo, r.nazev,
                            r.doklad ? QString::number(r.doklad) : QString(), r.radek ? QString::number(r.radek) : QString(),
                            castkaP11(r.mistni[HZust]), castkaP11(r.jinde[HZust]), castkaP11(r.mistni[HKZust]),
                            castkaP11(r.jinde[HKZust]), castkaP11(r.mistni[HCena]), castkaP11(r.jinde[HCena]),
                            castkaP11(r.mistni[HPCena]), castkaP11(r.jinde[HPCena]), castkaP11(r.mistni[HPCenaD]),
                            castkaP11(r.jinde[HPCenaD]), castkaP11(r.mistni[HPrumCena1]), castkaP11(r.jinde[HPrumCena1])};
        for (int c = 0; c < h.size(); ++c) GridPorovnani->setItem(i, c, new QTableWidgetItem(h[c]));
        // Stores the index for radekPorovnani. If the filter lets through entries 0, 3 and 7, grid
        // row 1 carries 3.
        GridPorovnani->item(i, 0)->setData(Qt::UserRole, qlonglong(&r - porovnani.radky.data()));
    }
    EditPocetR->setText(QString::number(GridPorovnani->rowCount()));
    if (GridPorovnani->rowCount() > 0) GridPorovnani->setCurrentCell(0, 0);
    // With no rows no cell becomes current and no signal comes, so this call with row -1 is what
    // empties the detail fields.
    P011AfterScroll(GridPorovnani->currentRow());
}

// Queues the items that are in the grid right now, so the checked filter decides which ones go:
// with the first one only those whose price without VAT differs.
void TFormH11::btnOpravRozClick()
{
    if (kontrola1 != int(TDruhPorovnani::Polozky)) return;
    if (!ui::Question(txtP11("Přenést položky s rozdílem na vzdálené uzly ?"))) return;
    QStringList cisla;
    for (int r = 0; r < GridPorovnani->rowCount(); ++r) cisla << GridPorovnani->item(r, 2)->text();
    if (ProvedUkon(TPorovnaniUzlu::OpravaRozdilu(cisla)))
        ui::ShowMessage(txtP11("Byly přeneseny položky s rozdílem (%1)").arg(cisla.size()));
}

// Collects the numbers from the rows the current filter shows. A document with several differing
// lines has several rows, so repeated numbers are skipped.
void TFormH11::mnuRozdilneDokladyClick()
{
    if (kontrola1 != int(TDruhPorovnani::Doklady)) return;
    QStringList doklady;
    for (int r = 0; r < GridPorovnani->rowCount(); ++r)
        if (const QTableWidgetItem* i = GridPorovnani->item(r, 4); i && !i->text().isEmpty() && !doklady.contains(i->text()))
            doklady << i->text();
    // The book has to be opened first, because KnihaDokladuSkladu returns only a book that is
    // already open and null otherwise.
    OtevriKnihuTridy(QStringLiteral("TFormS13"), txtP11("Příjemky, výdejky"));
    if (TFormH90* k = KnihaDokladuSkladu()) {
        // The numbers are sorted as text, so "10" comes before "9".
        std::sort(doklady.begin(), doklady.end());
        k->f5key = doklady;
        k->update();
        if (k->DBGrid1) k->DBGrid1->viewport()->update();
    }
}

// Does nothing unless TH002.Kod is 0. The work itself comes from UkonGeneratoruUzlu, and only the
// routine name and the message are replaced before ProvedUkon runs it.
void TFormH11::btnNastavGenXClick()
{
    if (TH002.Kod != 0) return;
    if (!ui::Question(txtP11("Budou nastaveny generátory ID podle uzlu (%1)").arg(TH002.Uzel) + QLatin1Char('\r')
                      + txtP11("Opravdu chete provést nastavení generátorů ?")))
        return;
    TUkonKnihy u = UkonGeneratoruUzlu();
    u.rutina = QStringLiteral("TFormH11.btnNastavGenXClick");
    u.zprava = txtP11("Nepodařilo se provést nastavení generátorů !");
    if (ProvedUkon(u)) ui::ShowMessage(txtP11("Bylo provedeno nastavení generátorů ID podle uzlu !"));
}

void TFormH11::btnAddPrenosClick()
{
    if (!ui::Question(txtP11("Opravdu přidat uživatele PRENOS ?"))) return;
    const db::ServiceLogin login{TH002.ServerName.str().trimmed(), QStringLiteral("SYSDBA"), TH002.SysPasword.str().trimmed()};
    // Without FormH02 the path stays relative and then depends on the working directory.
    const QString skript = (FormH02 ? FormH02->programDir : QString()) + QStringLiteral("updatedb/prenos_grant.sql");
    for (const QString& z : TSluzbaH11::PridejUcetPrenosu(login, TH002.Kod == 0, skript)) ui::ShowMessage(z);
}
