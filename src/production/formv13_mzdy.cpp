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

using namespace prikazyokno;

namespace {
const char* const kSlozkaMezd = "MZDYVPXLS1";
} // namespace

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
    btnExcelMezd = new QPushButton(txtP13("Excel"), TabMzdy);
    btnExcelMezd->setObjectName(QStringLiteral("btnExcelMezd"));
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
    connect(ComboSestava, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && i < int(sestavyMezd_.size())) EditSouborMezd->setText(prehledmezd::JmenoSouboru(sestavyMezd_[size_t(i)].popis));
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int s) {
        if (PageControl1->widget(s) == TabMzdy && !sestavyNacteny_) naplnSestavy();
    });
}

void TFormV13::naplnSestavy()
{
    sestavyNacteny_ = true;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        sestavyMezd_ = prehledmezd::Sestavy(tr);
    }
    const QSignalBlocker b(ComboSestava);
    ComboSestava->clear();
    for (const prehledmezd::Sestava& s : sestavyMezd_)
        ComboSestava->addItem(QStringLiteral("%1 %2").arg(s.cislo, 3).arg(s.popis));
    ComboSestava->setCurrentIndex(sestavyMezd_.empty() ? -1 : 0);
    if (!sestavyMezd_.empty()) EditSouborMezd->setText(prehledmezd::JmenoSouboru(sestavyMezd_.front().popis));
    QString slozka = VratParam(TH002.CU, QLatin1String(kSlozkaMezd));
    EditSlozkaMezd->setText(slozka.isEmpty() ? QDir::home().filePath(QStringLiteral("MZDY")) : slozka);
    CheckUlozitXls->setChecked(false);
}

void TFormV13::btnVypocetMezdClick()
{
    const int i = ComboSestava->currentIndex();
    // an overview without a set would take every wage line unrestricted
    if (i < 0 || i >= int(sestavyMezd_.size())) return ui::ShowMessage(txtP13("Není vybrána sestava mezd !"));
    const QStringList prikazy = prikazyTisku();
    if (prikazy.isEmpty()) return;
    std::optional<prehledmezd::Prehled> p;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        p = prehledmezd::PrehledPoPrikazech(tr, prikazy, sestavyMezd_[size_t(i)].cislo);
    }
    if (!p) return ui::ShowMessage(txtP13("Sestava mezd %1 nemá žádné mzdové položky !").arg(sestavyMezd_[size_t(i)].cislo));
    prehledMezd_ = std::move(p);
    prikazyMezd_ = prikazy;
    zobrazMezdy();
    btnExcelMezd->setEnabled(true);
    // a computation is recorded every time, without asking
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = prehledmezd::ZapisV048(provadec, prikazy, prehledMezd_->sestava.cislo, QStringLiteral("V"), TH002.CU);
    if (!v.hotovo()) ui::ShowMessage(v.zprava);
}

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
        for (size_t i = 0; i < x.mnoz.size(); ++i) t << textCesky(x.mnoz[i], 2) << textCesky(x.kc[i], 2);
        for (int c = 0; c < t.size(); ++c) bunkaNastav(GridMezdy, r, c, t[c], false);
    }
}

bool TFormV13::vystupMezdPovolen(const QString& druh)
{
    QStringList drivejsi;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        drivejsi = prehledmezd::DrivejsiVystupy(tr, prikazyMezd_, prehledMezd_->sestava.cislo, druh);
    }
    if (drivejsi.isEmpty()) return true;
    return ui::Question(txtP13("Kontrola výpočtu mezd:\r") + drivejsi.join(QLatin1Char('\r')) +
                        txtP13("\rVýpočet pro některé z vybraných kontejnerů\ra zadaný druh mezd již byl proveden !!!\r"
                               "Chcete pokračovat ve výpočtu ?"));
}

void TFormV13::btnExcelMezdClick()
{
    if (!prehledMezd_) return ui::ShowMessage(txtP13("Není proveden výpočet !"));
    if (!vystupMezdPovolen(QStringLiteral("E"))) return;
    const bool ulozit = CheckUlozitXls->isChecked();
    QString slozka = EditSlozkaMezd->text().trimmed();
    while (slozka.endsWith(QLatin1Char('/')) || slozka.endsWith(QLatin1Char('\\'))) slozka.chop(1);
    const QString soubor = ulozit ? QDir(slozka).filePath(prehledmezd::JmenoSouboru(EditSouborMezd->text()) + QStringLiteral(".xlsx"))
                                  : QDir::temp().filePath(prehledmezd::JmenoSouboru(EditSouborMezd->text()) + QStringLiteral(".xlsx"));
    if (ulozit && !QDir().mkpath(slozka)) return ui::ShowMessage(txtP13("Složku %1 nelze založit !").arg(slozka));
    QString chyba;
    if (!prehledmezd::UlozSesit(*prehledMezd_, soubor, &chyba)) return ui::ShowMessage(chyba);
    {
        db::Transaction rok(DataModule1->pFIBDBData);
        TProvadecUkonu provadec(rok);
        const TVysledekUkonu v = prehledmezd::ZapisV048(provadec, prikazyMezd_, prehledMezd_->sestava.cislo, QStringLiteral("E"), TH002.CU);
        if (!v.hotovo()) ui::ShowMessage(v.zprava);
    }
    if (ulozit) ZapisParam(TH002.CU, QLatin1String(kSlozkaMezd), slozka);
    else QDesktopServices::openUrl(QUrl::fromLocalFile(soubor));
}
