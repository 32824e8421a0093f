#include "accounting/eet/formu52.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include "accounting/eet/formudq.h"
#include "accounting/eet/nastaveniet.h"
#include "accounting/eet/prehledeet.h"
#include "accounting/formu01.h"
#include "shared/records/ts001.h"
#include "accounting/eet/sluzbaeet.h"
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/dialogs/statusbar.h"

namespace {

QString txtU52(const char* t) { return QString::fromUtf8(t); }

} // namespace

void OtevriKnihuEET(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormU52>(aText, aKlic1, aKlic2, aKlic3);
}

TFormU52::TFormU52(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormU52"));
    setWindowTitle(txtU52("Kniha EET"));
    Tabulka = "U161";
    postavDetail();
    postavFrontu();
    // Nothing is entered, corrected or cancelled in the book of attempts.
    for (QPushButton* b : {btnNova, btnOpravit, btnZapsat, btnZrusit})
        if (b) b->setEnabled(false);
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this] { pFIBDataSet1AfterScroll(); });
    mnuBezneNastaveni = MenuF8->addAction(txtU52("Běžné nastavení EET"));
    mnuBezneNastaveni->setObjectName(QStringLiteral("mnuBezneNastaveni"));
    mnuTestNastaveni = MenuF8->addAction(txtU52("Test nastavení EET"));
    mnuTestNastaveni->setObjectName(QStringLiteral("mnuTestNastaveni"));
    connect(mnuBezneNastaveni, &QAction::triggered, this, [this] {
        TDotazyOknem d;
        eetreg::BezneNastaveni(d);
    });
    connect(mnuTestNastaveni, &QAction::triggered, this, [this] {
        TDotazyOknem d;
        const QString stav = eetreg::TestNastaveni(d);
        if (!stav.isEmpty()) UkazPanel(2, stav);
    });
}

TFormU52::~TFormU52() = default;

void TFormU52::postavDetail()
{
    auto* obal = new QVBoxLayout(TabList2);
    auto* svitek = new QScrollArea;
    svitek->setWidgetResizable(true);
    auto* plocha = new QWidget;
    svitek->setWidget(plocha);
    obal->addWidget(svitek);
    auto* hlavni = new QVBoxLayout(plocha);
    auto pridej = [this](QGridLayout* g, int r, int c, const char* sloupec, const QString& popis) {
        auto* e = new QLineEdit;
        const QString n = QString::fromLatin1(sloupec);
        e->setObjectName(n);
        e->setReadOnly(true);
        if (!popis.isEmpty()) g->addWidget(new QLabel(popis), r, c);
        g->addWidget(e, r, c + 1);
        pole.insert(n, e);
        return e;
    };

    auto* doklad = new QGroupBox(txtU52("Doklad"));
    auto* g = new QGridLayout(doklad);
    int r = 0;
    pridej(g, r, 0, "ZDROJ", txtU52("Doklad"));
    pridej(g, r++, 2, "DOKLAD", QString());
    pridej(g, r++, 0, "FAKTURA", txtU52("Faktura"));
    pridej(g, r++, 0, "DATZAPIS", txtU52("Datum zápisu"));
    pridej(g, r++, 0, "KCCELK", txtU52("Částka Kč"));
    g->addWidget(new QLabel(txtU52("Základní sazba")), r, 1);
    g->addWidget(new QLabel(txtU52("Snížená sazba")), r, 2);
    g->addWidget(new QLabel(txtU52("2.snížená sazba")), r++, 3);
    const char* const pasma[3][3] = {{"KCBD2", "KCBD1", "KCBD3"}, {"KCDPH2", "KCDPH1", "KCDPH3"}, {"KCZBOZ2", "KCZBOZ1", "KCZBOZ3"}};
    const char* const radky[3] = {"Základ daně", "Částka DPH", "Použité zboží"};
    for (int i = 0; i < 3; ++i, ++r) {
        g->addWidget(new QLabel(txtU52(radky[i])), r, 0);
        for (int j = 0; j < 3; ++j) {
            auto* e = new QLineEdit;
            e->setObjectName(QString::fromLatin1(pasma[i][j]));
            e->setReadOnly(true);
            g->addWidget(e, r, j + 1);
            pole.insert(QString::fromLatin1(pasma[i][j]), e);
        }
    }
    pridej(g, r++, 0, "EET_DIC", txtU52("DIČ poplatníka"));
    pridej(g, r++, 0, "EET_POVERDIC", txtU52("Pověřené DIČ "));
    pridej(g, r++, 0, "KCCESTSLUZ", txtU52("Celková částka v režimu DPH pro cestovní službu"));
    pridej(g, r++, 0, "KCURCENOCZ", txtU52("Částka plateb určená k násl. čerpání nebo zúčtování"));
    pridej(g, r++, 0, "KCCERPZUCT", txtU52("Částka plateb, které jsou násl. čerp. nebo zúčt. plateb"));
    g->addWidget(new QLabel(txtU52("Režim EET")), r, 0);
    LabelRezim = new QLabel;
    LabelRezim->setObjectName(QStringLiteral("LabelRezim"));
    g->addWidget(LabelRezim, r++, 1);
    hlavni->addWidget(doklad);

    auto* eet = new QGroupBox(QStringLiteral("EET"));
    auto* e = new QGridLayout(eet);
    r = 0;
    pridej(e, r++, 0, "EET_DOKLAD", txtU52("Pořadové číslo dokladu"));
    pridej(e, r++, 0, "EET_DATUM", txtU52("Datum a čas odeslání tržby"));
    pridej(e, r++, 0, "EET_IDPROV", txtU52("Číslo provozu"));
    pridej(e, r++, 0, "EET_IDPOKL", txtU52("Číslo pokladny"));
    pridej(e, r++, 0, "EET_PRVNI", txtU52("První odeslání (1 = ANO)"));
    pridej(e, r++, 0, "EET_OVERENI", txtU52("Ověřovací režim (1 = ANO)"));
    pridej(e, r++, 0, "EET_FIK", txtU52("Přidělené FIK"));
    pridej(e, r++, 0, "EET_BKP", txtU52("BKP"));
    e->addWidget(new QLabel(QStringLiteral("PKP")), r, 0);
    MemoPKP = new QPlainTextEdit;
    MemoPKP->setObjectName(QStringLiteral("MemoPKP"));
    MemoPKP->setReadOnly(true);
    MemoPKP->setMaximumHeight(140);
    e->addWidget(MemoPKP, r++, 1);
    pridej(e, r++, 0, "EET_REZIM", txtU52("Režim (0-běžný, 1-zjednodušený)"));
    pridej(e, r++, 0, "EET_CASZPRAC", txtU52("Prodleva - čas zpracování (sec)"));
    hlavni->addWidget(eet);

    auto* odpoved = new QGroupBox(txtU52("Odpověď - varování"));
    auto* o = new QVBoxLayout(odpoved);
    MemoVarovani = new QPlainTextEdit;
    MemoVarovani->setObjectName(QStringLiteral("MemoVarovani"));
    MemoVarovani->setReadOnly(true);
    o->addWidget(MemoVarovani);
    hlavni->addWidget(odpoved, 1);
}

void TFormU52::postavFrontu()
{
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, txtU52("Neodeslané tržby"));
    auto* l = new QVBoxLayout(TabSheet1);
    auto* horni = new QHBoxLayout;
    CheckBox1 = new QCheckBox(txtU52("Pouze nezpracované tržby"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    btnOdeslat = new QPushButton(txtU52("Odeslat nezpracované tržby"));
    btnOdeslat->setObjectName(QStringLiteral("btnOdeslat"));
    btnPortal = new QPushButton(txtU52("Portál EET"));
    btnPortal->setObjectName(QStringLiteral("btnPortal"));
    btnEtrzby = new QPushButton(QStringLiteral("etrzby.cz"));
    btnEtrzby->setObjectName(QStringLiteral("btnEtrzby"));
    horni->addWidget(CheckBox1);
    horni->addWidget(btnOdeslat);
    horni->addStretch(1);
    horni->addWidget(btnPortal);
    horni->addWidget(btnEtrzby);
    l->addLayout(horni);
    GridFronta = new QTableView;
    GridFronta->setObjectName(QStringLiteral("GridFronta"));
    GridFronta->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridFronta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    modelFronty_ = new MemTableModel(&Fronta, this);
    modelFronty_->setReadOnly(true);
    GridFronta->setModel(modelFronty_);
    l->addWidget(GridFronta, 1);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == TabSheet1) TabSheet1Show();
    });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(btnOdeslat, &QPushButton::clicked, this, [this] { btnOdeslatClick(); });
    connect(btnPortal, &QPushButton::clicked, this, [this] { btnPortalClick(); });
    connect(btnEtrzby, &QPushButton::clicked, this, [this] { btnEtrzbyClick(); });
}

QString TFormU52::RadkyPKP(const QString& pkp)
{
    QStringList r;
    for (int i = 0; i < pkp.size(); i += 40) r << pkp.mid(i, 40);
    return r.join(QLatin1Char('\n'));
}

void TFormU52::pFIBDataSet1AfterScroll()
{
    const bool radek = pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0;
    for (auto it = pole.begin(); it != pole.end(); ++it)
        it.value()->setText(radek ? pFIBDataSet1->FieldText(it.key()).trimmed() : QString());
    LabelRezim->setText(radek ? eetreg::TextRezimu(pFIBDataSet1->FieldValue(QStringLiteral("EET_REZIM")).toInt()) : QString());
    MemoPKP->setPlainText(radek ? RadkyPKP(pFIBDataSet1->FieldValue(QStringLiteral("EET_PKP")).toString().trimmed()) : QString());
    MemoVarovani->setPlainText(radek ? pFIBDataSet1->FieldValue(QStringLiteral("EET_VAROVANI")).toString() : QString());
}

void TFormU52::TabSheet1Show()
{
    if (frontaOtevrena_) return;
    eetreg::NactiFrontu(Fronta, CheckBox1->isChecked());
    // The queue's columns are those of the book's layout for it, with the
    // time of processing marked as its order.
    RozvrhniMrizku(GridFronta, modelFronty_, Fronta, QStringLiteral("U161"), QStringLiteral("U162"), QStringLiteral("A"), 2,
                   QStringLiteral("DATZPRAC"));
    frontaOtevrena_ = true;
}

void TFormU52::CheckBox1Click()
{
    // The filter applies to the queue once it has been shown.
    if (frontaOtevrena_) eetreg::NactiFrontu(Fronta, CheckBox1->isChecked());
}

void TFormU52::btnOdeslatClick()
{
    TDotazyOknem d;
    eetreg::KontrolaU162(true, d);
    if (frontaOtevrena_) eetreg::NactiFrontu(Fronta, CheckBox1->isChecked());
    btnObnovitClick(nullptr);
}

void TFormU52::btnPortalClick()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("https://adisspr.mfcr.cz/adistc/adis/idpr_pub/eet/eet_sluzby.faces")));
    setFocus();
}

void TFormU52::btnEtrzbyClick()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("https://www.etrzby.cz")));
    setFocus();
}

void TFormU52::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    if (rname.left(7).toUpper() != QLatin1String("TKNEET1")) return;
    // The overview is printed here, from the dialog's entries; the base prints nothing more.
    konecTisk = true;
    TFormUDQ d(this);
    d.NastavDatumy(TS001.Datum0101, TS001.Datum3112);
    if (SpustDialog(d) != QDialog::Accepted || !FormU01) return;
    const eetreg::VstupPrehledu v = d.Vstup();
    FormU01->SestavaInit();
    PocetTisku = FormU01->TiskDatTisk(eetreg::SqlPrehledu(v), [&v](db::Query& q) { eetreg::NavazPrehled(q, v); },
                                      eetreg::ParametryPrehledu(rname, v), zpus,
                                      txtU52("Nebyly nalezeny žádné záznamy !"));
}
