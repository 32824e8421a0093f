// The results of "Statistika skladu": the computation, the two grids, the
// save, the print and the chart.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/parametry.h"
#include "stock/statistika/forms51.h"
#include "stock/statistika/grafstatistiky.h"
#include "stock/statistika/vystupystatistiky.h"

using namespace stock::statistika;

namespace {

QString tv(const char* s) { return QString::fromUtf8(s); }

// Looks up the name that belongs to a code, in column UZIVATEL for codelist H011 and in NAZEV for
// the others. A non-zero state from VratHodnotuCis gives an empty string, so callers get no error
// to handle. ukazDetail uses it for one column, and PripravDataTisk hands it to NaplnTiskData as
// the lookup.
QString nazevZCiselniku(const QString& kod, const QString& hodnota)
{
    uint8_t stav = 0;
    QString t;
    const QString pole = kod == QLatin1String("H011") ? QStringLiteral("UZIVATEL") : QStringLiteral("NAZEV");
    VratHodnotuCis(kod, hodnota, QString(), pole, stav, t);
    return stav == 0 ? t.trimmed() : QString();
}

QString textBunky(const MemTable& t, int r, int i)
{
    const QVariant v = t.valueAt(r, i);
    if (v.isNull()) return {};
    const MemFieldType ty = t.fieldDef(i).type;
    if (ty == MemFieldType::Currency) return format::formatCurrency(QStringLiteral("#,##0.00"), v.value<Currency>());
    return memtable::toText(v, ty);
}

// Rebuilds the grid from the memory table and sets the data roles the rest of the form relies on.
// A header keeps its field name under UserRole; a cell keeps its row number in the table under
// UserRole and its raw value under UserRole + 1. The columns of `navic` come after the table's
// fields and get a heading but no items, so the caller fills them in, as ukazDetail does.
void naplnMrizku(QTableWidget* g, const MemTable& t, const QStringList& skryte, const QStringList& navic = {})
{
    // Without the blocker, clearing and refilling DBGrid1 could emit currentCellChanged, and
    // radekSouhrnu would run a detail query against a half-filled grid.
    const QSignalBlocker b(g);
    g->clear();
    g->setColumnCount(t.fieldCount() + int(navic.size()));
    g->setRowCount(t.RecordCount());
    QStringList hlavy;
    for (int i = 0; i < t.fieldCount(); ++i) hlavy << PopisSloupce(t.fieldDef(i).name);
    g->setHorizontalHeaderLabels(hlavy + navic);
    for (int i = 0; i < t.fieldCount(); ++i) {
        g->horizontalHeaderItem(i)->setData(Qt::UserRole, t.fieldDef(i).name);
        g->setColumnHidden(i, skryte.contains(t.fieldDef(i).name));
    }
    for (int r = 0; r < t.RecordCount(); ++r)
        for (int i = 0; i < t.fieldCount(); ++i) {
            auto* it = new QTableWidgetItem(textBunky(t, r, i));
            it->setData(Qt::UserRole, r);
            const QVariant v = t.valueAt(r, i);
            // An amount is kept as a double because tridSouhrn compares these values with
            // QVariant::compare, which orders numbers by size; as text, 1000 would come before
            // 200.
            it->setData(Qt::UserRole + 1, v.canConvert<Currency>() && t.fieldDef(i).type == MemFieldType::Currency
                                              ? QVariant(v.value<Currency>().toDouble()) : v);
            if (t.fieldDef(i).type == MemFieldType::Currency) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(r, i, it);
        }
}

}   // namespace

QWidget* TFormS51::vytvorVysledky()
{
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    auto* panel = new QHBoxLayout;
    panel->addWidget(new QLabel(tv("Zadání:")));
    EditVysPoradi = new QLineEdit(w);
    EditVysZadani = new QLineEdit(w);
    EditVysPoradi->setMaximumWidth(70);
    for (QLineEdit* e : {EditVysPoradi, EditVysZadani}) e->setReadOnly(true);
    panel->addWidget(EditVysPoradi);
    panel->addWidget(EditVysZadani, 1);
    panel->addWidget(new QLabel(tv("Vypočteno:")));
    LabelVypocteno = new QLabel(w);
    LabelVypocteno->setObjectName(QStringLiteral("LabelVypocteno"));
    panel->addWidget(LabelVypocteno);
    btnTisk = ui::Tlacitko(w, panel, QStringLiteral("btnTisk"), tv("Tisk  (F6)"));
    connect(btnTisk, &QPushButton::clicked, this, &TFormS51::btnTiskClick);
    v->addLayout(panel);
    auto* sp = new QSplitter(Qt::Vertical, w);
    DBGrid1 = new QTableWidget(sp);
    DBGrid2 = new QTableWidget(sp);
    for (auto [g, n] : {std::pair{DBGrid1, "DBGrid1"}, std::pair{DBGrid2, "DBGrid2"}}) {
        g->setObjectName(QLatin1String(n));
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->verticalHeader()->setVisible(false);
    }
    // Moving sideways within one row also emits this signal; comparing the rows avoids running the
    // same detail query again.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int r, int, int pr) { if (r != pr) radekSouhrnu(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { tridSouhrn(DBGrid1, c, false); });
    connect(DBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { tridSouhrn(DBGrid2, c, true); });
    v->addWidget(sp, 1);
    return w;
}

QWidget* TFormS51::vytvorGrafy()
{
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    auto* panel = new QHBoxLayout;
    CheckBox3D = new QCheckBox(tv("3D zobrazení"), w);
    CheckBoxLegenda = new QCheckBox(tv("Zobrazit legendu"), w);
    CheckBox3D->setChecked(true);
    CheckBoxLegenda->setChecked(true);
    panel->addWidget(CheckBox3D);
    panel->addWidget(CheckBoxLegenda);
    panel->addWidget(new QLabel(tv("Popis osy X:")));
    EditOsaX = new QLineEdit(w);
    panel->addWidget(EditOsaX);
    panel->addWidget(new QLabel(tv("Popis osy Y:")));
    EditOsaY = new QLineEdit(w);
    panel->addWidget(EditOsaY);
    panel->addWidget(new QLabel(tv("Hodnota pro osu Y")));
    ComboBoxY = new QComboBox(w);
    ComboBoxY->setObjectName(QStringLiteral("ComboBoxY"));
    ComboBoxY->addItems({tv("Množství"), tv("Pořizovací cena"), tv("Prod.cena bez DPH"), tv("Prod.cena vč. DPH"),
                         tv("Přirážka Kč"), tv("Přirážka %")});
    ComboBoxY->setCurrentIndex(2);
    // The text is copied by hand once, since the index was set before the signal was connected.
    // After that, each change of ComboBoxY replaces whatever is written in EditOsaY.
    EditOsaY->setText(ComboBoxY->currentText());
    connect(ComboBoxY, &QComboBox::currentTextChanged, EditOsaY, &QLineEdit::setText);
    panel->addWidget(ComboBoxY);
    panel->addWidget(new QLabel(tv("Vynechat hodnoty < X%")));
    EditVynechat = new QLineEdit(w);
    EditVynechat->setMaximumWidth(50);
    panel->addWidget(EditVynechat);
    btnVytvorGraf = ui::Tlacitko(w, panel, QStringLiteral("btnVytvorGraf"), tv("Vytvořit graf"));
    btnTiskGrafu = ui::Tlacitko(w, panel, QStringLiteral("BitBtn1"), tv("Vytisknout graf"));
    btnVytvorGraf->setEnabled(false);
    connect(btnVytvorGraf, &QPushButton::clicked, this, &TFormS51::btnVytvorGrafClick);
    connect(btnTiskGrafu, &QPushButton::clicked, this, &TFormS51::BitBtn1Click);
    v->addLayout(panel);
    Graf1 = new TGrafStatistiky(w);
    v->addWidget(Graf1, 1);
    return w;
}

// Runs the current definition and makes it the computed one. The summary query fills dat1_, and
// the results page, its grids, the time of the computation and the state of the chart button
// follow from it. With no definition selected, or while bF2 or bF9 is set, the call does nothing.
void TFormS51::btnVypocetClick()
{
    if (aktualni_ < 0 || bF2 || bF9) return;
    const Definice d = definice_[size_t(aktualni_)];
    const QString chyba = ChybaDefinice(d);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    // The new summary comes in query order, so the remembered sort columns are dropped and the
    // first click on a heading sorts upwards.
    tridenyStl_[0] = tridenyStl_[1] = -1;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        Spust(t, DotazSouhrnu(d, zaklad_, PodminkaUzivatele(t, TH002.CU)), *dat1_);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromStdString(e.what()));
        return;
    }
    // Set after the query has succeeded and before ukazSouhrn, which reads it for the weight
    // column and, through radekSouhrnu, for the detail query. Saving, printing and the chart use
    // this copy as well, so choosing another definition in the list does not change what they work
    // with.
    vypoctena_ = d;
    PageControl1->setCurrentIndex(2);
    EditVysPoradi->setText(d.text(QStringLiteral("PORADI")));
    EditVysZadani->setText(d.text(QStringLiteral("ZADANI")));
    LabelVypocteno->setText(programtime::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    ukazSouhrn();
    Graf1->vymaz();
    const PlanGrafu plan = SestavGraf(d, *dat1_, ComboBoxY->currentText());
    btnVytvorGraf->setEnabled(plan.lzeKreslit);
    // value(0) gives an empty caption when the definition groups by no column, where a plain index
    // would run past the end.
    EditOsaX->setText(SestavSumarizaci(d).sloupceSkupin.value(0));
    DBGrid1->setFocus();
}

void TFormS51::ukazSouhrn()
{
    const QStringList skryte = vypoctena_.ukazVahu ? QStringList{} : QStringList{QStringLiteral("VAHACELK")};
    naplnMrizku(DBGrid1, *dat1_, skryte);
    if (dat1_->RecordCount() > 0) DBGrid1->setCurrentCell(0, 0);
    // An empty summary makes no cell current and so sends no signal; this call is then what clears
    // the detail of the previous computation.
    radekSouhrnu();
}

// Collects one row of dat1_ as raw values under upper-cased field names, the form in which
// DotazDetailu looks up the group columns. `radek` counts rows of the table, not of the possibly
// sorted grid.
QHash<QString, QVariant> TFormS51::hodnotyRadku(int radek) const
{
    QHash<QString, QVariant> h;
    for (int i = 0; i < dat1_->fieldCount(); ++i) h.insert(dat1_->fieldDef(i).name.toUpper(), dat1_->valueAt(radek, i));
    return h;
}

void TFormS51::radekSouhrnu()
{
    const int r = DBGrid1->currentRow();
    // The old detail goes first, so that with no current row, or when the query fails to execute,
    // ukazDetail shows an empty grid instead of the lines of another row.
    dat2_->Close();
    dat2_->clearFields();
    if (r >= 0 && DBGrid1->item(r, 0)) {
        try {
            db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            // After a sort the grid's first row may hold, say, row 7 of dat1_. The number stored
            // in the item moved along with it and leads to the right values.
            Spust(t, DotazDetailu(vypoctena_, zaklad_, hodnotyRadku(DBGrid1->item(r, 0)->data(Qt::UserRole).toInt())), *dat2_);
        } catch (const std::exception& e) {
            ui::ShowMessage(QString::fromStdString(e.what()));
        }
    }
    ukazDetail();
}

void TFormS51::ukazDetail()
{
    naplnMrizku(DBGrid2, *dat2_, {}, {tv("Přirážka %"), tv("Zapsal - jméno")});
    const int n = dat2_->fieldCount();
    const int kc = dat2_->fieldIndex(QStringLiteral("KC")), nak = dat2_->fieldIndex(QStringLiteral("PORIZNAK")),
              mn = dat2_->fieldIndex(QStringLiteral("MNOZ")), pc = dat2_->fieldIndex(QStringLiteral("PCENA")),
              ku = dat2_->fieldIndex(QStringLiteral("KURZC")), cu = dat2_->fieldIndex(QStringLiteral("CU"));
    // Without these columns the mark-up and the name cannot be worked out; this is also the way
    // out when dat2_ has no fields because no row is current.
    if (kc < 0 || nak < 0 || mn < 0 || pc < 0 || ku < 0 || cu < 0) return;
    auto c = [this](int r, int i) { return dat2_->valueAt(r, i).value<Currency>(); };
    for (int r = 0; r < dat2_->RecordCount(); ++r) {
        // the line's mark-up over its purchase value, empty where it has none
        const Currency p = c(r, kc) + c(r, nak);
        // The sale value is quantity × price × rate, with a rate of 0 taken as 1. For 4 pieces at
        // 250 and rate 1 it is 1000; over a purchase value of 800 the ratio is 1.25, a mark-up of
        // 25 %.
        const double s = c(r, mn).toDouble() * c(r, pc).toDouble() * (c(r, ku).raw() == 0 ? 1.0 : c(r, ku).toDouble());
        QString prir;
        if (p.raw() != 0) prir = format::formatFloat(QStringLiteral("#,##0.00"), (Currency::fromDouble(s / p.toDouble()).toDouble() - 1) * 100);
        DBGrid2->setItem(r, n, new QTableWidgetItem(prir));
        DBGrid2->setItem(r, n + 1, new QTableWidgetItem(nazevZCiselniku(QStringLiteral("H011"), dat2_->valueAt(r, cu).toString())));
    }
}

void TFormS51::tridSouhrn(QTableWidget* g, int sloupec, bool detail)
{
    const int k = detail ? 1 : 0;
    // The columns added by ukazDetail lie behind the table's fields and carry no raw value under
    // UserRole + 1, so there is nothing to sort them by.
    if (detail && sloupec >= dat2_->fieldCount()) {
        ui::ShowMessage(tv("Nelze setřídit"));
        return;
    }
    // A second click on the same heading turns the order round; another heading starts upwards.
    // Index 0 belongs to the summary and 1 to the detail, so the two grids keep separate states.
    sestupne_[k] = tridenyStl_[k] == sloupec ? !sestupne_[k] : false;
    tridenyStl_[k] = sloupec;
    for (int i = 0; i < g->columnCount(); ++i)
        if (QTableWidgetItem* h = g->horizontalHeaderItem(i)) h->setBackground(i == sloupec ? QColor(Qt::cyan) : QColor());
    // sorted by the cells' values, not by their shown text
    g->setSortingEnabled(false);
    std::vector<std::pair<QVariant, int>> klice;
    for (int r = 0; r < g->rowCount(); ++r) klice.emplace_back(g->item(r, sloupec) ? g->item(r, sloupec)->data(Qt::UserRole + 1) : QVariant(), r);
    // Descending order swaps the test instead of reversing the result, so rows with equal keys
    // keep their earlier order in both directions.
    std::stable_sort(klice.begin(), klice.end(), [&](const auto& a, const auto& b) {
        const QPartialOrdering o = QVariant::compare(a.first, b.first);
        return sestupne_[k] ? o == QPartialOrdering::Greater : o == QPartialOrdering::Less;
    });
    // All items are taken out before the first is put back: takeItem passes ownership here, while
    // setItem deletes an item that still sits in the target cell.
    std::vector<std::vector<QTableWidgetItem*>> radky;
    for (auto& [v, r] : klice) {
        std::vector<QTableWidgetItem*> x;
        for (int c = 0; c < g->columnCount(); ++c) x.push_back(g->takeItem(r, c));
        radky.push_back(std::move(x));
    }
    const QSignalBlocker b(g);
    for (int r = 0; r < int(radky.size()); ++r)
        for (int c = 0; c < g->columnCount(); ++c) g->setItem(r, c, radky[size_t(r)][size_t(c)]);
}

void TFormS51::btnVyslClick()
{
    // SKSTATSAV1 and SKSTATSAV2 hold the user's last folder and extension; without them the dialog
    // starts in the current directory with statistika.xlsx.
    const QString slozka = VratParam(TH002.CU, QStringLiteral("SKSTATSAV1"));
    const QString pripona = VratParam(TH002.CU, QStringLiteral("SKSTATSAV2")).trimmed();
    const QString cesta = ui::ChooseFile(tv("Uložit výsledek statisitky"),
                                         QDir(slozka.isEmpty() ? QDir::currentPath() : slozka).filePath(QStringLiteral("statistika.")
                                             + (pripona.isEmpty() ? QStringLiteral("xlsx") : pripona)),
                                         tv("Microsoft Excel tabulky (*.xlsx);;CSV oddělené středníkem (*.csv);;Textové soubory (*.txt)"), true);
    if (cesta.isEmpty()) return;
    const QString ext = QFileInfo(cesta).suffix().toLower();
    // The number matches the place of the type in the dialog's filter list, counted from 0: xlsx,
    // csv, txt. Another ending counts as 0.
    const JmenoVysledku j = RozdelJmeno(cesta, ext == QLatin1String("csv") ? 1 : ext == QLatin1String("txt") ? 2 : 0);
    const bool sesit = j.pripona.startsWith(QLatin1String("xls"), Qt::CaseInsensitive);
    // The questions are asked for a workbook alone. For csv and txt the test on the left is
    // already true, so both the detail and the complete data go into the save.
    const bool sDetailem = !sesit || ui::Question(tv("Zapsat detail aktuální položky souhrnu ?"));
    const bool sKompletem = !sesit || ui::Question(tv("Zapsat komplet detailních dat ?\r(při větším počtu dokladů může být časově náročné)"));
    QString chyba;
    bool ok = true;
    dat3_->Close();
    dat3_->clearFields();
    if (sKompletem) {
        try {
            db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            Spust(t, DotazKompletu(vypoctena_, zaklad_), *dat3_);
        } catch (const std::exception& e) {
            ok = false;
            chyba = QString::fromStdString(e.what());
        }
    }
    if (ok) ok = UlozVysledek(j, *dat1_, sDetailem ? dat2_.get() : nullptr, sKompletem ? dat3_.get() : nullptr, &chyba);
    dat3_->Close();
    ui::ShowMessage(ok ? tv("Výsledky byly uloženy do souboru !") : chyba);
    if (!ok) return;
    ZapisParam(TH002.CU, QStringLiteral("SKSTATSAV1"), QDir::fromNativeSeparators(j.slozka));
    ZapisParam(TH002.CU, QStringLiteral("SKSTATSAV2"), j.pripona);
}

bool TFormS51::PripravDataTisk(const QString& sablona, TiskovaUloha& u)
{
    if (dat1_->RecordCount() == 0) {
        ui::ShowMessage(tv("Nebyl proveden výpočet !"));
        return false;
    }
    const QStringList skupiny = SestavSumarizaci(vypoctena_).sloupceSkupin;
    // The job takes a bare pointer to this table, so it is a member and outlives the call; it is
    // created at the first print and refilled at later ones.
    if (!tisk_) tisk_ = std::make_unique<MemTable>(QStringLiteral("DatP1"));
    QStringList titulky;
    NaplnTiskData(*dat1_, skupiny, *tisk_, titulky, nazevZCiselniku);
    u.nazev = SablonaSouhrnu(sablona, skupiny, vypoctena_.ukazVahu);
    // These values carry no names, so their order is what identifies them: template, TH002.Nazev,
    // the titles, then the definition's fields as listed below.
    u.parametry = QStringList{u.nazev, TH002.Nazev.str().trimmed()} + titulky;
    for (const char* s : {"ZADANI", "OBDOBI1", "OBDOBI2", "DATUM1", "DATUM2", "DP1", "DP2", "TYPDP", "SKLAD1", "SKLAD2",
                          "CISLO1", "CISLO2", "NAZEV", "STAT1", "STAT2", "STAT3", "NAZEVDO", "MISTO", "ZEME", "KODOZ1",
                          "KODOZ2", "VZTAH", "STAV", "ZKRATKA"})
        u.parametry << vypoctena_.text(QLatin1String(s));
    u.radky = tisk_.get();
    return true;
}

void TFormS51::btnTiskClick()
{
    if (pocetTisku_ <= 0) return;
    TFormTD1* d = VratFormTD1();
    d->Edit2->clear();
    d->Edit3->clear();
    d->NaplnSeznam(tisky_, pocetTisku_);
    d->setWindowTitle(tv("Statistika - tisk výsledků"));
    d->csestavy = 0;
    const int zpus = SpustDialog(*d);
    // A result of 20 or less ends the action without printing, and so does a chosen index outside
    // the list, which would read past the filled part of tisky_.
    if (zpus <= 20 || d->csestavy < 0 || d->csestavy >= pocetTisku_) return;
    TiskovaUloha u;
    if (!PripravDataTisk(tisky_[size_t(d->csestavy)].NAZEV.str().trimmed(), u)) return;
    u.kopie = std::max(1, d->SpinEditKopie->value());
    u.odStranky = d->SpinEditOd->value();
    u.doStranky = d->SpinEditDo->value();
    u.mailAdresa = d->Edit2->text().trimmed();
    u.mailPredmet = d->Edit3->text().trimmed();
    u.tiskarna = AktualniTiskarna();
    SpustSestavu(u, zpus);
}

void TFormS51::btnVytvorGrafClick()
{
    // The plan is built from the computed definition with the present choice in ComboBoxY, so a
    // change of that box or of the two switches shows after the next press.
    Graf1->nastav(SestavGraf(vypoctena_, *dat1_, ComboBoxY->currentText()), CheckBox3D->isChecked(), CheckBoxLegenda->isChecked());
}

void TFormS51::BitBtn1Click()
{
    if (Graf1->pocetSloupcu() == 0) return;
    QPrinter printer(QPrinter::HighResolution);
    // With no name set, QPrinter keeps the system's default printer.
    if (!AktualniTiskarna().isEmpty()) printer.setPrinterName(AktualniTiskarna());
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(tv("Statistika skladu - graf"));
    QPainter p;
    if (!printer.isValid() || !p.begin(&printer)) {
        ui::ShowMessage(tv("Tiskárnu nelze otevřít."));
        return;
    }
    Graf1->kresli(p, printer.pageLayout().paintRectPixels(printer.resolution()));
    p.end();
}
