#include "admin/prenos/formh11.h"
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"

namespace {

QString txtH11(const char* t) { return QString::fromUtf8(t); }

QLineEdit* poleH11(QGridLayout* g, int r, int c, const char* jmeno, const char* popis)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(jmeno));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    g->addWidget(new QLabel(txtH11(popis)), r, c);
    g->addWidget(e, r, c + 1);
    return e;
}

void radekMrizkyH11(QTableWidget* g, const QStringList& hodnoty)
{
    const int r = g->rowCount();
    g->insertRow(r);
    for (int i = 0; i < hodnoty.size() && i < g->columnCount(); ++i) g->setItem(r, i, new QTableWidgetItem(hodnoty[i]));
}

QFont pismoProtokoluH11()
{
    QFont f(QStringLiteral("Courier New"), 8);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

} // namespace

TFormH90* KnihaDokladuSkladu()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* k = qobject_cast<TFormH90*>(w); k && QLatin1String(k->metaObject()->className()) == QLatin1String("TFormS13"))
            return k;
    return nullptr;
}

QStringList OznaceneDokladySkladu()
{
    TFormH90* k = KnihaDokladuSkladu();
    return k ? k->f5key : QStringList();
}

void OtevriPrenosDat()
{
    if (TH002.Kod != 0) {
        ui::ShowMessage(txtH11("Přenos dat může spustit jen správce !"));
        return;
    }
    OtevriKnihu<TFormH11>(txtH11("Přenosy dat"));
}

TFormH11::TFormH11(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormH11"));
    setWindowTitle(txtH11("Přenos dat"));
    Tabulka = "H081";
    hlidejRadekOpravy = false;
    postavDetail();
    postavStranu();
    postavPorovnani();
    btnNova->setText(txtH11("Výstup dat"));
    btnOpravit->setText(txtH11("Příjem dat"));
    ListBox1->clear();
    for (const TPolozkaH11& d : TSluzbaH11::Druhy()) {
        auto* i = new QListWidgetItem(d.text, ListBox1);
        i->setData(Qt::UserRole, d.kod);
    }
    for (const TPolozkaH11& u : TSluzbaH11::Uzly(TH002.Uzel)) new QListWidgetItem(u.text, ListBox2);
    btnNastavGenX->setEnabled(TH002.Kod == 0);
    btnOpravRoz->setEnabled(false);
    StartProhlizeni();
}

TFormH11::~TFormH11() { ZavriVzdalenou(); }

void TFormH11::postavDetail()
{
    auto* obal = new QVBoxLayout(TabList2);
    auto* horni = new QHBoxLayout;
    obal->addLayout(horni);
    auto* seznamy = new QGridLayout;
    horni->addLayout(seznamy);
    seznamy->addWidget(new QLabel(txtH11("Vyber druh dávky:")), 0, 0);
    seznamy->addWidget(new QLabel(txtH11("Vyber uzel:")), 0, 1);
    ListBox1 = new QListWidget;
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox2 = new QListWidget;
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    seznamy->addWidget(ListBox1, 1, 0);
    seznamy->addWidget(ListBox2, 1, 1);
    auto* g = new QGridLayout;
    horni->addLayout(g);
    EditDruh = poleH11(g, 0, 0, "EditDruh", "Druh dávky:");
    EditUzel = poleH11(g, 1, 0, "EditUzel", "Uzel:");
    EditDavka = poleH11(g, 2, 0, "EditDavka", "Číslo dávky:");
    EditDatum = poleH11(g, 3, 0, "EditDatum", "Datum vytvoření:");
    EditObdobi = poleH11(g, 4, 0, "EditObdobi", "Období skladu: ");
    EditVytvoril = poleH11(g, 5, 0, "EditVytvoril", "Vytvořil:");
    EditZapis = poleH11(g, 6, 0, "EditZapis", "Zápis dat:");
    EditPocet = poleH11(g, 7, 0, "EditPocet", "Počet vět:");
    btnVytvor = new QPushButton(txtH11("Vytvoř dávku"));
    btnVytvor->setObjectName(QStringLiteral("btnVytvor"));
    g->addWidget(btnVytvor, 8, 1);
    PageControlD = new QTabWidget;
    PageControlD->setObjectName(QStringLiteral("PageControlD"));
    MemoProtokol = new QPlainTextEdit;
    MemoProtokol->setObjectName(QStringLiteral("MemoProtokol"));
    MemoProtokol->setFont(pismoProtokoluH11());
    MemoProtokol->setLineWrapMode(QPlainTextEdit::NoWrap);
    GridData = new QTableWidget;
    GridData->setObjectName(QStringLiteral("GridData"));
    GridData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridData->setSelectionBehavior(QAbstractItemView::SelectRows);
    PageControlD->addTab(MemoProtokol, txtH11("Protokol"));
    PageControlD->addTab(GridData, txtH11("Data"));
    obal->addWidget(PageControlD, 1);
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    connect(ListBox2, &QListWidget::currentRowChanged, this, [this] { ListBox2Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] {
        if (ListBox2->count() == 1) btnVytvorClick();
        else ListBox2->setFocus();
    });
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { btnVytvorClick(); });
    connect(btnVytvor, &QPushButton::clicked, this, [this] { btnVytvorClick(); });
    connect(GridData, &QTableWidget::currentCellChanged, this, [this](int r) { ukazPruvodku(r); });
    for (QWidget* w : {static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(ListBox2)}) w->installEventFilter(this);
}

void TFormH11::postavStranu()
{
    RadioGroupH11A = PridejFiltrSeznamu(RadioGroupH11ABox, "RadioGroupH11A", "Zobrazit", {"Celý deník", "Výstup dat", "Příjem dat"});
    connect(RadioGroupH11A, &QButtonGroup::idClicked, this, [this](int id) { RadioGroupH11AClick(id); });
    auto* l = qobject_cast<QBoxLayout*>(Panel2->layout());
    // The older file exchange's window joins the others here when it is built.
    btnPrenWD = ui::TlacitkoPozdeji(Panel2, l, QStringLiteral("btnPrenWD"), QStringLiteral("Win <-> Dos"),
                                    txtH11("Přenos dat se starším programem (Win <-> Dos) zatím není hotov"));
    btnNastavGenX = ui::Tlacitko(Panel2, l, QStringLiteral("btnNastavGenX"), QStringLiteral("Nastav gen_ID"));
    btnAddPrenos = ui::Tlacitko(Panel2, l, QStringLiteral("btnAddPrenos"), txtH11("Přidat PRENOS"));
    connect(btnNastavGenX, &QPushButton::clicked, this, [this] { btnNastavGenXClick(); });
    connect(btnAddPrenos, &QPushButton::clicked, this, [this] { btnAddPrenosClick(); });
}

void TFormH11::ZapisProtokol(const QString& text)
{
    MemoProtokol->appendPlainText(CasProtokolu(programtime::now()) + text);
}

void TFormH11::StartProhlizeni()
{
    PageControlD->setCurrentWidget(MemoProtokol);
    for (QWidget* w : {static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(ListBox2), static_cast<QWidget*>(btnVytvor)})
        w->setEnabled(false);
    MemoProtokol->setReadOnly(true);
    btnZapsat->setText(QStringLiteral("Zapsat"));
    btnZrusit->setText(txtH11("Zrušit"));
}

void TFormH11::StartPorizeni()
{
    PageControlD->setCurrentWidget(MemoProtokol);
    if (bF9) {
        btnZapsat->setText(QStringLiteral("Zpracovat"));
        btnZrusit->setText(txtH11("Zrušit příjem"));
    }
    for (QWidget* w : {static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(ListBox2), static_cast<QWidget*>(btnVytvor)})
        w->setEnabled(true);
    btnZapsat->setEnabled(false);
    kontext = TKontextPrenosu{TH002.Nazev.str().trimmed(), TH002.CisloFirmy, TH002.Uzel, TH002.CU,
                              TH002.Uzivatel.str().trimmed(), TS001.Obdobi, programtime::now()};
    kontext.cas = QDateTime(kontext.cas.date(), QTime(kontext.cas.time().hour(), kontext.cas.time().minute()));
    kontext.stanice = TH002.LanCisloPC;
    EditDatum->setText(kontext.cas.toString(QStringLiteral("dd.MM.yyyy hh.mm")));
    EditObdobi->setText(QString::number(kontext.obdobi));
    EditVytvoril->setText(kontext.uzivatel);
    btnVytvor->setText(bF9 ? txtH11("Načti průvodky") : txtH11("Vytvoř dávku"));
    for (QLineEdit* e : {EditDruh, EditUzel, EditDavka, EditZapis, EditPocet}) e->clear();
    MemoProtokol->clear();
    MemoProtokol->setReadOnly(false);
    GridData->clear();
    GridData->setRowCount(0);
    vyber = TVyberDavky();
    pruvodky.clear();
    if (ListBox1->count() == 0) {
        ui::ShowMessage(txtH11("Není nastaven výstup žádného druhu dat !"));
        return;
    }
    ListBox1->setCurrentRow(0);
    ListBox1Click();
    if (ListBox2->count() > 0) ListBox2->setCurrentRow(0);
    ListBox2Click();
    ListBox1->setFocus();
}

void TFormH11::ListBox1Click()
{
    QListWidgetItem* i = ListBox1->currentItem();
    if (!i) return;
    druhDat = i->data(Qt::UserRole).toString();
    EditDruh->setText(druhDat + QLatin1Char('-') + i->text());
    ListBox2Click();
}

void TFormH11::ListBox2Click()
{
    QListWidgetItem* i = ListBox2->currentItem();
    if (!i || (!bF2 && !bF9)) return;
    EditUzel->setText(i->text());
    proUzel = i->text().section(QStringLiteral(" - "), 0, 0).trimmed().toInt();
    const TDruhDavky* d = DruhDavky(druhDat);
    zpusobPren = d ? TSluzbaH11::Zpusob(d->tabulka, proUzel) : QString();
    if (zpusobPren != QLatin1String("3")) {
        EditZapis->setText(txtH11("automatický přenos"));
        btnVytvor->setEnabled(false);
        return;
    }
    const QString adres = TSluzbaH11::AdresOut(proUzel);
    adresar = SlozkaUzlu(adres);
    TSluzbaH11::UklidSlozky(adresar, kontext);
    EditZapis->setText(adres.isEmpty() ? adresar : adres);
    btnVytvor->setEnabled(true);
}

void TFormH11::btnVytvorClick()
{
    if (!btnVytvor->isEnabled()) return;
    if (bF9) nactiPruvodky();
    else vyberDavky();
}

void TFormH11::vyberDavky()
{
    MemoProtokol->clear();
    try {
        if (druhDat == QLatin1String("KS") && !ProvedUkon(TVystupDat::UkonKontrolnihoStavu(TH002.Uzel))) return;
        QStringList oznacene;
        if (druhDat == QLatin1String("SD")) {
            const QStringList z = OznaceneDokladySkladu();
            if (!z.isEmpty() && ui::Question(txtH11("Přenést označené (%1) doklady ?").arg(z.size()))) oznacene = z;
        }
        vyber = TSluzbaH11::Vyber(druhDat, proUzel, TH002.Uzel, oznacene);
    } catch (const TChybaKnihy& e) {
        ui::ShowMessage(e.zprava);
        return;
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    EditDavka->setText(QString::number(vyber.nahled));
    EditPocet->setText(QString::number(vyber.radky.size()));
    EditZapis->setText(vyber.souborova() ? vyber.slozka : txtH11("automatický přenos"));
    MemoProtokol->appendPlainText(TVystupDat::RadekVyberu(kontext, int(vyber.radky.size())));
    GridData->clear();
    GridData->setRowCount(0);
    GridData->setColumnCount(1);
    GridData->setHorizontalHeaderLabels({txtH11("Vybrané záznamy")});
    for (const TRadekVyberu& r : vyber.radky) radekMrizkyH11(GridData, {r.protokol});
    if (vyber.radky.empty()) {
        ui::ShowMessage(txtH11("Pro přenos dat nebyly vybrány žádné data !"));
        btnZrusitClick();
        return;
    }
    btnZapsat->setEnabled(true);
}

void TFormH11::nactiPruvodky()
{
    PageControlD->setCurrentWidget(GridData);
    plnimSeznam_ = true;
    GridData->clear();
    GridData->setRowCount(0);
    const QStringList sloupce{QStringLiteral("Davka"), QStringLiteral("DruhDat"), QStringLiteral("Uzel"), QStringLiteral("NazevUzlu"),
                              QStringLiteral("ProUzel"), QStringLiteral("NazevProUzel"), QStringLiteral("DatZapis"),
                              QStringLiteral("NazevFirmy")};
    GridData->setColumnCount(int(sloupce.size()));
    GridData->setHorizontalHeaderLabels(sloupce);
    try {
        pruvodky = TPrijemDat::NactiPruvodky(adresar, druhDat);
    } catch (const TChybaKnihy& e) {
        pruvodky.clear();
        ui::ShowMessage(e.zprava);
    }
    for (const TPruvodka& p : pruvodky)
        radekMrizkyH11(GridData, {QString::number(p.davka), p.druhDat, QString::number(p.uzel), p.nazevUzlu, QString::number(p.proUzel),
                                  p.nazevProUzel, p.datZapis, p.nazevFirmy});
    plnimSeznam_ = false;
    btnZapsat->setEnabled(!pruvodky.empty());
    if (!pruvodky.empty()) {
        GridData->setCurrentCell(0, 0);
        ukazPruvodku(0);
    }
}

void TFormH11::ukazPruvodku(int radek)
{
    if (plnimSeznam_ || !bF9 || radek < 0 || radek >= int(pruvodky.size())) return;
    const QString t = TPrijemDat::Protokol(pruvodky[size_t(radek)], adresar);
    if (!t.isEmpty()) MemoProtokol->setPlainText(t);
}

void TFormH11::btnZapsatClick(QObject*)
{
    if (!bF2 && !bF9) return;
    if (bF9) {
        const int r = GridData->currentRow();
        if (r < 0 || r >= int(pruvodky.size())) return;
        QString otazka = txtH11("Opravdu chcete provést příjem dat ?");
        if (pruvodky[size_t(r)].proUzel != TH002.Uzel) otazka = txtH11("Dávka není určeno pro místní uzel !") + QLatin1Char('\r') + otazka;
        if (!ui::Question(otazka)) return;
    }
    ZapisVlastnimUkonem([this] { return bF9 ? zapisPrijmu() : zapisVystupu(); });
}

bool TFormH11::zapisVystupu()
{
    if (proUzel == 0 || !vyber.druh) {
        ui::ShowMessage(txtH11("Nebyl vybrán cílový uzel !"));
        return false;
    }
    TZapsanaDavka z;
    const bool ok = ProvedUkon(TVystupDat::Zapis(vyber, MemoProtokol->toPlainText(), kontext, z));
    if (!ok) {
        TVystupDat::ZahodSoubory(z);
        return false;
    }
    QString chyba;
    if (!TVystupDat::DokonciSoubory(z, &chyba)) ui::ErrorBox(chyba);
    MemoProtokol->setPlainText(QString(z.protokol).remove(QLatin1Char('\r')));
    ui::ShowMessage(txtH11("Dávka %1%2 byla zapsána !").arg(vyber.druh->druh).arg(z.davka));
    return true;
}

bool TFormH11::zapisPrijmu()
{
    const int r = GridData->currentRow();
    if (r < 0 || r >= int(pruvodky.size())) return false;
    QString zprava;
    TKontextPrenosu k = kontext;
    k.cas = programtime::now();
    if (!ProvedUkon(TPrijemDat::Prijem(pruvodky[size_t(r)], adresar, MemoProtokol->toPlainText(), k, zprava))) return false;
    ui::ShowMessage(zprava);
    return true;
}

void TFormH11::RadioGroupH11AClick(int id)
{
    f5editW2 = id == 1 ? QStringLiteral("(PROUZEL <> %1)").arg(TH002.Uzel)
               : id == 2 ? QStringLiteral("(PROUZEL = %1)").arg(TH002.Uzel) : QString();
    OpenDS1();
    if (DBGrid1->isVisible()) DBGrid1->setFocus();
}

bool TFormH11::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && (o == ListBox1 || o == ListBox2)) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (o == ListBox1 && ListBox2->count() != 1) ListBox2->setFocus();
            else btnVytvorClick();
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress && (o == EditSklad || o == EditPocetR)) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            DBEditA31Enter();
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}
