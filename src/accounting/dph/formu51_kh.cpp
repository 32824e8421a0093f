// The tab "Kontrolní hlášení" of the VAT window: the section totals, the rows
// of the chosen section, the control lines beside the return's; the work in
// the control-statement service.
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include "accounting/dph/formu51.h"
#include "platform/db/dberror.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/text/dates.h"

namespace {

// One line of the comparison: its label, the field with the statement's amount and the field with
// the return's. The two names serve both as keys of boxyKHC1_ and as lookup names in hodnotaKHC1.
struct RadekKHC1 {
    const char* popis;
    const char* kh;
    const char* dp;
};
// The order here is the order of the rows on the page. A name added to this table needs its entry
// in hodnotaKHC1 too, or its box shows only the default amount.
const RadekKHC1 radkyKHC1[] = {
    {"A.4. + A.5. celkem základy daně u základní sazby DPH", "KcR01", "R210"},
    {"A.4. + A.5. celkem základy daně u první snížené a druhé snížené sazby DPH ", "KcR02", "R215"},
    {"B.2. + B.3. celkem základy daně u základní sazby DPH", "KcR40", "R310"},
    {"B.2. + B.3. celkem základy daně u první snížené a druhé snížené sazby DPH", "KcR41", "R315"},
    {"A.1 celkem základy daně", "KcR25", "R420"},
    {"B.1 celkem základy daně u základní sazby DPH ", "KcR10", "R260"},
    {"B.1 celkem základy daně u první snížené a druhé snížené sazby DPH ", "KcR11", "R265"},
    {"A.2 celkem základy daně", "KcR03", "R22X"},
};

// Finds an amount by its field name, so that the boxes can be filled in one loop. The match is
// exact, including letter case, and an unknown name gives a default Currency instead of an error.
Currency hodnotaKHC1(const dph::KontrolniRadkyKH& c, const QString& pole)
{
    const std::pair<const char*, Currency> h[] = {
        {"KcR01", c.KcR01}, {"KcR02", c.KcR02}, {"KcR40", c.KcR40}, {"KcR41", c.KcR41}, {"KcR25", c.KcR25},
        {"KcR10", c.KcR10}, {"KcR11", c.KcR11}, {"KcR03", c.KcR03}, {"R210", c.R210},   {"R215", c.R215},
        {"R310", c.R310},   {"R315", c.R315},   {"R420", c.R420},   {"R260", c.R260},   {"R265", c.R265},
        {"R22X", c.R22X}};
    for (const auto& [n, v] : h)
        if (pole == QLatin1String(n)) return v;
    return {};
}

QString castka(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }

// Gives the text of one cell by the name of its column. The names must be spelled as
// dph::SloupceKH() spells them, in capitals; one that is not handled here leaves the cell empty.
QString textPolozky(const dph::PolozkaKH& r, const QString& pole)
{
    const std::pair<const char*, Currency> castky[] = {
        {"KCCELK", r.kcCelk}, {"KCBD", r.kcBD},     {"KCDPH", r.kcDPH},   {"KCBD1", r.kcBD1},  {"KCBD2", r.kcBD2},
        {"KCBD3", r.kcBD3},   {"KCDPH1", r.kcDPH1}, {"KCDPH2", r.kcDPH2}, {"KCDPH3", r.kcDPH3}};
    for (const auto& [n, v] : castky)
        if (pole == QLatin1String(n)) return castka(v);
    if (pole == QLatin1String("VETA")) return r.veta;
    if (pole == QLatin1String("ZDROJ")) return r.zdroj;
    if (pole == QLatin1String("DOKLAD")) return QString::number(r.doklad);
    if (pole == QLatin1String("VYJIMKA")) return r.vyjimka;
    if (pole == QLatin1String("RADEK")) return QString::number(r.radek);
    if (pole == QLatin1String("DIC")) return r.dic;
    if (pole == QLatin1String("EVCISDOK")) return r.evCisDok;
    // A missing date is shown as an empty cell, since an invalid QDate has no text to format.
    if (pole == QLatin1String("DATDPH")) return r.datDPH.isValid() ? format::dateToStr(r.datDPH) : QString();
    if (pole == QLatin1String("DATNAR")) return r.datNar.isValid() ? format::dateToStr(r.datNar) : QString();
    if (pole == QLatin1String("TYPDPH")) return r.typDPH;
    if (pole == QLatin1String("KODPP")) return QString::number(r.kodPP);
    if (pole == QLatin1String("PAR44")) return QString::number(r.par44);
    if (pole == QLatin1String("KHRADEK")) return QString::number(r.khRadek);
    if (pole == QLatin1String("KHPOMER")) return QString::number(r.khPomer);
    if (pole == QLatin1String("JMENO")) return r.jmeno;
    if (pole == QLatin1String("MISTO")) return r.misto;
    return {};
}

}   // namespace

QWidget* TFormU51::strankaKH()
{
    auto* stranka = new QWidget;
    auto* l = new QVBoxLayout(stranka);
    auto* horni = new QHBoxLayout;
    CheckBox61 = new QCheckBox(QStringLiteral("Následné kontrolní hlášení"), stranka);
    CheckBox61->setObjectName(QStringLiteral("CheckBox61"));
    btnPorovKH = new QPushButton(QStringLiteral("Porovnat s přiznáním k DPH"), stranka);
    btnPorovKH->setObjectName(QStringLiteral("btnPorovKH"));
    // There is nothing to compare yet; VypocetKontrHlaseni enables the button after a successful
    // computation and typing another period disables it again.
    btnPorovKH->setEnabled(false);
    horni->addWidget(CheckBox61);
    horni->addSpacing(20);
    auto* popisObdobi = new QLabel(QStringLiteral("Období KH"), stranka);
    EditObdobiKH = new QLineEdit(stranka);
    EditObdobiKH->setObjectName(QStringLiteral("EditObdobiKH"));
    EditObdobiKH->setMaxLength(6);
    EditObdobiKH->setMaximumWidth(80);
    popisObdobi->setBuddy(EditObdobiKH);
    horni->addWidget(popisObdobi);
    horni->addWidget(EditObdobiKH);
    horni->addStretch();
    horni->addWidget(btnPorovKH);
    l->addLayout(horni);

    DBGridKH1 = new QTableWidget(0, 9, stranka);
    DBGridKH1->setObjectName(QStringLiteral("DBGridKH1"));
    DBGridKH1->setHorizontalHeaderLabels({"Věta", "Počet", "Základ daně", "Základ snížená", "Základ základní", "Základ 2. snížená",
                                          "DPH snížená", "DPH základní", "DPH 2. snížená"});
    DBGridKH1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridKH1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridKH1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridKH1->verticalHeader()->hide();
    l->addWidget(DBGridKH1, 1);

    PageControl61 = new QTabWidget(stranka);
    PageControl61->setObjectName(QStringLiteral("PageControl61"));
    // The grid gets every column of dph::SloupceKH() at once, in that order. NastavSloupceKH later
    // only hides and shows them, so a column's index is the same for each section.
    CRDBGridKH2 = new QTableWidget(0, int(dph::SloupceKH().size()));
    CRDBGridKH2->setObjectName(QStringLiteral("CRDBGridKH2"));
    CRDBGridKH2->setHorizontalHeaderLabels(dph::TitulkySloupcuKH());
    CRDBGridKH2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CRDBGridKH2->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGridKH2->verticalHeader()->hide();
    // A click on a title sorts the loaded rows; the next loading returns to
    // the statement's order.
    CRDBGridKH2->setSortingEnabled(true);
    PageControl61->addTab(CRDBGridKH2, QStringLiteral("Položky (A1 .. B3)"));
    auto* kontrolni = new QWidget;
    auto* g = new QGridLayout(kontrolni);
    g->addWidget(new QLabel(QStringLiteral("Kontrolní hlášení"), kontrolni), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Přiznání k DPH"), kontrolni), 0, 2);
    int r = 1;
    for (const RadekKHC1& k : radkyKHC1) {
        g->addWidget(new QLabel(QString::fromUtf8(k.popis), kontrolni), r, 0);
        for (const char* pole : {k.kh, k.dp}) {
            auto* e = new QLineEdit(kontrolni);
            e->setObjectName(QStringLiteral("KHC1_") + QString::fromLatin1(pole));
            e->setReadOnly(true);
            e->setAlignment(Qt::AlignRight);
            boxyKHC1_.insert(QString::fromLatin1(pole), e);
            // `pole` is a copy of one of the two pointers, so comparing addresses is enough here:
            // the statement's box goes to column 1 and the return's to column 2.
            g->addWidget(e, r, pole == k.kh ? 1 : 2);
        }
        ++r;
    }
    // The empty row below the last line takes all spare height and keeps the lines together at the
    // top. With eight lines starting at row 1, `r` is 9 here.
    g->setRowStretch(r, 1);
    PageControl61->addTab(kontrolni, QStringLiteral("C - kontrolní řádky"));
    l->addWidget(PageControl61, 2);

    connect(btnPorovKH, &QPushButton::clicked, this, [this] { btnPorovKHClick(); });
    // Another month typed: the statement shown belongs to the one before.
    connect(EditObdobiKH, &QLineEdit::textEdited, this, [this] {
        // textEdited is raised by typing only, not by setText, so nastavObdobiKH can fill the
        // field without coming here. The state is emptied before zobrazKH, which draws from it.
        vypKH = false;
        KHC1 = {};
        souctyKH_.clear();
        zobrazKH();
        btnPorovKH->setEnabled(false);
    });
    connect(DBGridKH1, &QTableWidget::currentCellChanged, this, [this](int radek, int, int, int) {
        // The row is -1 when the grid loses its current cell. The grid is disabled while a
        // statement is being computed, and no items are loaded then.
        if (radek >= 0 && DBGridKH1->isEnabled()) zobrazPolozkyKH();
    });
    connect(PageControl61, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1) DBEdit1->setFocus();
    });
    return stranka;
}

// Gives nullptr for a name that is not among the control lines.
QLineEdit* TFormU51::boxKHC1(const QString& pole) const { return boxyKHC1_.value(pole); }

// Hides the columns that the section does not use. It relies on the grid's columns standing in the
// order of dph::SloupceKH().
void TFormU51::NastavSloupceKH(const QString& veta)
{
    const QStringList& s = dph::SloupceKH();
    for (int i = 0; i < s.size(); ++i) CRDBGridKH2->setColumnHidden(i, !dph::SloupecKH(s.at(i), veta));
}

// Without a computed statement the boxes are left blank, so that "not computed" cannot be mistaken
// for an amount of zero.
void TFormU51::zobrazKHC1()
{
    for (auto it = boxyKHC1_.cbegin(); it != boxyKHC1_.cend(); ++it)
        it.value()->setText(vypKH ? castka(hodnotaKHC1(KHC1, it.key())) : QString());
}

// Loads the items of the section on the current row of the totals grid. The rows are read anew on
// each call through a service object made for this workstation's number, the same number the
// computation used.
void TFormU51::zobrazPolozkyKH()
{
    // Sorting is off during the filling. With it on, the grid could move a row as soon as its cell
    // in the sorted column was set, and the remaining cells would land in another row.
    CRDBGridKH2->setSortingEnabled(false);
    CRDBGridKH2->setRowCount(0);
    const int r = DBGridKH1->currentRow();
    // The first column of the totals holds the section's code. With no current row "A1" is used,
    // so that even an empty item grid gets a definite set of columns.
    const QString veta = r >= 0 && DBGridKH1->item(r, 0) ? DBGridKH1->item(r, 0)->text() : QStringLiteral("A1");
    // Rows are read only for a statement that counts as computed; after a failed run or a newly
    // typed period the grid stays empty.
    if (vypKH) {
        const dph::TKontrolniHlaseni kh(DataModule1->pFIBDBData, TH002.LanCisloPC);
        const std::vector<dph::PolozkaKH> polozky = kh.Polozky(veta);
        const QStringList& s = dph::SloupceKH();
        CRDBGridKH2->setRowCount(int(polozky.size()));
        for (int i = 0; i < int(polozky.size()); ++i)
            for (int j = 0; j < s.size(); ++j) {
                auto* it = new QTableWidgetItem(textPolozky(polozky[size_t(i)], s.at(j)));
                // A red cell marks a value that dph::ChybiUdajKH finds missing in that item.
                if (dph::ChybiUdajKH(polozky[size_t(i)], s.at(j))) it->setBackground(Qt::red);
                CRDBGridKH2->setItem(i, j, it);
            }
    }
    CRDBGridKH2->setSortingEnabled(true);
    CRDBGridKH2->sortItems(-1);
    NastavSloupceKH(veta);
}

// Redraws the totals, the items and the control lines from souctyKH_, vypKH and KHC1. Callers set
// all three first; this method computes nothing itself.
void TFormU51::zobrazKH()
{
    DBGridKH1->setRowCount(int(souctyKH_.size()));
    for (int i = 0; i < int(souctyKH_.size()); ++i) {
        const dph::SoucetSekce& s = souctyKH_[size_t(i)];
        // The order must match the nine titles given in strankaKH. In each group of three the
        // rates run 1, 2, 3, that is reduced, basic, second reduced.
        const QString t[] = {s.veta,         QString::number(s.pocet), castka(s.kcBD),   castka(s.kcBD1), castka(s.kcBD2),
                             castka(s.kcBD3), castka(s.kcDPH1),        castka(s.kcDPH2), castka(s.kcDPH3)};
        for (int j = 0; j < 9; ++j) DBGridKH1->setItem(i, j, new QTableWidgetItem(t[j]));
    }
    // The first section is made current before the items are loaded, because zobrazPolozkyKH takes
    // the section from the current row.
    if (!souctyKH_.empty()) DBGridKH1->setCurrentCell(0, 0);
    zobrazPolozkyKH();
    zobrazKHC1();
}

// Offers the statement's period for a given period of the return. It does nothing until the page
// has been built.
void TFormU51::nastavObdobiKH(int obdobiDPH)
{
    if (!EditObdobiKH) return;
    const QList<int> k = dph::ObdobiKHPriznani(obdobiDPH, platce(), DruhObdobiKH());
    // The last of the allowed periods is the default. If the list is 202401, 202402 and 202403,
    // the field shows 202403 and can be changed; with a single period it is read-only.
    EditObdobiKH->setText(QString::number(k.last()));
    // Only a quarterly return with monthly statements has a choice.
    EditObdobiKH->setReadOnly(k.size() < 2);
}

// Reads the period of the statement and accepts it only when it is one of those belonging to the
// return. Before the page exists there is no field to read and the last allowed period is used.
int TFormU51::ObdobiKH()
{
    const int obdobiDPH = U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger();
    const QList<int> k = dph::ObdobiKHPriznani(obdobiDPH, platce(), DruhObdobiKH());
    bool ok = false;
    const int o = EditObdobiKH ? EditObdobiKH->text().trimmed().toInt(&ok) : k.last();
    // The conversion flag is tested as well as the list, so empty or non-numeric text is refused
    // with the same message as a foreign period.
    if (EditObdobiKH && (!ok || !k.contains(o))) {
        QStringList s;
        for (int p : k) s << QString::number(p);
        ui::ShowMessage(QStringLiteral("Období kontrolního hlášení \"%1\" nepatří k přiznání za období %2 !\r"
                                       "Zadejte jedno z období: %3")
                            .arg(EditObdobiKH->text().trimmed())
                            .arg(obdobiDPH)
                            .arg(s.join(QStringLiteral(", "))));
        if (EditObdobiKH) EditObdobiKH->setFocus();
        // Zero is no period, so callers can take it as a refusal.
        return 0;
    }
    return o;
}

// Computes the statement, stores its state, and only then redraws and reports. The order matters:
// zobrazKH reads the stored state, and the messages come once the page shows the new result.
void TFormU51::VypocetKontrHlaseni()
{
    const int obdobiDPH = U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger();
    const int obdobi = ObdobiKH();
    // A refused period ends the run before anything is changed, so the statement shown earlier
    // stays as it was.
    if (obdobi == 0) return;
    DBGridKH1->setEnabled(false);
    CRDBGridKH2->setEnabled(false);
    UkazStav1(QStringLiteral("Výpočet kontrolního hlášení - FP"));
    dph::TKontrolniHlaseni kh(DataModule1->pFIBDBData, TH002.LanCisloPC);
    dph::VysledekKH v;
    try {
        v = kh.Vypocet(obdobi, S003, obdobiDPH, dph::ObdobiKHPriznani(obdobiDPH, platce(), DruhObdobiKH()));
        // The totals are read inside the same try, so a database error here fails the whole run.
        if (v.ok) souctyKH_ = kh.Soucty();
    } catch (const db::DbError& e) {
        // The flag may already be true when reading the totals fails, so it has to be reset here.
        // The error's text then takes the same path as a failure reported by the service.
        v.ok = false;
        v.zprava = e.text();
    }
    KHC1 = v.kontrolni;
    // This flag decides whether items and control lines are shown at all. The period and the
    // totals are set to match it, so a failed run leaves no totals of an earlier statement behind.
    vypKH = v.ok;
    obdobiKH_ = v.ok ? obdobi : 0;
    if (!v.ok) souctyKH_.clear();
    // The grids are enabled before the redraw, because the row-change handler ignores a disabled
    // totals grid.
    DBGridKH1->setEnabled(true);
    CRDBGridKH2->setEnabled(true);
    zobrazKH();
    UkazStav1(QString());
    if (!v.ok) {
        ui::ShowMessage(v.zprava);
    } else {
        for (const char* s : {"A1", "A2", "A3", "A4", "B1", "B2"}) {
            // A section without an entry gives 0 and is passed over; one with 3 incomplete items
            // gets its own message with that number.
            const int n = v.neuplne.value(QString::fromLatin1(s));
            if (n > 0)
                ui::ShowMessage(QStringLiteral("V sekci %1 byly zjištěny chyby (%2) !").arg(QString::fromLatin1(s)).arg(n));
        }
        // A VAT document of the period that the statement leaves out is named,
        // never dropped in silence.
        const QString vynechane = dph::ZpravaVynechanych(obdobiDPH, v.vynechane);
        if (!vynechane.isEmpty()) ui::WarningBox(vynechane);
    }
    btnVystup->setEnabled(true);
    PageControl61->setCurrentIndex(0);
    btnPorovKH->setEnabled(vypKH);
    DBGridKH1->setFocus();
}

// Puts the return's amounts beside the statement's. The return must be in U004 first, because
// radkyU004 takes its lines from there.
void TFormU51::btnPorovKHClick()
{
    if (!vypPriznani) {
        const int obdobi = U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger();
        // The same period is given as both ends of the range, so the return is computed for that
        // one period, for example 202403 to 202403.
        VypocetPriznani2009(obdobi, obdobi);
    }
    dph::PorovnejSPriznanim(KHC1, radkyU004());
    PageControl61->setCurrentIndex(1);
    // The boxes are filled again because the comparison works on KHC1 and they still show its
    // earlier content.
    zobrazKHC1();
}
