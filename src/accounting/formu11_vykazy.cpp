#include "accounting/formu11_vykazy.h"
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include "accounting/hlavnikniha.h"
#include "accounting/filtryrozboru.h"
#include "shared/text/filtryklaves.h"
#include <QFocusEvent>
#include <QKeyEvent>
#include "accounting/zustatky.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "shared/text/dates.h"
#include "accounting/vykazyepo.h"
#include "accounting/vykazyminule.h"
#include "accounting/dph/pisemnost.h"
#include "platform/db/query.h"
#include <QTabBar>

namespace {

QTableWidget* mrizka(const QStringList& hlavicka, const QString& jmeno)
{
    auto* g = new QTableWidget;
    g->setObjectName(jmeno);
    g->setColumnCount(int(hlavicka.size()));
    g->setHorizontalHeaderLabels(hlavicka);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->setVisible(false);
    return g;
}

void bunka(QTableWidget* g, int r, int s, const QString& text, bool vpravo = false)
{
    auto* i = new QTableWidgetItem(text);
    if (vpravo) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(r, s, i);
}

QString castka(Currency c) { return c.toString(2); }

int cisloObdobi(const QString& s)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

TStrankaVykazu::TStrankaVykazu(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet9"));
    auto* l = new QVBoxLayout(this);
    auto* horni = new QGridLayout;
    const auto edit = [&](const QString& jmeno) {
        auto* e = new QLineEdit(this);
        e->setObjectName(jmeno);
        e->setMaximumWidth(90);
        return e;
    };
    DBEditA91 = edit(QStringLiteral("DBEditA91"));
    DBEditA92 = edit(QStringLiteral("DBEditA92"));
    DBEditA93 = edit(QStringLiteral("DBEditA93"));
    DBEditA94 = edit(QStringLiteral("DBEditA94"));
    horni->addWidget(new QLabel(QStringLiteral("Období od-do"), this), 0, 0);
    horni->addWidget(DBEditA91, 0, 1);
    horni->addWidget(DBEditA92, 0, 2);
    horni->addWidget(new QLabel(QStringLiteral("Datum od-do"), this), 1, 0);
    horni->addWidget(DBEditA93, 1, 1);
    horni->addWidget(DBEditA94, 1, 2);
    btnVypocetVyk = new QPushButton(QStringLiteral("Výpočet"), this);
    btnVypocetVyk->setObjectName(QStringLiteral("btnVypocetVyk"));
    horni->addWidget(btnVypocetVyk, 0, 3);
    CheckBoxA91 = new QCheckBox(QStringLiteral("Zaokrouhlit na tisíce"), this);
    CheckBoxA91->setObjectName(QStringLiteral("CheckBoxA91"));
    CheckBoxA92 = new QCheckBox(QStringLiteral("Zkrácená forma"), this);
    CheckBoxA92->setObjectName(QStringLiteral("CheckBoxA92"));
    CheckBoxA93 = new QCheckBox(QStringLiteral("Bez nulových řádků"), this);
    CheckBoxA93->setObjectName(QStringLiteral("CheckBoxA93"));
    horni->addWidget(CheckBoxA91, 0, 4);
    horni->addWidget(CheckBoxA92, 1, 4);
    horni->addWidget(CheckBoxA93, 2, 4);
    btnVystupDat = new QPushButton(QStringLiteral("Výstup dat EPO - DP PO"), this);
    btnVystupDat->setObjectName(QStringLiteral("btnVystupDat"));
    btnKorVyp = new QPushButton(QStringLiteral("Korekce výpočtu v tis."), this);
    btnKorVyp->setObjectName(QStringLiteral("btnKorVyp"));
    horni->addWidget(btnVystupDat, 0, 5);
    horni->addWidget(btnKorVyp, 1, 5);
    const auto soucet = [&](const QString& popis, const QString& jmeno, int r, int s) {
        auto* e = new QLineEdit(this);
        e->setObjectName(jmeno);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        horni->addWidget(new QLabel(popis, this), r, s);
        horni->addWidget(e, r, s + 1);
        return e;
    };
    EditAktiva = soucet(QStringLiteral("Aktiva"), QStringLiteral("EditAktiva"), 0, 6);
    EditPasiva = soucet(QStringLiteral("Pasiva"), QStringLiteral("EditPasiva"), 1, 6);
    EditHVRozvaha = soucet(QStringLiteral("HV rozvaha"), QStringLiteral("EditHVRozvaha"), 0, 8);
    EditHVVysledovka = soucet(QStringLiteral("HV výsledovka"), QStringLiteral("EditHVVysledovka"), 1, 8);
    l->addLayout(horni);

    PageControlA91 = new QTabWidget(this);
    PageControlA91->setObjectName(QStringLiteral("PageControlA91"));
    const QStringList sloupce{QStringLiteral("Řádek"), QStringLiteral("Označení"), QStringLiteral("Text"),
                              QStringLiteral("Sloupec 1"), QStringLiteral("Sloupec 2"), QStringLiteral("Sloupec 3"),
                              QStringLiteral("Sloupec 4"), QStringLiteral("Minulý rok"), QStringLiteral("Účty 1"),
                              QStringLiteral("Účty 2")};
    CRDBGridA91 = mrizka(sloupce, QStringLiteral("CRDBGridA91"));
    CRDBGridA92 = mrizka(sloupce, QStringLiteral("CRDBGridA92"));
    PageControlA91->addTab(CRDBGridA91, QStringLiteral("Rozvaha"));
    PageControlA91->addTab(CRDBGridA92, QStringLiteral("Výkaz zisku a ztráty"));
    auto* minule = new QWidget(this);
    auto* lm = new QVBoxLayout(minule);
    TabControlA93 = new QTabBar(minule);
    TabControlA93->setObjectName(QStringLiteral("TabControlA93"));
    TabControlA93->addTab(QStringLiteral("Rozvaha"));
    TabControlA93->addTab(QStringLiteral("Výkaz zisku a ztráty"));
    lm->addWidget(TabControlA93);
    CRDBGridA93 = mrizka({QStringLiteral("Řádek"), QStringLiteral("Označení"), QStringLiteral("Text"), QStringLiteral("MR1"),
                          QStringLiteral("MR2"), QStringLiteral("MT1"), QStringLiteral("MT2")},
                         QStringLiteral("CRDBGridA93"));
    lm->addWidget(CRDBGridA93, 1);
    auto* tl = new QHBoxLayout;
    const auto tlacitko = [&](const QString& text, const QString& jmeno) {
        auto* b = new QPushButton(text, minule);
        b->setObjectName(jmeno);
        tl->addWidget(b);
        return b;
    };
    btnVypocetMR = tlacitko(QStringLiteral("Naplnit podle archivu"), QStringLiteral("btnVypocetMR"));
    btnNulujMR1 = tlacitko(QStringLiteral("Vynulovat údaje minulého roku"), QStringLiteral("btnNulujMR1"));
    btnPresunMR2 = tlacitko(QStringLiteral("Přesun do předminulého roku"), QStringLiteral("btnPresunMR2"));
    btnNaplnTisiceMR = tlacitko(QStringLiteral("Naplnit hodnoty v tisících"), QStringLiteral("btnNaplnTisiceMR"));
    lm->addLayout(tl);
    PageControlA91->addTab(minule, QStringLiteral("Minulé roky"));
    connect(TabControlA93, &QTabBar::currentChanged, this, [this] { nactiMinule(); });
    connect(btnNulujMR1, &QPushButton::clicked, this, [this] { btnNulujMR1Click(); });
    connect(btnPresunMR2, &QPushButton::clicked, this, [this] { btnPresunMR2Click(); });
    connect(btnNaplnTisiceMR, &QPushButton::clicked, this, [this] { btnNaplnTisiceMRClick(); });
    connect(btnVypocetMR, &QPushButton::clicked, this, [this] { btnVypocetMRClick(); });
    // Typing the prior-year values into the grid (F9) is not built yet: the grid stays read-only.
    PageControlA92 = new QTabWidget(this);
    PageControlA92->setObjectName(QStringLiteral("PageControlA92"));
    MemoA941 = new QPlainTextEdit(this);
    MemoA941->setObjectName(QStringLiteral("MemoA941"));
    MemoA941->setReadOnly(true);
    GridA94 = mrizka({QStringLiteral("Účet"), QStringLiteral("Kód"), QStringLiteral("Text")}, QStringLiteral("GridA94"));
    GridA95 = mrizka({QStringLiteral("Výkaz"), QStringLiteral("Řádek"), QStringLiteral("Účet"), QStringLiteral("Sloupec 1"),
                      QStringLiteral("Sloupec 2")},
                     QStringLiteral("GridA95"));
    PageControlA92->addTab(MemoA941, QStringLiteral("Průběh výpočtu"));
    PageControlA92->addTab(GridA94, QStringLiteral("Chyby číselníků"));
    PageControlA92->addTab(GridA95, QStringLiteral("Náplň řádků výkazu"));
    PageControlA91->addTab(PageControlA92, QStringLiteral("Kontrolní sestavy"));
    l->addWidget(PageControlA91, 1);

    for (QLineEdit* e : {DBEditA91, DBEditA92, DBEditA93, DBEditA94}) e->installEventFilter(this);
    connect(btnVystupDat, &QPushButton::clicked, this, [this] { btnVystupDatClick(); });
    connect(btnKorVyp, &QPushButton::clicked, this, [this] { btnKorVypClick(); });
    connect(btnVypocetVyk, &QPushButton::clicked, this, [this] { btnVypocetVykClick(); });
    connect(CheckBoxA91, &QCheckBox::toggled, this, [this] {
        btnKorVyp->setVisible(CheckBoxA91->isChecked());
        ukaz();
    });
    connect(CheckBoxA92, &QCheckBox::toggled, this, [this] { CheckBoxA92Click(); });
    connect(CheckBoxA93, &QCheckBox::toggled, this, [this] { CheckBoxA92Click(); });
}

void TStrankaVykazu::TabSheet9Show()
{
    if (pripraveno_) return;
    pripraveno_ = true;
    const QString rok = TH002.Rok.str().trimmed();
    const QString o1 = VratParam(TH002.CU, QStringLiteral("VY") + rok + QStringLiteral("OB1"));
    const QString o2 = VratParam(TH002.CU, QStringLiteral("VY") + rok + QStringLiteral("OB2"));
    DBEditA91->setText(cisloObdobi(o1) > 0 ? o1.trimmed() : QString::number(TU001.Rok * 100 + 1));
    DBEditA92->setText(cisloObdobi(o2) > 0 ? o2.trimmed() : QString::number(TU001.Obdobi > 0 ? TU001.Obdobi : TU001.Rok * 100 + 12));
    const QSignalBlocker b1(CheckBoxA91), b2(CheckBoxA92), b3(CheckBoxA93);
    CheckBoxA91->setChecked(VratParam(TH002.CU, QStringLiteral("VYKAZ_ZAOK")).trimmed() == QLatin1String("A"));
    const QString typOrg = TH002.TypOrg.str().trimmed();
    CheckBoxA92->setChecked(typOrg != QLatin1String("2") && typOrg != QLatin1String("3") &&
                            TU001.UcVykRozsah.str().trimmed() == QLatin1String("A"));
    CheckBoxA93->setChecked(VratParam(TH002.CU, QStringLiteral("VYKAZ_NULR")).trimmed() == QLatin1String("A"));
    // The tax return and the manual correction in thousands wait for a computation
    // and are built separately; until then they stay disabled.
    btnVystupDat->setEnabled(false);
    btnKorVyp->setEnabled(false);
    btnKorVyp->setVisible(CheckBoxA91->isChecked());
    PageControlA91->setCurrentIndex(0);
    nactiMinule();
    DBEditA91->setFocus();
}

void TStrankaVykazu::btnVypocetVykClick()
{
    TabSheet9Show();
    vykazy::Zadani z;
    z.obdobi1 = cisloObdobi(DBEditA91->text());
    z.obdobi2 = cisloObdobi(DBEditA92->text());
    z.datum1 = QDate::fromString(DBEditA93->text().trimmed(), QStringLiteral("d.M.yyyy"));
    z.datum2 = QDate::fromString(DBEditA94->text().trimmed(), QStringLiteral("d.M.yyyy"));
    vykazy::Nastaveni n;
    n.typOrg = TH002.TypOrg.str().trimmed();
    n.rok = TU001.Rok;
    n.vykUcty = TU001.UcVykUcty.str();
    n.korekceRadek = TU001.UcVykKorRoz;
    MemoA941->clear();
    MemoA941->appendPlainText(QStringLiteral("Výpočet obratů ..."));
    vykazy::Vysledek v;
    {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        v = vykazy::VypocetVykazu(t, n, z, KontextHK());
    }
    if (!v.spocteno) {
        ui::ShowMessage(v.zprava);
        return;
    }
    vysledek_ = std::move(v);
    const QString rok = TH002.Rok.str().trimmed();
    ZapisParam(TH002.CU, QStringLiteral("VY") + rok + QStringLiteral("OB1"), QString::number(z.obdobi1));
    ZapisParam(TH002.CU, QStringLiteral("VY") + rok + QStringLiteral("OB2"), QString::number(z.obdobi2));
    ZapisParam(TH002.CU, QStringLiteral("VYKAZ_ZAOK"), CheckBoxA91->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
    ZapisParam(TH002.CU, QStringLiteral("VYKAZ_NULR"), CheckBoxA93->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
    for (const QString& r : vysledek_.prubeh) MemoA941->appendPlainText(r);
    btnVystupDat->setEnabled(true);
    btnKorVyp->setEnabled(true);
    ukaz();
    if (vysledek_.chybaVykazu) {
        PageControlA91->setCurrentWidget(PageControlA92);
        PageControlA92->setCurrentIndex(0);
        ui::ShowMessage(vysledek_.zprava);
    } else if (vysledek_.chyby.empty()) {
        PageControlA91->setCurrentIndex(0);
        CRDBGridA91->setFocus();
    } else {
        PageControlA91->setCurrentWidget(PageControlA92);
        PageControlA92->setCurrentIndex(1);
        GridA94->setFocus();
        ui::ShowMessage(vysledek_.zprava);
    }
}

void TStrankaVykazu::CheckBoxA92Click() { ukaz(); }

void TStrankaVykazu::ukazVykaz(QTableWidget* g, const vykazy::Vykaz& v)
{
    const bool tisice = CheckBoxA91->isChecked();
    const bool zkracena = CheckBoxA92->isChecked();
    const bool bezNul = CheckBoxA93->isChecked();
    std::vector<const vykazy::Radek*> radky;
    for (const vykazy::Radek& r : v.radky) {
        if (zkracena && r.zk.trimmed() != QLatin1String("A")) continue;
        if (bezNul && r.ck[0] == Currency() && r.ck[1] == Currency() && r.ck[2] == Currency() && r.mr1 == Currency() &&
            r.mr2 == Currency())
            continue;
        radky.push_back(&r);
    }
    std::stable_sort(radky.begin(), radky.end(),
                     [](const vykazy::Radek* a, const vykazy::Radek* b) { return a->radekTisk1 < b->radekTisk1; });
    g->setRowCount(int(radky.size()));
    for (int i = 0; i < int(radky.size()); ++i) {
        const vykazy::Radek& r = *radky[size_t(i)];
        bunka(g, i, 0, QString::number(r.radek), true);
        bunka(g, i, 1, r.txt1);
        bunka(g, i, 2, r.txt2);
        for (int s = 0; s < 4; ++s) bunka(g, i, 3 + s, castka(tisice ? r.ct[size_t(s)] : r.ck[size_t(s)]), true);
        bunka(g, i, 7, castka(tisice ? r.mt1 : r.mr1), true);
        bunka(g, i, 8, r.ucty1);
        bunka(g, i, 9, r.ucty2);
        if (r.zk.trimmed() == QLatin1String("A"))
            for (int s = 0; s < g->columnCount(); ++s) g->item(i, s)->setForeground(Qt::red);
    }
}

void TStrankaVykazu::ukaz()
{
    ukazVykaz(CRDBGridA91, vysledek_.rozvaha);
    ukazVykaz(CRDBGridA92, vysledek_.vysledovka);
    GridA94->setRowCount(int(vysledek_.chyby.size()));
    for (int i = 0; i < int(vysledek_.chyby.size()); ++i) {
        const auto& c = vysledek_.chyby[size_t(i)];
        bunka(GridA94, i, 0, c.ucet);
        bunka(GridA94, i, 1, c.kod);
        bunka(GridA94, i, 2, c.text);
    }
    auto naplne = vysledek_.naplne;
    std::stable_sort(naplne.begin(), naplne.end(), [](const vykazy::NaplnRadku& a, const vykazy::NaplnRadku& b) {
        return std::tie(a.vykaz, a.radek, a.ucet) < std::tie(b.vykaz, b.radek, b.ucet);
    });
    GridA95->setRowCount(int(naplne.size()));
    for (int i = 0; i < int(naplne.size()); ++i) {
        const auto& n = naplne[size_t(i)];
        bunka(GridA95, i, 0, QString::number(n.vykaz), true);
        bunka(GridA95, i, 1, QString::number(n.radek), true);
        bunka(GridA95, i, 2, n.ucet);
        bunka(GridA95, i, 3, castka(n.ck1), true);
        bunka(GridA95, i, 4, castka(n.ck2), true);
    }
    ZobrazSoucty();
}

void TStrankaVykazu::ZobrazSoucty()
{
    const bool t = CheckBoxA91->isChecked();
    const vykazy::Souhrn& s = vysledek_.souhrn;
    EditAktiva->setText(castka(t ? s.aktivaT : s.aktiva));
    EditPasiva->setText(castka(t ? s.pasivaT : s.pasiva));
    EditHVRozvaha->setText(castka(t ? s.hvRozvahaT : s.hvRozvaha));
    EditHVVysledovka->setText(castka(t ? s.hvVysledovkaT : s.hvVysledovka));
    const auto barva = [](QLineEdit* a, QLineEdit* b, bool shoda) {
        const QString styl = shoda ? QString() : QStringLiteral("background: yellow; color: red;");
        a->setStyleSheet(styl);
        b->setStyleSheet(styl);
    };
    barva(EditAktiva, EditPasiva, (t ? s.aktivaT : s.aktiva) == (t ? s.pasivaT : s.pasiva));
    barva(EditHVRozvaha, EditHVVysledovka, (t ? s.hvRozvahaT : s.hvRozvaha) == (t ? s.hvVysledovkaT : s.hvVysledovka));
}

int TStrankaVykazu::typMinulych() const
{
    const auto [r, v] = vykazy::TypyVykazu(TH002.TypOrg.str().trimmed());
    return TabControlA93->currentIndex() == 1 ? v : r;
}

void TStrankaVykazu::nactiMinule()
{
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    std::vector<vykazy::Radek> radky = vykazy::NactiRadky(t, typMinulych());
    if (CheckBoxA92->isChecked())
        std::erase_if(radky, [](const vykazy::Radek& r) { return r.zk.trimmed() != QLatin1String("A"); });
    CRDBGridA93->setRowCount(int(radky.size()));
    for (int i = 0; i < int(radky.size()); ++i) {
        const vykazy::Radek& r = radky[size_t(i)];
        bunka(CRDBGridA93, i, 0, QString::number(r.radek), true);
        bunka(CRDBGridA93, i, 1, r.txt1);
        bunka(CRDBGridA93, i, 2, r.txt2);
        bunka(CRDBGridA93, i, 3, castka(r.mr1), true);
        bunka(CRDBGridA93, i, 4, castka(r.mr2), true);
        bunka(CRDBGridA93, i, 5, castka(r.mt1), true);
        bunka(CRDBGridA93, i, 6, castka(r.mt2), true);
    }
}

bool TStrankaVykazu::pravoOprav() const
{
    return !FormH02 || FormH02->PravoTab(QStringLiteral("UC10"), QStringLiteral("F9"));
}

void TStrankaVykazu::zapisMinule(const std::function<TVysledekUkonu(TProvadecUkonu&)>& ukon, const QString& hotovo)
{
    TVysledekUkonu v;
    {
        db::Transaction rok(DataModule1->pFIBDBData);
        TProvadecUkonu provadec(rok);
        v = ukon(provadec);
    }
    nactiMinule();
    if (!v.hotovo()) ui::ShowMessage(v.zprava);
    else if (!hotovo.isEmpty()) ui::ShowMessage(hotovo);
    CRDBGridA93->setFocus();
}

void TStrankaVykazu::btnNulujMR1Click()
{
    if (!pravoOprav()) { ui::ShowMessage(QString::fromUtf8(vykazy::ZpravaBezPrava)); return; }
    if (!ui::Question(QStringLiteral("Opravdu chete provést vynulování údajů minulého roku ?"))) return;
    const vykazy::RadkyMinulych r{typMinulych(), CheckBoxA92->isChecked()};
    zapisMinule([&](TProvadecUkonu& p) { return vykazy::VynulujMinulyRok(p, true, r); });
}

void TStrankaVykazu::btnPresunMR2Click()
{
    if (!pravoOprav()) { ui::ShowMessage(QString::fromUtf8(vykazy::ZpravaBezPrava)); return; }
    if (!ui::Question(QStringLiteral("Opravdu chete provést přenos údajů do předminulého roku ?"))) return;
    const vykazy::RadkyMinulych r{typMinulych(), CheckBoxA92->isChecked()};
    zapisMinule([&](TProvadecUkonu& p) { return vykazy::PresunDoPredminulehoRoku(p, true, r); });
}

void TStrankaVykazu::btnNaplnTisiceMRClick()
{
    if (!pravoOprav()) { ui::ShowMessage(QString::fromUtf8(vykazy::ZpravaBezPrava)); return; }
    if (!ui::QuestionDefaultNo(QStringLiteral("Opravdu chcete naplnit hodnoty minulých let v tisících ?\r"
                                              "Výpočet je pouze pomocný, správně by se měly hodnoty\r"
                                              "\"Naplnit podle archivu\" včetně korekce zaokrouhlení !")))
        return;
    const vykazy::RadkyMinulych r{typMinulych(), CheckBoxA92->isChecked()};
    zapisMinule([&](TProvadecUkonu& p) { return vykazy::NaplnTisice(p, true, r); },
                QStringLiteral("Hodnoty v tisících byly naplněny !"));
}

void TStrankaVykazu::btnVypocetMRClick()
{
    if (!pravoOprav()) { ui::ShowMessage(QString::fromUtf8(vykazy::ZpravaBezPrava)); return; }
    if (!ui::Question(QStringLiteral("Opravdu chete provést výpočet údajů z archivu ?"))) return;
    // Last year's database is attached for the computation only: detached on
    // every way out, an error included.
    struct Odpojeni {
        ~Odpojeni() { DataModule1->DBArchiv.disconnect(); }
    } odpojeni;
    KontextU053 k = KontextHK();
    const int minuly = TU001.Rok - 1;
    k.rok = minuly;
    k.datum0101 = TS001.Datum0101.addYears(-1);
    k.datum3112 = TS001.Datum3112.addYears(-1);
    db::Database* archiv = k.otevriRok(minuly);
    if (!archiv) {
        ui::ShowMessage(QStringLiteral("Databáze roku %1 nebyla nalezena !").arg(minuly));
        return;
    }
    vykazy::Nastaveni n;
    n.typOrg = TH002.TypOrg.str().trimmed();
    n.rok = TU001.Rok;
    n.vykUcty = TU001.UcVykUcty.str();
    n.korekceRadek = TU001.UcVykKorRoz;
    vykazy::Vysledek v;
    {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::Transaction a(*archiv, db::Transaction::ReadOnly);
        v = vykazy::VypocetMinulehoRoku(t, a, n, k);
    }
    if (!v.spocteno) {
        ui::ShowMessage(v.zprava);
        return;
    }
    // The open year's statements are computed again after the fill.
    vysledek_ = {};
    btnVystupDat->setEnabled(false);
    ukaz();
    TabControlA93->setCurrentIndex(0);
    zapisMinule([&](TProvadecUkonu& p) { return vykazy::NaplnPodleArchivu(p, true, v); });
}

void TStrankaVykazu::btnVystupDatClick()
{
    vykazy::UdajeDPPO u;
    u.rok = TU001.Rok;
    u.datum0101 = TS001.Datum0101;
    u.datum3112 = TS001.Datum3112;
    u.obdobiKonceRoku = int(VratObdobiUc(TS001.Datum3112));
    u.obdobi2 = cisloObdobi(DBEditA92->text());
    u.zkracena = CheckBoxA92->isChecked();
    u.bezNul = CheckBoxA93->isChecked();
    u.typOrg = TH002.TypOrg.str().trimmed();
    u.typ = TH002.Typ.str().trimmed();
    u.kodFU = TU001.KodFU.str();
    u.okec = TU001.OKEC.str();
    u.katUj = TU001.KatUcJednotky.str();
    u.kodUzPrac = TU001.KodUzPrac.str();
    u.dic = TH002.DIC.str();
    u.nazev = TH002.Nazev.str();
    u.ulice = TU001.Ulice.str();
    u.cPop = TU001.CPop.str();
    u.cOri = TU001.COri.str();
    u.misto = TH002.Misto.str();
    u.psc = TH002.PSC.str();
    u.telefon = TH002.Telefon1.str();
    u.jmenoPO = TU001.JmenoPO.str();
    u.prijmPO = TU001.PrijmPO.str();
    u.postaveni = TU001.Postaveni.str();
    u.ico = TH002.ICO.str();
    const vykazy::VystupDPPO v = vykazy::SestavDPPO(u, vysledek_);
    if (!v.chyba.isEmpty()) {
        ui::ShowMessage(v.chyba);
        return;
    }
    QString posledni = VratParam(TH002.CU, QStringLiteral("EXPVYKEPO1")).trimmed();
    const QString slozka = posledni.isEmpty() ? QString() : QFileInfo(posledni).path();
    const QString soubor = ui::ChooseFile(QStringLiteral("Výstup dat výkazů do XML souboru pro EPO"),
                                          slozka.isEmpty() ? v.souborVychozi : QDir(slozka).filePath(v.souborVychozi),
                                          QStringLiteral("Soubory XML (*.xml)"), true);
    if (soubor.isEmpty()) return;
    QString chyba;
    if (!pisemnost::ZapisSoubor(v.bajty, soubor, &chyba)) {
        ui::ShowMessage(chyba);
        return;
    }
    ZapisParam(TH002.CU, QStringLiteral("EXPVYKEPO1"), soubor);
    ui::ShowMessage(QStringLiteral("Byl zapsán soubor ") + soubor);
}

void TStrankaVykazu::btnKorVypClick()
{
    // The row chosen beforehand through the grid's menu and the correction
    // dialog are not built yet: the correction goes to the current row.
    const int i = CRDBGridA91->currentRow();
    if (i < 0 || !CRDBGridA91->item(i, 0)) return;
    const int radek = CRDBGridA91->item(i, 0)->text().toInt();
    vykazy::Nastaveni n;
    n.typOrg = TH002.TypOrg.str().trimmed();
    n.rok = TU001.Rok;
    const vykazy::KorekceRadku k = vykazy::PripravKorekci(vysledek_.rozvaha, n, radek);
    if (!k.zprava.isEmpty()) {
        ui::ShowMessage(k.zprava);
        return;
    }
    if (k.otazka.isEmpty() || !ui::Question(k.otazka)) return;
    vykazy::ProvedKorekci(vysledek_.rozvaha, n, vysledek_.souhrn, radek, k.castka);
    ukaz();
    ui::ShowMessage(QStringLiteral("Korekce včetně nápočtu hodnot byla provedena !"));
    CRDBGridA91->setFocus();
}

bool TStrankaVykazu::eventFilter(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (!edit) return QWidget::eventFilter(o, e);
    const bool obdobi = edit == DBEditA91 || edit == DBEditA92;
    switch (e->type()) {
    case QEvent::FocusIn:
        edit->setStyleSheet(QStringLiteral("background: #A6CAF0;"));
        break;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        if (!k->text().isEmpty() && !obdobi) {
            QChar c = k->text().at(0);
            FiltrujDatum(edit, c);
            if (c.isNull()) return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        const auto duvod = static_cast<QFocusEvent*>(e)->reason();
        // A message box of the check itself takes the focus: no second check.
        if (kontroluji_ || duvod == Qt::ActiveWindowFocusReason || duvod == Qt::PopupFocusReason) break;
        edit->setStyleSheet(QString());
        if (!obdobi) break;
        const auto k = filtryrozboru::ZkontrolujObdobi(edit->text(), edit == DBEditA91, TU001.Rok,
                                                        TU001.Obdobi > 0 ? TU001.Obdobi : TU001.Rok * 100 + 1);
        if (k.zpravy.isEmpty()) break;
        kontroluji_ = true;
        for (const QString& z : k.zpravy) ui::ShowMessage(z);
        edit->setText(QString::number(k.hodnota));
        kontroluji_ = false;
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(o, e);
}
