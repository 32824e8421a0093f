#include "accounting/formu11_vykazy.h"
#include <QApplication>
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
#include "platform/format.h"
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
#include "accounting/dph/formu51.h"
#include "accounting/dph/portalepo.h"
#include "platform/db/query.h"
#include <QTabBar>
#include <QDesktopServices>
#include <QMenu>
#include <QScrollBar>
#include <QPalette>
#include <array>
#include <optional>
#include <QSignalBlocker>
#include <QUrl>
#include "accounting/formudl.h"
#include "shared/printing/soubory.h"
#include "shared/text/systemove.h"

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

// Every amount of the page as the program shows money: "1 210,00".
QString castka(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }

// The amount columns of the statement grids (the row number is compared as one).
bool ciselnySloupec(int c) { return c == 0 || (c >= 3 && c <= 7); }

// A filter of an amount column: the comparison ("=" without one) and the
// number; nothing when the text is no number.
struct CiselnyFiltr { QString op; Currency mez; };
std::optional<CiselnyFiltr> ciselnyFiltr(const QString& f)
{
    static const char* const operatory[] = {"<>", "<=", ">=", "=", "<", ">"};
    QString op = QStringLiteral("=");
    QString cislo = f;
    for (const char* o : operatory)
        if (f.startsWith(QLatin1String(o))) {
            op = QLatin1String(o);
            cislo = f.mid(op.size());
            break;
        }
    const std::optional<Currency> mez = Currency::parse(cislo.remove(QLatin1Char(' ')));
    if (!mez) return std::nullopt;
    return CiselnyFiltr{op, *mez};
}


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
    auto* rozvaha = new QWidget(this);
    auto* lr = new QVBoxLayout(rozvaha);
    lr->setContentsMargins(0, 0, 0, 0);
    // The filter line and the summary line keep the grid's columns.
    const auto radekMrizky = [&](const QString& jmeno) {
        auto* r = new QTableWidget(1, int(sloupce.size()), rozvaha);
        r->setObjectName(jmeno);
        r->horizontalHeader()->setVisible(false);
        r->verticalHeader()->setVisible(false);
        r->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        r->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        r->setEditTriggers(QAbstractItemView::NoEditTriggers);
        r->setFocusPolicy(Qt::NoFocus);
        r->setFixedHeight(r->verticalHeader()->defaultSectionSize() + 2 * r->frameWidth());
        connect(CRDBGridA91->horizontalHeader(), &QHeaderView::sectionResized, r,
                [r](int c, int, int sirka) { r->setColumnWidth(c, sirka); });
        connect(CRDBGridA91->horizontalScrollBar(), &QScrollBar::valueChanged, r->horizontalScrollBar(), &QScrollBar::setValue);
        return r;
    };
    CRDBGridA91Filtr = radekMrizky(QStringLiteral("CRDBGridA91Filtr"));
    for (int c = 0; c < int(sloupce.size()); ++c) {
        auto* e = new QLineEdit(CRDBGridA91Filtr);
        e->setObjectName(QStringLiteral("FiltrA91_%1").arg(c));
        e->setPlaceholderText(sloupce[c]);
        e->setFrame(false);
        CRDBGridA91Filtr->setCellWidget(0, c, e);
        connect(e, &QLineEdit::textChanged, this, [this, e, c](const QString& text) {
            QPalette p = e->palette();
            const bool platny = !ciselnySloupec(c) || text.trimmed().isEmpty() || ciselnyFiltr(text.trimmed());
            p.setColor(QPalette::Text, platny ? palette().color(QPalette::Text) : QColor(Qt::red));
            e->setPalette(p);
            ukazVykaz(CRDBGridA91, vysledek_.rozvaha);
            FiltrUctuRadku();
        });
    }
    CRDBGridA91Soucet = radekMrizky(QStringLiteral("CRDBGridA91Soucet"));
    lr->addWidget(CRDBGridA91Filtr);
    lr->addWidget(CRDBGridA91, 3);
    lr->addWidget(CRDBGridA91Soucet);
    auto* filtr = new QHBoxLayout;
    CheckBoxA911 = new QCheckBox(QStringLiteral("Účty - brutto"), rozvaha);
    CheckBoxA911->setObjectName(QStringLiteral("CheckBoxA911"));
    CheckBoxA912 = new QCheckBox(QStringLiteral("Účty - korekce"), rozvaha);
    CheckBoxA912->setObjectName(QStringLiteral("CheckBoxA912"));
    filtr->addWidget(CheckBoxA911);
    filtr->addWidget(CheckBoxA912);
    filtr->addStretch();
    lr->addLayout(filtr);
    CRDBGridA91A = mrizka({QStringLiteral("Účet"), QStringLiteral("Středisko"), QStringLiteral("PS MD"), QStringLiteral("PS DAL"),
                           QStringLiteral("Obrat MD"), QStringLiteral("Obrat DAL"), QStringLiteral("KS MD"),
                           QStringLiteral("KS DAL"), QStringLiteral("Zůstatek MD"), QStringLiteral("Zůstatek DAL")},
                          QStringLiteral("CRDBGridA91A"));
    lr->addWidget(CRDBGridA91A, 1);
    PageControlA91->addTab(rozvaha, QStringLiteral("Rozvaha"));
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
    tl->addStretch();
    btnZapsatMR = tlacitko(QStringLiteral("Zapsat"), QStringLiteral("btnZapsatMR"));
    btnZrusitMR = tlacitko(QStringLiteral("Zrušit opravu"), QStringLiteral("btnZrusitMR"));
    btnZapsatMR->setVisible(false);
    btnZrusitMR->setVisible(false);
    lm->addLayout(tl);
    PageControlA91->addTab(minule, QStringLiteral("Minulé roky"));
    connect(TabControlA93, &QTabBar::currentChanged, this, [this](int i) {
        // An F9 edit is finished (written or cancelled) before the other statement is shown.
        if (opravaMinulych_ && i != zalozkaMinulych_) {
            const QSignalBlocker b(TabControlA93);
            TabControlA93->setCurrentIndex(zalozkaMinulych_);
            ui::ShowMessage(QStringLiteral("Dokončete opravy zadání minulých let !"));
            return;
        }
        zalozkaMinulych_ = i;
        nactiMinule();
    });
    connect(btnZapsatMR, &QPushButton::clicked, this, [this] { ZapsatMinule(); });
    connect(btnZrusitMR, &QPushButton::clicked, this, [this] { ZrusitMinule(); });
    connect(CRDBGridA93, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) { zmenaMinule(i); });
    CRDBGridA93->installEventFilter(this);
    // Enter in a cell editor takes the value and moves to the next row.
    connect(CRDBGridA93->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint h) {
                if (h == QAbstractItemDelegate::SubmitModelCache && !odmitnuto_) dalsiRadek(CRDBGridA93);
                odmitnuto_ = false;
            });
    connect(btnNulujMR1, &QPushButton::clicked, this, [this] { btnNulujMR1Click(); });
    connect(btnPresunMR2, &QPushButton::clicked, this, [this] { btnPresunMR2Click(); });
    connect(btnNaplnTisiceMR, &QPushButton::clicked, this, [this] { btnNaplnTisiceMRClick(); });
    connect(btnVypocetMR, &QPushButton::clicked, this, [this] { btnVypocetMRClick(); });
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
    connect(PageControlA91, &QTabWidget::currentChanged, this, [this](int i) {
        if (opravaMinulych_ && i != stranka_) {
            const QSignalBlocker b(PageControlA91);
            PageControlA91->setCurrentIndex(stranka_);
            ui::ShowMessage(QStringLiteral("Dokončete opravy zadání minulých let !"));
            return;
        }
        stranka_ = i;
    });

    // The statement grids: their menu, the order chosen by a column heading,
    // typing into the rows while editing is allowed.
    PopupMenuVyk = new QMenu(this);
    PopupMenuVyk->setObjectName(QStringLiteral("PopupMenuVyk"));
    mnuVykEdit = PopupMenuVyk->addAction(QStringLiteral("Povolit zadání změn"), this, [this] { mnuVykEditClick(); });
    mnuVykEdit->setObjectName(QStringLiteral("mnuVykEdit"));
    mnuVykSum = PopupMenuVyk->addAction(QStringLiteral("Provést nápočet součtů"), this, [this] { mnuVykSumClick(); });
    mnuVykSum->setObjectName(QStringLiteral("mnuVykSum"));
    mnuVykRadekKor = PopupMenuVyk->addAction(QStringLiteral("Vybrat řádek pro korekci"), this, [this] { mnuVykRadKorClick(); });
    mnuVykRadekKor->setObjectName(QStringLiteral("mnuVykRadekKor"));
    connect(PopupMenuVyk, &QMenu::aboutToShow, this, [this] { PopupMenuVykPopup(); });
    for (QTableWidget* g : {CRDBGridA91, CRDBGridA92}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g](const QPoint& p) { PopupMenuVyk->popup(g->viewport()->mapToGlobal(p)); });
        g->horizontalHeader()->setSectionsClickable(true);
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, g](int c) { razeni(g, c); });
        connect(g, &QTableWidget::itemChanged, this, [this, g](QTableWidgetItem* i) { zmenaVykazu(g, i); });
    }
    connect(CRDBGridA91, &QTableWidget::currentCellChanged, this, [this] { FiltrUctuRadku(); });
    const auto vylucne = [this](QCheckBox* tento, QCheckBox* druhy) {
        connect(tento, &QCheckBox::toggled, this, [this, druhy](bool zapnuto) {
            if (zapnuto && druhy->isChecked()) {
                const QSignalBlocker b(druhy);
                druhy->setChecked(false);
            }
            FiltrUctuRadku();
        });
    };
    vylucne(CheckBoxA911, CheckBoxA912);
    vylucne(CheckBoxA912, CheckBoxA911);

    PopupMenuA95 = new QMenu(this);
    PopupMenuA95->setObjectName(QStringLiteral("PopupMenuA95"));
    for (auto [akce, tabulka] : std::initializer_list<std::pair<QAction**, const char*>>{
             {&mnu_DatA91, "DatA91"}, {&mnu_DatA92, "DatA92"}, {&mnu_DatA93, "DatA93"}, {&mnu_DatA94, "DatA94"},
             {&mnu_DatA95, "DatA95"}, {&mnu_U151, "U151"}, {&mnu_U180, "U180"}, {&mnu_HC01, "HC01"}}) {
        const QString t = QString::fromLatin1(tabulka);
        *akce = PopupMenuA95->addAction(t, this, [this, t] { ukazTabulku(t); });
        (*akce)->setObjectName(QStringLiteral("mnu_") + t);
    }
    // The contributions of a sum step live only while that step runs.
    mnu_U151->setEnabled(false);
    GridA95->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(GridA95, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenuA95->popup(GridA95->viewport()->mapToGlobal(p)); });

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

void TStrankaVykazu::CheckBoxA92Click()
{
    ukaz();
    // The prior-year rows follow the abridged form too: the operations there
    // work on the rows shown.
    if (pripraveno_ && !opravaMinulych_) nactiMinule();
}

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
        if (g == CRDBGridA91 && !vyhovujeFiltru(r, tisice)) continue;
        radky.push_back(&r);
    }
    std::stable_sort(radky.begin(), radky.end(),
                     [](const vykazy::Radek* a, const vykazy::Radek* b) { return a->radekTisk1 < b->radekTisk1; });
    // Another order chosen by a column heading; equal values keep the print order.
    const Razeni& raz = g == CRDBGridA91 ? razeniA91_ : razeniA92_;
    if (raz.sloupec >= 0) {
        const int c = raz.sloupec;
        const auto hodnota = [&](const vykazy::Radek* r) {
            if (c >= 3 && c <= 6) return tisice ? r->ct[size_t(c - 3)] : r->ck[size_t(c - 3)];
            return tisice ? r->mt1 : r->mr1;
        };
        const auto text = [c](const vykazy::Radek* r) {
            return c == 1 ? r->txt1 : c == 2 ? r->txt2 : c == 8 ? r->ucty1 : r->ucty2;
        };
        const auto mensi = [&](const vykazy::Radek* a, const vykazy::Radek* b) {
            if (c == 0) return a->radek < b->radek;
            if (c >= 3 && c <= 7) return hodnota(a) < hodnota(b);
            return QString::localeAwareCompare(text(a), text(b)) < 0;
        };
        std::stable_sort(radky.begin(), radky.end(), [&](const vykazy::Radek* a, const vykazy::Radek* b) {
            return raz.sestupne ? mensi(b, a) : mensi(a, b);
        });
    }
    g->horizontalHeader()->setSortIndicatorShown(raz.sloupec >= 0);
    if (raz.sloupec >= 0)
        g->horizontalHeader()->setSortIndicator(raz.sloupec, raz.sestupne ? Qt::DescendingOrder : Qt::AscendingOrder);
    const bool upravy = g->editTriggers() != QAbstractItemView::NoEditTriggers;
    plnim_ = true;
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
        for (int s = 0; s < g->columnCount(); ++s) {
            QTableWidgetItem* it = g->item(i, s);
            if (!upravy || s < 3 || s > 7) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            if (r.zk.trimmed() == QLatin1String("A")) it->setForeground(Qt::red);
        }
    }
    plnim_ = false;
    if (g != CRDBGridA91) return;
    // The summary line: how many rows are shown and what their amounts make.
    std::array<Currency, 5> soucty{};
    for (const vykazy::Radek* r : radky) {
        for (size_t s = 0; s < 4; ++s) soucty[s] += tisice ? r->ct[s] : r->ck[s];
        soucty[4] += tisice ? r->mt1 : r->mr1;
    }
    for (int s = 0; s < CRDBGridA91Soucet->columnCount(); ++s) {
        QString text;
        if (s == 0) text = QString::number(radky.size());
        else if (s >= 3 && s <= 7) text = castka(soucty[size_t(s - 3)]);
        bunka(CRDBGridA91Soucet, 0, s, text, s == 0 || (s >= 3 && s <= 7));
    }
}

QLineEdit* TStrankaVykazu::filtrSloupce(int sloupec) const
{
    return qobject_cast<QLineEdit*>(CRDBGridA91Filtr->cellWidget(0, sloupec));
}

bool TStrankaVykazu::vyhovujeFiltru(const vykazy::Radek& r, bool tisice) const
{
    for (int c = 0; c < CRDBGridA91Filtr->columnCount(); ++c) {
        const QString f = filtrSloupce(c)->text().trimmed();
        if (f.isEmpty()) continue;
        if (!ciselnySloupec(c)) {
            const QString text = c == 1 ? r.txt1 : c == 2 ? r.txt2 : c == 8 ? r.ucty1 : r.ucty2;
            if (!text.contains(f, Qt::CaseInsensitive)) return false;
            continue;
        }
        // A filter that is no number does not filter (its edit shows it in red).
        const std::optional<CiselnyFiltr> cf = ciselnyFiltr(f);
        if (!cf) continue;
        const Currency h = c == 0  ? Currency::fromInt(r.radek)
                           : c == 7 ? (tisice ? r.mt1 : r.mr1)
                                    : (tisice ? r.ct[size_t(c - 3)] : r.ck[size_t(c - 3)]);
        const bool ok = cf->op == QLatin1String("=")    ? h == cf->mez
                        : cf->op == QLatin1String("<>") ? h != cf->mez
                        : cf->op == QLatin1String("<")  ? h < cf->mez
                        : cf->op == QLatin1String(">")  ? h > cf->mez
                        : cf->op == QLatin1String("<=") ? h <= cf->mez
                                                        : h >= cf->mez;
        if (!ok) return false;
    }
    return true;
}

void TStrankaVykazu::razeni(QTableWidget* g, int sloupec)
{
    // Each click on a heading: ascending, descending, back to the print order.
    Razeni& r = g == CRDBGridA91 ? razeniA91_ : razeniA92_;
    if (r.sloupec != sloupec) r = {sloupec, false};
    else if (!r.sestupne) r.sestupne = true;
    else r = {};
    ukazVykaz(g, g == CRDBGridA91 ? vysledek_.rozvaha : vysledek_.vysledovka);
    FiltrUctuRadku();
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
    ukazTabulku(tabulkaA95_);
    FiltrUctuRadku();
    ZobrazSoucty();
}

namespace {

QStringList radekSouctu(const vykazy::UcetSoucty& u)
{
    return {u.ucet, u.stred, castka(u.psmd), castka(u.psdal), castka(u.obratMD), castka(u.obratDAL),
            castka(u.ksmd), castka(u.ksdal), castka(u.zustMD), castka(u.zustDAL)};
}

const QStringList sloupceSouctu{QStringLiteral("Účet"), QStringLiteral("Středisko"), QStringLiteral("PS MD"),
                                QStringLiteral("PS DAL"), QStringLiteral("Obrat MD"), QStringLiteral("Obrat DAL"),
                                QStringLiteral("KS MD"), QStringLiteral("KS DAL"), QStringLiteral("Zůstatek MD"),
                                QStringLiteral("Zůstatek DAL")};

void naplnMrizku(QTableWidget* g, const QStringList& hlavicka, const std::vector<QStringList>& radky)
{
    g->clear();
    g->setColumnCount(int(hlavicka.size()));
    g->setHorizontalHeaderLabels(hlavicka);
    g->setRowCount(int(radky.size()));
    for (int i = 0; i < int(radky.size()); ++i)
        for (int s = 0; s < int(radky[size_t(i)].size()); ++s) {
            bool cislo = false;
            radky[size_t(i)][s].toDouble(&cislo);
            bunka(g, i, s, radky[size_t(i)][s], cislo);
        }
}

}  // namespace

void TStrankaVykazu::ukazTabulku(const QString& tabulka)
{
    tabulkaA95_ = tabulka;
    std::vector<QStringList> radky;
    if (tabulka == QLatin1String("DatA91") || tabulka == QLatin1String("DatA92")) {
        const vykazy::Vykaz& v = tabulka == QLatin1String("DatA91") ? vysledek_.rozvaha : vysledek_.vysledovka;
        for (const vykazy::Radek& r : v.radky) {
            QStringList t{QString::number(r.radek), r.txt1, r.zk, r.vyp3};
            for (const Currency& c : r.ck) t << castka(c);
            for (const Currency& c : r.ct) t << castka(c);
            t << castka(r.mr1) << castka(r.mr2) << QString::number(r.nap) << r.ucty1 << r.ucty2;
            radky.push_back(t);
        }
        naplnMrizku(GridA95, {QStringLiteral("Řádek"), QStringLiteral("Txt1"), QStringLiteral("ZK"), QStringLiteral("Vyp3"),
                              QStringLiteral("CK1"), QStringLiteral("CK2"), QStringLiteral("CK3"), QStringLiteral("CK4"),
                              QStringLiteral("CT1"), QStringLiteral("CT2"), QStringLiteral("CT3"), QStringLiteral("CT4"),
                              QStringLiteral("MR1"), QStringLiteral("MR2"), QStringLiteral("Nap"), QStringLiteral("Ucty1"),
                              QStringLiteral("Ucty2")},
                    radky);
    } else if (tabulka == QLatin1String("DatA93")) {
        for (const vykazy::UcetSoucty& u : vysledek_.obraty)
            radky.push_back({u.ucet, u.stred, castka(u.psmd), castka(u.psdal), castka(u.obratMD), castka(u.obratDAL),
                             castka(u.obratObdMD), castka(u.obratObdDAL), QString::number(u.hospCinnost)});
        naplnMrizku(GridA95, {QStringLiteral("Účet"), QStringLiteral("Středisko"), QStringLiteral("PS MD"), QStringLiteral("PS DAL"),
                              QStringLiteral("Obrat MD"), QStringLiteral("Obrat DAL"), QStringLiteral("Obrat období MD"),
                              QStringLiteral("Obrat období DAL"), QStringLiteral("Hosp. činnost")},
                    radky);
    } else if (tabulka == QLatin1String("DatA94")) {
        for (const vykazy::ChybaCis& c : vysledek_.chyby) radky.push_back({c.ucet, c.kod, c.text});
        naplnMrizku(GridA95, {QStringLiteral("Účet"), QStringLiteral("Kód"), QStringLiteral("Text")}, radky);
    } else if (tabulka == QLatin1String("U180")) {
        for (const vykazy::UcetSoucty& u : vysledek_.soucty) radky.push_back(radekSouctu(u));
        naplnMrizku(GridA95, sloupceSouctu, radky);
    } else if (tabulka == QLatin1String("HC01")) {
        std::map<QString, vykazy::Vazby> vazby;
        {
            db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            vazby = vykazy::NactiVazby(t);
        }
        for (const auto& [ucet, v] : vazby)
            radky.push_back({ucet, QString::number(v.roak), QString::number(v.ropak), QString::number(v.ros),
                             QString::number(v.ropa), QString::number(v.roppa), QString::number(v.vy),
                             QString::number(v.vyp), QString::number(v.vys), QString::number(v.typ)});
        naplnMrizku(GridA95, {QStringLiteral("Účet"), QStringLiteral("ROAK"), QStringLiteral("ROPAK"), QStringLiteral("ROS"),
                              QStringLiteral("ROPA"), QStringLiteral("ROPPA"), QStringLiteral("VY"), QStringLiteral("VYP"),
                              QStringLiteral("VYS"), QStringLiteral("TYP")},
                    radky);
    } else {
        tabulkaA95_ = QStringLiteral("DatA95");
        auto naplne = vysledek_.naplne;
        std::stable_sort(naplne.begin(), naplne.end(), [](const vykazy::NaplnRadku& a, const vykazy::NaplnRadku& b) {
            return std::tie(a.vykaz, a.radek, a.ucet) < std::tie(b.vykaz, b.radek, b.ucet);
        });
        for (const auto& n : naplne)
            radky.push_back({QString::number(n.vykaz), QString::number(n.radek), n.ucet, castka(n.ck1), castka(n.ck2)});
        naplnMrizku(GridA95, {QStringLiteral("Výkaz"), QStringLiteral("Řádek"), QStringLiteral("Účet"), QStringLiteral("Sloupec 1"),
                              QStringLiteral("Sloupec 2")},
                    radky);
    }
}

void TStrankaVykazu::FiltrUctuRadku()
{
    std::vector<vykazy::UcetSoucty> soucty = vysledek_.soucty;
    if (CheckBoxA911->isChecked() || CheckBoxA912->isChecked()) {
        const int i = CRDBGridA91->currentRow();
        const vykazy::Radek* r = nullptr;
        if (i >= 0 && CRDBGridA91->item(i, 0)) r = vysledek_.rozvaha.najdi(CRDBGridA91->item(i, 0)->text().toInt());
        soucty = r ? vykazy::UctyRadku(soucty, CheckBoxA911->isChecked() ? r->ucty1 : r->ucty2)
                   : std::vector<vykazy::UcetSoucty>{};
    }
    std::vector<QStringList> radky;
    for (const vykazy::UcetSoucty& u : soucty) radky.push_back(radekSouctu(u));
    naplnMrizku(CRDBGridA91A, sloupceSouctu, radky);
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
    plnim_ = true;
    // Rows made afresh: an editor still open is dropped with its row.
    CRDBGridA93->setRowCount(0);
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
        for (int s = 3; s < 7; ++s) CRDBGridA93->item(i, s)->setData(Qt::UserRole, CRDBGridA93->item(i, s)->text());
        // Only the prior-year columns take typing.
        for (int s = 0; s < 3; ++s) {
            QTableWidgetItem* it = CRDBGridA93->item(i, s);
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            if (r.zk.trimmed() == QLatin1String("A")) it->setForeground(Qt::red);
        }
    }
    plnim_ = false;
    zmeneneRadky_.clear();
}

void TStrankaVykazu::OpravitMinule()
{
    if (opravaMinulych_ || PageControlA91->currentIndex() != 2) return;
    if (!pravoOprav()) {
        ui::ShowMessage(QString::fromUtf8(vykazy::ZpravaBezPrava));
        return;
    }
    const int r = CRDBGridA93->currentRow();
    nactiMinule();
    opravaMinulych_ = true;
    CRDBGridA93->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    CRDBGridA93->setSelectionBehavior(QAbstractItemView::SelectItems);
    for (QPushButton* b : {btnVypocetMR, btnNulujMR1, btnPresunMR2, btnNaplnTisiceMR}) b->setEnabled(false);
    // The rows being typed into stay as they are shown until written or cancelled.
    CheckBoxA92->setEnabled(false);
    btnZapsatMR->setVisible(true);
    btnZrusitMR->setVisible(true);
    CRDBGridA93->setCurrentCell(r >= 0 && r < CRDBGridA93->rowCount() ? r : 0, 3);
    CRDBGridA93->setFocus();
}

void TStrankaVykazu::prohlizeniMinulych()
{
    opravaMinulych_ = false;
    CRDBGridA93->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CRDBGridA93->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (QPushButton* b : {btnVypocetMR, btnNulujMR1, btnPresunMR2, btnNaplnTisiceMR}) b->setEnabled(true);
    CheckBoxA92->setEnabled(true);
    btnZapsatMR->setVisible(false);
    btnZrusitMR->setVisible(false);
    const int r = CRDBGridA93->currentRow();
    nactiMinule();
    if (r >= 0 && r < CRDBGridA93->rowCount()) CRDBGridA93->setCurrentCell(r, 0);
    CRDBGridA93->setFocus();
}

void TStrankaVykazu::zmenaMinule(QTableWidgetItem* i)
{
    if (plnim_ || !i || i->column() < 3) return;
    const vykazy::ZadanaHodnota h = vykazy::PrectiHodnotu(i->text());
    const QSignalBlocker b(CRDBGridA93);
    if (!h.hodnota) {
        // The cell keeps what it held before the slip, and the row stays.
        odmitnuto_ = true;
        i->setText(i->data(Qt::UserRole).toString());
        ui::ShowMessage(h.zprava);
        return;
    }
    i->setText(castka(*h.hodnota));
    i->setData(Qt::UserRole, i->text());
    if (CRDBGridA93->item(i->row(), 0)) zmeneneRadky_.insert(CRDBGridA93->item(i->row(), 0)->text().toInt());
}

void TStrankaVykazu::ZapsatMinule()
{
    if (!opravaMinulych_) return;
    if (QWidget* f = QApplication::focusWidget(); f && CRDBGridA93->isAncestorOf(f)) ui::UkonciEditorBunky(f);
    std::vector<vykazy::HodnotyMinulych> radky;
    for (int i = 0; i < CRDBGridA93->rowCount(); ++i) {
        const int radek = CRDBGridA93->item(i, 0)->text().toInt();
        if (!zmeneneRadky_.count(radek)) continue;
        const auto hodnota = [&](int s) { return Currency::parse(CRDBGridA93->item(i, s)->text()).value_or(Currency()); };
        radky.push_back({radek, hodnota(3), hodnota(4), hodnota(5), hodnota(6)});
    }
    if (!radky.empty()) {
        const int typ = typMinulych();
        TVysledekUkonu v;
        {
            db::Transaction rok(DataModule1->pFIBDBData);
            TProvadecUkonu provadec(rok);
            v = vykazy::ZapisMinulyRok(provadec, pravoOprav(), typ, radky);
        }
        if (!v.hotovo()) {
            // The typed values stay on the screen to be corrected or cancelled.
            ui::ShowMessage(v.zprava);
            return;
        }
    }
    prohlizeniMinulych();
}

void TStrankaVykazu::ZrusitMinule()
{
    if (!opravaMinulych_) return;
    prohlizeniMinulych();
}

void TStrankaVykazu::dalsiRadek(QTableWidget* g)
{
    const int r = g->currentRow();
    if (r + 1 < g->rowCount()) g->setCurrentCell(r + 1, std::max(0, g->currentColumn()));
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
    if (vykazy::VerzeDPPO(u.rok) >= 9) OznamZapisPisemnosti(soubor, HostitelEPO(), true);
    else ui::ShowMessage(QStringLiteral("Byl zapsán soubor ") + soubor);
}

vykazy::Nastaveni TStrankaVykazu::nastaveni() const
{
    vykazy::Nastaveni n;
    n.typOrg = TH002.TypOrg.str().trimmed();
    n.rok = TU001.Rok;
    n.vykUcty = TU001.UcVykUcty.str();
    n.korekceRadek = TU001.UcVykKorRoz;
    return n;
}

void TStrankaVykazu::btnKorVypClick()
{
    const vykazy::Nastaveni n = nastaveni();
    const auto hotovo = [this] {
        ukaz();
        if (CRDBGridA91->rowCount() > 0) CRDBGridA91->setCurrentCell(0, 0);
        if (PageControlA91->currentIndex() == 0) CRDBGridA91->setFocus();
    };
    const vykazy::RozdilAP d = vykazy::RozdilAktivPasiv(vysledek_.rozvaha, n);
    if (d.rozdil == Currency()) {
        ui::ShowMessage(QStringLiteral("Aktiva a pasiva jsou shodná !\rKorekce výpočtu není zapotřebí !"));
        hotovo();
        return;
    }
    if (aktivaRadek_ < 1 && pasivaRadek_ < 1) {
        // No row chosen beforehand: the correction goes to the current row.
        const int i = CRDBGridA91->currentRow();
        if (i < 0 || !CRDBGridA91->item(i, 0)) return;
        const int radek = CRDBGridA91->item(i, 0)->text().toInt();
        const vykazy::KorekceRadku k = vykazy::PripravKorekci(vysledek_.rozvaha, n, radek);
        if (!k.zprava.isEmpty()) {
            ui::ShowMessage(k.zprava);
            hotovo();
            return;
        }
        if (k.otazka.isEmpty() || !ui::Question(k.otazka)) {
            hotovo();
            return;
        }
        vykazy::ProvedKorekci(vysledek_.rozvaha, n, vysledek_.souhrn, radek, k.castka);
    } else {
        TFormUDL dlg(this);
        dlg.DBEditAktivaT->setText(castka(vysledek_.souhrn.aktivaT));
        dlg.DBEditPasivaT->setText(castka(vysledek_.souhrn.pasivaT));
        dlg.DBEditAktivaRadek->setText(QString::number(aktivaRadek_));
        dlg.DBEditPasivaRadek->setText(QString::number(pasivaRadek_));
        dlg.DBEditAktivaKorekce->setText(castka(Currency()));
        dlg.DBEditPasivaKorekce->setText(castka(Currency()));
        if (SpustDialog(dlg) != QDialog::Accepted) {
            hotovo();
            return;
        }
        vykazy::KorekceAP k;
        bool ok1 = false, ok2 = false;
        k.aktivaRadek = dlg.DBEditAktivaRadek->text().trimmed().toInt(&ok1);
        k.pasivaRadek = dlg.DBEditPasivaRadek->text().trimmed().toInt(&ok2);
        const vykazy::ZadanaHodnota a = vykazy::PrectiHodnotu(dlg.DBEditAktivaKorekce->text());
        const vykazy::ZadanaHodnota p = vykazy::PrectiHodnotu(dlg.DBEditPasivaKorekce->text());
        if (!ok1 || !ok2 || !a.hodnota || !p.hodnota) {
            ui::ShowMessage(!a.hodnota ? a.zprava : !p.hodnota ? p.zprava : QString::fromUtf8(vykazy::ZpravaChybnaHodnota));
            hotovo();
            return;
        }
        aktivaRadek_ = k.aktivaRadek;
        pasivaRadek_ = k.pasivaRadek;
        k.aktivaKorekce = *a.hodnota;
        k.pasivaKorekce = *p.hodnota;
        vykazy::ProvedKorekciAP(vysledek_.rozvaha, n, vysledek_.souhrn, k);
    }
    ui::ShowMessage(QStringLiteral("Korekce včetně nápočtu hodnot byla provedena !"));
    hotovo();
}

QTableWidget* TStrankaVykazu::mrizkaVykazu() const
{
    return PageControlA91->currentIndex() == 0 ? CRDBGridA91 : CRDBGridA92;
}

vykazy::Vykaz& TStrankaVykazu::vykazMrizky(QTableWidget* g)
{
    return g == CRDBGridA91 ? vysledek_.rozvaha : vysledek_.vysledovka;
}

void TStrankaVykazu::PopupMenuVykPopup()
{
    const bool upravy = mrizkaVykazu()->editTriggers() != QAbstractItemView::NoEditTriggers;
    mnuVykEdit->setText(upravy ? QStringLiteral("Přepnout na prohlížení") : QStringLiteral("Povolit zadání změn"));
}

void TStrankaVykazu::mnuVykEditClick()
{
    QTableWidget* g = mrizkaVykazu();
    const bool upravy = g->editTriggers() == QAbstractItemView::NoEditTriggers;
    g->setEditTriggers(upravy ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed
                              : QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(upravy ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    const int r = g->currentRow(), c = g->currentColumn();
    ukazVykaz(g, vykazMrizky(g));
    if (r >= 0) g->setCurrentCell(r, upravy ? std::max(3, c) : c);
    g->setFocus();
}

void TStrankaVykazu::zmenaVykazu(QTableWidget* g, QTableWidgetItem* i)
{
    // Typed values change the rows in memory only; the sums follow on "Provést nápočet součtů".
    if (plnim_ || !i || i->column() < 3 || i->column() > 7 || !g->item(i->row(), 0)) return;
    vykazy::Radek* r = vykazMrizky(g).najdi(g->item(i->row(), 0)->text().toInt());
    if (!r) return;
    const bool tisice = CheckBoxA91->isChecked();
    const int s = i->column() - 3;
    const vykazy::ZadanaHodnota h = vykazy::PrectiHodnotu(i->text());
    const Currency pred = s < 4 ? (tisice ? r->ct[size_t(s)] : r->ck[size_t(s)]) : (tisice ? r->mt1 : r->mr1);
    const QSignalBlocker b(g);
    if (!h.hodnota) {
        i->setText(castka(pred));
        ui::ShowMessage(h.zprava);
        return;
    }
    const Currency v = *h.hodnota;
    if (s < 4) {
        if (tisice) r->ct[size_t(s)] = v;
        else { r->ck[size_t(s)] = v; r->ct[size_t(s)] = vykazy::Tisice(v); }
    } else if (tisice) {
        r->mt1 = v;
    } else {
        r->mr1 = v;
        r->mt1 = vykazy::Tisice(v);
    }
    i->setText(castka(v));
}

void TStrankaVykazu::mnuVykSumClick()
{
    QTableWidget* g = mrizkaVykazu();
    vykazy::NapocetSouctu(vykazMrizky(g), nastaveni(), vysledek_.souhrn);
    ukaz();
    if (g->rowCount() > 0) g->setCurrentCell(0, 0);
    g->setFocus();
}

void TStrankaVykazu::mnuVykRadKorClick()
{
    const int i = CRDBGridA91->currentRow();
    if (i < 0 || !CRDBGridA91->item(i, 0)) return;
    const int radek = CRDBGridA91->item(i, 0)->text().toInt();
    const vykazy::VolbaKorekce v = vykazy::VyberRadekKorekce(vysledek_.rozvaha, nastaveni(), radek);
    if (!v.zprava.isEmpty()) {
        ui::ShowMessage(v.zprava);
        return;
    }
    if (!v.zvoleno) return;
    if (v.aktiva) aktivaRadek_ = radek;
    else pasivaRadek_ = radek;
}

void TStrankaVykazu::keyPressEvent(QKeyEvent* e)
{
    const auto m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (PageControlA91->currentIndex() == 2) {
        if (e->key() == Qt::Key_F9 && m == Qt::NoModifier) {
            OpravitMinule();
            return;
        }
        if (opravaMinulych_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && m == Qt::ControlModifier) {
            ZapsatMinule();
            return;
        }
        if (opravaMinulych_ && e->key() == Qt::Key_Escape && m == Qt::NoModifier) {
            ZrusitMinule();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

bool TStrankaVykazu::eventFilter(QObject* o, QEvent* e)
{
    // Keys of a cell editor pass through the grid too; the editor handles its own.
    if (o == CRDBGridA93 && e->type() == QEvent::KeyPress && QApplication::focusWidget() == CRDBGridA93) {
        auto* k = static_cast<QKeyEvent*>(e);
        const auto m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && m == Qt::NoModifier) {
            dalsiRadek(CRDBGridA93);
            return true;
        }
        if ((k->key() == Qt::Key_F9 && m == Qt::NoModifier) ||
            (opravaMinulych_ && k->key() == Qt::Key_Escape && m == Qt::NoModifier) ||
            (opravaMinulych_ && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && m == Qt::ControlModifier)) {
            keyPressEvent(k);
            return true;
        }
    }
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
