// The production order book's page "Přehled mezd": the wages of the marked or
// current orders by the items of a wage-item set, shown, recorded and put into
// a workbook; an output made before for an order asks first.
#include "production/formv13.h"
#include "production/formv13_p.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "books/vyber.h"
#include "platform/memtable/memtable.h"
#include "shared/printing/tisk.h"

using namespace prikazyokno;

namespace {
// Two calculations fill the same grid: btnVypocetMezdClick shows orders with a pair of columns per
// wage item, btnVypocetMezd21Click shows sums by wage item. Both keep their result in members
// together with the orders, the set and the kind in druhMezd_, and btnExcelMezdClick writes the
// workbook from those members without reading the wages again. So a calculation has to come before
// the workbook, while tiskPrehleduMezd reads its own data and leaves that state alone. ZapisV048
// records each kind of output under its own letter, and vystupMezdPovolen asks by that letter
// before a workbook or a print.
const char* const kSlozkaMezd = "MZDYVPXLS1";
} // namespace

// Builds the page without reading the database; the list of sets stays empty until the page is
// first shown. The widgets belong to TabMzdy as their parent, so Qt deletes them with the page.
void TFormV13::postavMzdy()
{
    TabMzdy = new QWidget(PageControl1);
    TabMzdy->setObjectName(QStringLiteral("TabMzdy"));
    PageControl1->addTab(TabMzdy, txtP13("Přehled mezd"));
    auto* obal = new QVBoxLayout(TabMzdy);
    auto* radek = new QHBoxLayout;
    obal->addLayout(radek);
    radek->addWidget(new QLabel(txtP13("Sestava mezd"), TabMzdy));
    ComboSestava = new QComboBox(TabMzdy);
    ComboSestava->setObjectName(QStringLiteral("ComboSestava"));
    ComboSestava->setMinimumWidth(220);
    radek->addWidget(ComboSestava);
    btnVypocetMezd = new QPushButton(txtP13("Výpočet"), TabMzdy);
    btnVypocetMezd->setObjectName(QStringLiteral("btnVypocetMezd"));
    radek->addWidget(btnVypocetMezd);
    // Makes one of the three summary buttons. The inner lambda copies souhrn, because the
    // parameter is gone by the time the button is clicked, and the number picks the grouping in
    // btnVypocetMezd21Click.
    auto souhrnne = [&](const char* jmeno, const char* text, int souhrn) {
        auto* b = new QPushButton(txtP13(text), TabMzdy);
        b->setObjectName(QLatin1String(jmeno));
        b->setToolTip(txtP13("Mzdy vybraných příkazů sečtené po mzdových položkách"));
        radek->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, souhrn] { btnVypocetMezd21Click(souhrn); });
        return b;
    };
    btnMzdyVyrobky = souhrnne("btnMzdyVyrobky", "Výrobky", 1);
    btnMzdyZakazky = souhrnne("btnMzdyZakazky", "Zakázky", 2);
    btnMzdyCelkem = souhrnne("btnMzdyCelkem", "Celkem", 3);
    btnExcelMezd = new QPushButton(txtP13("Excel"), TabMzdy);
    btnExcelMezd->setObjectName(QStringLiteral("btnExcelMezd"));
    // The workbook button stays disabled until one of the calculations has left a result to write.
    btnExcelMezd->setEnabled(false);
    radek->addWidget(btnExcelMezd);
    CheckUlozitXls = new QCheckBox(txtP13("Uložit do XLS"), TabMzdy);
    CheckUlozitXls->setObjectName(QStringLiteral("CheckUlozitXls"));
    radek->addWidget(CheckUlozitXls);
    radek->addWidget(new QLabel(txtP13("Složka"), TabMzdy));
    EditSlozkaMezd = new QLineEdit(TabMzdy);
    EditSlozkaMezd->setObjectName(QStringLiteral("EditSlozkaMezd"));
    radek->addWidget(EditSlozkaMezd);
    radek->addWidget(new QLabel(txtP13("Soubor"), TabMzdy));
    EditSouborMezd = new QLineEdit(TabMzdy);
    EditSouborMezd->setObjectName(QStringLiteral("EditSouborMezd"));
    radek->addWidget(EditSouborMezd);
    GridMezdy = new QTableWidget(0, 3, TabMzdy);
    GridMezdy->setObjectName(QStringLiteral("GridMezdy"));
    GridMezdy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridMezdy->setSelectionBehavior(QAbstractItemView::SelectRows);
    obal->addWidget(GridMezdy, 1);
    connect(btnVypocetMezd, &QPushButton::clicked, this, [this] { btnVypocetMezdClick(); });
    connect(btnExcelMezd, &QPushButton::clicked, this, [this] { btnExcelMezdClick(); });
    // The index in the combo box is also the index in sestavyMezd_, so both must be filled in the
    // same order. The range check covers -1, which Qt reports when nothing is selected.
    connect(ComboSestava, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && i < int(sestavyMezd_.size())) EditSouborMezd->setText(prehledmezd::JmenoSouboru(sestavyMezd_[size_t(i)].popis));
    });
    // The sets are read when the page first becomes current; after that sestavyNacteny_ keeps the
    // user's folder, file name and choice from being overwritten on each return.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int s) {
        if (PageControl1->widget(s) == TabMzdy && !sestavyNacteny_) naplnSestavy();
    });
}

void TFormV13::naplnSestavy()
{
    sestavyNacteny_ = true;
    {
        // The block limits the read transaction to the query, so it does not live on while the
        // widgets are filled.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        sestavyMezd_ = prehledmezd::Sestavy(tr);
    }
    // Filling a combo box changes its current index and would fire the handler that sets the file
    // name. With the signals held back until the method ends, the name of the first set has to be
    // put in by hand below.
    const QSignalBlocker b(ComboSestava);
    ComboSestava->clear();
    for (const prehledmezd::Sestava& s : sestavyMezd_)
        ComboSestava->addItem(QStringLiteral("%1 %2").arg(s.cislo, 3).arg(s.popis));
    // With no sets the index is -1, and both calculations then refuse to run.
    ComboSestava->setCurrentIndex(sestavyMezd_.empty() ? -1 : 0);
    if (!sestavyMezd_.empty()) EditSouborMezd->setText(prehledmezd::JmenoSouboru(sestavyMezd_.front().popis));
    // The folder is remembered per TH002.CU by the last saved workbook; until there is one, MZDY
    // under the home directory is offered.
    QString slozka = VratParam(TH002.CU, QLatin1String(kSlozkaMezd));
    EditSlozkaMezd->setText(slozka.isEmpty() ? QDir::home().filePath(QStringLiteral("MZDY")) : slozka);
    CheckUlozitXls->setChecked(false);
}

// Reads the overview for the chosen set, shows it, then records it with the letter V. The result
// replaces the previous one only after the query has found wage items, so an early return leaves
// the older grid and its workbook data in step.
void TFormV13::btnVypocetMezdClick()
{
    const int i = ComboSestava->currentIndex();
    // an overview without a set would take every wage line unrestricted
    if (i < 0 || i >= int(sestavyMezd_.size())) return ui::ShowMessage(txtP13("Není vybrána sestava mezd !"));
    const QStringList prikazy = prikazyTisku();
    if (prikazy.isEmpty()) return;
    std::optional<prehledmezd::Prehled> p;
    {
        // The transaction is confined to this block so that it is over before a message box can
        // wait for the user and before the record is written.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        p = prehledmezd::PrehledPoPrikazech(tr, prikazy, sestavyMezd_[size_t(i)].cislo);
    }
    // An empty optional means that the set has no wage items; an overview with items but no rows
    // is still accepted and shown as an empty grid.
    if (!p) return ui::ShowMessage(txtP13("Sestava mezd %1 nemá žádné mzdové položky !").arg(sestavyMezd_[size_t(i)].cislo));
    prehledMezd_ = std::move(p);
    // The orders are kept as they were at the calculation. If the user marks others afterwards,
    // the workbook and its record still speak of the orders the numbers came from.
    prikazyMezd_ = prikazy;
    // The kind tells the results apart: 11 is the overview by orders, 21 to 23 are the sums, and
    // btnExcelMezdClick tests for a value above 20.
    druhMezd_ = 11;
    sestavaMezd_ = prehledMezd_->sestava.cislo;
    zobrazMezdy();
    btnExcelMezd->setEnabled(true);
    // a computation is recorded every time, without asking
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = prehledmezd::ZapisV048(provadec, prikazy, sestavaMezd_, QStringLiteral("V"), TH002.CU);
    if (!v.hotovo()) ui::ShowMessage(v.zprava);
}

// Does the same for the sums; souhrn is 1, 2 or 3 according to the button. The chosen set does not
// restrict the sums, it is only the number they are recorded under.
void TFormV13::btnVypocetMezd21Click(int souhrn)
{
    const int i = ComboSestava->currentIndex();
    // the sums take every wage item, but their record names a set: without one there is nothing to record them under
    if (i < 0 || i >= int(sestavyMezd_.size())) return ui::ShowMessage(txtP13("Není vybrána sestava mezd !"));
    const QStringList prikazy = prikazyTisku();
    if (prikazy.isEmpty()) return;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        mzdyPolozek_ = prehledmezd::MzdyPolozek(tr, prikazy, souhrn);
    }
    // Dropping the overview is what makes the workbook use the sums, because btnExcelMezdClick
    // prefers prehledMezd_ whenever it holds a value.
    prehledMezd_.reset();
    prikazyMezd_ = prikazy;
    // The grouping is packed into the kind and taken out again by subtracting 20: button 2 gives
    // 22 here, and 22 - 20 gives 2 for the heading and the workbook.
    druhMezd_ = 20 + souhrn;
    sestavaMezd_ = sestavyMezd_[size_t(i)].cislo;
    zobrazMzdyPolozek();
    btnExcelMezd->setEnabled(true);
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = prehledmezd::ZapisV048(provadec, prikazy, sestavaMezd_, QStringLiteral("V"), TH002.CU);
    if (!v.hotovo()) ui::ShowMessage(v.zprava);
}

// Relies on druhMezd_ being 20 plus the grouping, so it may be called only after
// btnVypocetMezd21Click has set it. The first heading depends on that grouping.
void TFormV13::zobrazMzdyPolozek()
{
    const QStringList titulky{prehledmezd::TitulekSouhrnu(druhMezd_ - 20), txtP13("Položka"), txtP13("Název"),
                              txtP13("Popis položky"), txtP13("Množství celkem"), txtP13("Celkem Kč")};
    // Both results share the grid with different columns, so the old headings and cells are
    // cleared before the new shape is set.
    GridMezdy->clear();
    GridMezdy->setColumnCount(int(titulky.size()));
    GridMezdy->setHorizontalHeaderLabels(titulky);
    GridMezdy->setRowCount(int(mzdyPolozek_.size()));
    // One width per heading: the loop runs to the number of headings, so a new column needs a new
    // width here and a new text in the row below.
    const int sirky[] = {70, 60, 90, 200, 80, 90};
    for (int c = 0; c < int(titulky.size()); ++c) GridMezdy->setColumnWidth(c, sirky[c]);
    for (int r = 0; r < int(mzdyPolozek_.size()); ++r) {
        const prehledmezd::RadekPolozky& x = mzdyPolozek_[size_t(r)];
        const QStringList t{x.polozka, x.cislo, x.nazev, x.popis, textCesky(x.mnoz, 2), textCesky(x.kc, 2)};
        for (int c = 0; c < t.size(); ++c) bunkaNastav(GridMezdy, r, c, t[c], false);
    }
}

// Needs a value in prehledMezd_, which it dereferences unchecked. The width follows the set: three
// fixed columns and two per item, so a set of four items gives 3 + 2 * 4 = 11 columns.
void TFormV13::zobrazMezdy()
{
    const prehledmezd::Prehled& p = *prehledMezd_;
    QStringList titulky{txtP13("Výr.číslo"), txtP13("Zakázka"), txtP13("Celkem Kč")};
    for (const QString& d : p.popisy) titulky << d + txtP13("\nMnožství") << d + txtP13("\nKč");
    GridMezdy->clear();
    GridMezdy->setColumnCount(int(titulky.size()));
    GridMezdy->setHorizontalHeaderLabels(titulky);
    GridMezdy->setRowCount(int(p.radky.size()));
    for (int r = 0; r < int(p.radky.size()); ++r) {
        const prehledmezd::RadekPrehledu& x = p.radky[size_t(r)];
        QStringList t{x.cisloVP, QString::number(x.zakazka), textCesky(x.kcelk, 2)};
        // Quantity and amount alternate in the order of the headings above. Only the length of
        // mnoz is tested, so kc must be at least as long.
        for (size_t i = 0; i < x.mnoz.size(); ++i) t << textCesky(x.mnoz[i], 2) << textCesky(x.kc[i], 2);
        for (int c = 0; c < t.size(); ++c) bunkaNastav(GridMezdy, r, c, t[c], false);
    }
}

// Returns true at once when no earlier output of this kind is found for the orders and the set;
// otherwise the found ones are listed and the user's answer decides. The kind is part of the
// query, so a workbook is asked about under E and a print under T.
bool TFormV13::vystupMezdPovolen(const QStringList& prikazy, int sestava, const QString& druh)
{
    QStringList drivejsi;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        drivejsi = prehledmezd::DrivejsiVystupy(tr, prikazy, sestava, druh);
    }
    if (drivejsi.isEmpty()) return true;
    return ui::Question(txtP13("Kontrola výpočtu mezd:\r") + drivejsi.join(QLatin1Char('\r')) +
                        txtP13("\rVýpočet pro některé z vybraných kontejnerů\ra zadaný druh mezd již byl proveden !!!\r"
                               "Chcete pokračovat ve výpočtu ?"));
}

// Writes the last calculated result, not what is marked now. The order matters: the question
// first, then the folder, the file, the record, and only then the remembered folder or the opening
// of the file.
void TFormV13::btnExcelMezdClick()
{
    // Sums leave prehledMezd_ empty too, so the kind is tested as well: above 20 there are sums to
    // write, even if the list has no rows.
    if (!prehledMezd_ && druhMezd_ <= 20) return ui::ShowMessage(txtP13("Není proveden výpočet !"));
    if (!vystupMezdPovolen(prikazyMezd_, sestavaMezd_, QStringLiteral("E"))) return;
    const bool ulozit = CheckUlozitXls->isChecked();
    // Trailing separators of both styles are cut off, so a folder typed as D:/MZDY// is used and
    // remembered as D:/MZDY.
    QString slozka = EditSlozkaMezd->text().trimmed();
    while (slozka.endsWith(QLatin1Char('/')) || slozka.endsWith(QLatin1Char('\\'))) slozka.chop(1);
    const QString soubor = ulozit ? QDir(slozka).filePath(prehledmezd::JmenoSouboru(EditSouborMezd->text()) + QStringLiteral(".xlsx"))
                                  : QDir::temp().filePath(prehledmezd::JmenoSouboru(EditSouborMezd->text()) + QStringLiteral(".xlsx"));
    // The folder is created only when the workbook is to be kept; the other path goes to the
    // existing temporary directory.
    if (ulozit && !QDir().mkpath(slozka)) return ui::ShowMessage(txtP13("Složku %1 nelze založit !").arg(slozka));
    QString chyba;
    // The file is written before the record, so an output that failed is not recorded and does not
    // cause a question next time.
    const bool zapsano = prehledMezd_ ? prehledmezd::UlozSesit(*prehledMezd_, soubor, &chyba)
                                      : prehledmezd::UlozSesitPolozek(mzdyPolozek_, druhMezd_ - 20, soubor, &chyba);
    if (!zapsano) return ui::ShowMessage(chyba);
    {
        db::Transaction rok(DataModule1->pFIBDBData);
        TProvadecUkonu provadec(rok);
        const TVysledekUkonu v = prehledmezd::ZapisV048(provadec, prikazyMezd_, sestavaMezd_, QStringLiteral("E"), TH002.CU);
        if (!v.hotovo()) ui::ShowMessage(v.zprava);
    }
    // Only a saved workbook changes the remembered folder. An unsaved one is opened from the
    // temporary directory in the program the system assigns to it.
    if (ulozit) ZapisParam(TH002.CU, QLatin1String(kSlozkaMezd), slozka);
    else QDesktopServices::openUrl(QUrl::fromLocalFile(soubor));
}

// Prints an overview of a set picked here, independent of the set and the result on the page. The
// steps run from the choice through the question about earlier prints, the query and the table to
// the report, and end with the record.
void TFormV13::tiskPrehleduMezd(int zpus, const QString& rname)
{
    const QStringList prikazy = prikazyTisku();
    if (prikazy.isEmpty()) return;
    // the picker always opens; closed without a set, nothing is printed (an overview without a set takes no item)
    const TVybranaHodnota vyber = VyberHodnotu(QString(), QStringLiteral("SESTAVA"), QStringLiteral("VC09"),
                                               prehledmezd::DotazSestav(), true);
    if (!vyber.prijato || vyber.hodnota.isEmpty()) return;
    const int sestava = vyber.hodnota.toInt();
    if (!vystupMezdPovolen(prikazy, sestava, QStringLiteral("T"))) return;
    std::optional<prehledmezd::Prehled> p;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        p = prehledmezd::PrehledPoPrikazech(tr, prikazy, sestava);
    }
    if (!p) return ui::ShowMessage(txtP13("Sestava mezd %1 nemá žádné mzdové položky !").arg(sestava));
    if (p->radky.empty()) return ui::ShowMessage(txtP13("Tabulka pro tisk je prázdná !"));
    std::vector<MemFieldSpec> pole{{"CISLOVP", MemFieldType::String, 15}, {"ZAKAZKA", MemFieldType::String, 20},
                                   {"KCELK", MemFieldType::String, 20}};
    std::vector<QByteArray> jmena;
    // Builds the names in pairs: for i = 1, 100 + 1 gives 101 and its last two digits 01, so the
    // pair is M01 and K01. The adding of 100 supplies the leading zero, and the pairs lie at 2 * i
    // and 2 * i + 1 when counted from zero.
    for (int i = 1; i <= prehledmezd::SloupcuPolozek; ++i)
        for (const char* m : {"M", "K"}) jmena.push_back(QByteArray(m) + QByteArray::number(100 + i).right(2));
    for (const QByteArray& j : jmena) pole.push_back({j.constData(), MemFieldType::String, 20});
    if (!DatRozboru_) DatRozboru_ = std::make_unique<MemTable>(QStringLiteral("DatRozboru"));
    MemTable& t = *DatRozboru_;
    // The table is kept between prints, so its fields are dropped and defined again before it is
    // opened and filled.
    t.clearFields();
    t.addFields(pole);
    t.Open();
    for (const prehledmezd::RadekPrehledu& x : p->radky) {
        t.Append();
        t.NastavPole(QStringLiteral("CISLOVP"), x.cisloVP);
        t.NastavPole(QStringLiteral("ZAKAZKA"), QString::number(x.zakazka));
        t.NastavPole(QStringLiteral("KCELK"), textCesky(x.kcelk, 2));
        // The report has a fixed number of item columns whatever the set holds; those beyond the
        // row's own items are filled with zero, printed as 0,00.
        for (size_t i = 0; i < size_t(prehledmezd::SloupcuPolozek); ++i) {
            t.NastavPole(QLatin1String(jmena[2 * i]), textCesky(i < x.mnoz.size() ? x.mnoz[i] : Currency(), 2));
            t.NastavPole(QLatin1String(jmena[2 * i + 1]), textCesky(i < x.kc.size() ? x.kc[i] : Currency(), 2));
        }
        t.Post();
    }
    t.First();
    TiskovaUloha uloha;
    uloha.nazev = rname.trimmed();
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), p->sestava.popis};
    // The item names follow the three fixed parameters, always SloupcuPolozek of them; value gives
    // an empty text past the end of the list, so the positions do not shift.
    for (int i = 0; i < prehledmezd::SloupcuPolozek; ++i) uloha.parametry << p->popisy.value(i);
    uloha.radky = &t;
    uloha.tiskarna = AktualniTiskarna();
    // The flag is cleared before the report so that an earlier print cannot count for this one,
    // and cleared again once it has been read.
    Vytisteno = false;
    SpustSestavu(uloha, zpus);
    // recorded only when it went to paper: printed at once or from the preview
    const bool naPapire = Vytisteno || zpus == TiskTiskarna;
    Vytisteno = false;
    if (!naPapire) return;
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = prehledmezd::ZapisV048(provadec, prikazy, sestava, QStringLiteral("T"), TH002.CU);
    if (!v.hotovo()) ui::ShowMessage(v.zprava);
}
