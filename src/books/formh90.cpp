#include "books/formh90.h"
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include "books/nactitabulku.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/denik.h"
#include "shared/formh02.h"
#include "shared/log.h"
#include "shared/parametry.h"
#include "shared/tu001.h"
#include "shared/sqlbuild.h"
#include "shared/statusbar.h"
#include "shared/datamodule1.h"
#include "shared/hlavniokno.h"
#include "shared/th002.h"
#include "shared/zpravy.h"

namespace {

QString chyba(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// Sorted list of texts without regard to letter case: the position where `s` stands or would stand.
int hledej(const QStringList& l, const QString& s, bool& nalezen)
{
    auto it = std::lower_bound(l.begin(), l.end(), s, [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    nalezen = it != l.end() && it->compare(s, Qt::CaseInsensitive) == 0;
    return int(it - l.begin());
}

QPushButton* tlacitko(QWidget* parent, QLayout* lay, const QString& text, const char* name)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setFocusPolicy(Qt::NoFocus);
    lay->addWidget(b);
    return b;
}

// The column name in an order item: without a table alias and a direction.
QString sloupecPoradi(QString s)
{
    s = s.trimmed();
    const int mezera = s.indexOf(QLatin1Char(' '));
    if (mezera > 0) s = s.left(mezera);
    const int tecka = s.lastIndexOf(QLatin1Char('.'));
    if (tecka >= 0) s = s.mid(tecka + 1);
    return s.toUpper();
}

}   // namespace

TFormH90::TFormH90(bool& otevreno, QWidget* parent) : OknoModulu(otevreno, parent)
{
    setWindowTitle(QStringLiteral("Kniha"));
    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(0, 0, 0, 0);
    hlavni->setSpacing(0);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(25);
    auto* p1 = new QHBoxLayout(Panel1);
    p1->setContentsMargins(2, 0, 2, 0);
    btnPrvni = tlacitko(Panel1, p1, QStringLiteral("|<"), "btnPrvni");
    btnPredchozi = tlacitko(Panel1, p1, QStringLiteral("<"), "btnPredchozi");
    btnDalsi = tlacitko(Panel1, p1, QStringLiteral(">"), "btnDalsi");
    btnPosledni = tlacitko(Panel1, p1, QStringLiteral(">|"), "btnPosledni");
    btnNova = tlacitko(Panel1, p1, QStringLiteral("Nová    (F2)"), "btnNova");
    btnOpravit = tlacitko(Panel1, p1, QStringLiteral("Opravit  (F9)"), "btnOpravit");
    btnZapsat = tlacitko(Panel1, p1, QStringLiteral("Zapsat"), "btnZapsat");
    btnZrusit = tlacitko(Panel1, p1, QStringLiteral("Zrušit položku"), "btnZrusit");
    btnObnovit = tlacitko(Panel1, p1, QStringLiteral("Obnovit data"), "btnObnovit");
    btnZavrit = tlacitko(Panel1, p1, QStringLiteral("Zavřít knihu"), "btnZavrit");
    p1->addStretch();
    DateTimePicker1 = new QDateEdit(Panel1);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    p1->addWidget(DateTimePicker1);
    hlavni->addWidget(Panel1);

    auto* stred = new QHBoxLayout;
    stred->setSpacing(0);
    hlavni->addLayout(stred, 1);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabList1 = new QWidget;
    TabList1->setObjectName(QStringLiteral("TabList1"));
    TabList2 = new QWidget;
    TabList2->setObjectName(QStringLiteral("TabList2"));
    PageControl1->addTab(TabList1, QStringLiteral("Seznam"));
    PageControl1->addTab(TabList2, QStringLiteral("Detail"));
    auto* l1 = new QVBoxLayout(TabList1);
    l1->setContentsMargins(0, 0, 0, 0);
    DBGrid1 = new QTableView(TabList1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->setDefaultSectionSize(18);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->installEventFilter(this);
    l1->addWidget(DBGrid1);
    stred->addWidget(PageControl1, 1);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedWidth(112);
    auto* p2 = new QVBoxLayout(Panel2);
    p2->setContentsMargins(2, 2, 2, 2);
    btnF3 = tlacitko(Panel2, p2, QStringLiteral("Hledej  (F3)"), "btnF3");
    btnF4 = tlacitko(Panel2, p2, QStringLiteral("Třídit     (F4)"), "btnF4");
    btnF5 = tlacitko(Panel2, p2, QStringLiteral("Filtr        (F5)"), "btnF5");
    CheckBoxF5zak = new QCheckBox(QStringLiteral("Základní ..."), Panel2);
    CheckBoxF5zak->setObjectName(QStringLiteral("CheckBoxF5zak"));
    p2->addWidget(CheckBoxF5zak);
    btnF6 = tlacitko(Panel2, p2, QStringLiteral("Tisk        (F6)"), "btnF6");
    btnCF8 = tlacitko(Panel2, p2, QStringLiteral("Akce  (Ctrl-F8)"), "btnCF8");
    btnSF3 = tlacitko(Panel2, p2, QStringLiteral("Najdi další"), "btnSF3");
    btnCF10 = tlacitko(Panel2, p2, QStringLiteral("Nastavení"), "btnCF10");
    p2->addStretch();
    auto* zobrazit = new QLabel(QStringLiteral("Zobrazit"), Panel2);
    p2->addWidget(zobrazit);
    rbVsechny = new QRadioButton(QStringLiteral("Všechny"), Panel2);
    rbOznacene = new QRadioButton(QStringLiteral("Označené"), Panel2);
    p2->addWidget(rbVsechny);
    p2->addWidget(rbOznacene);
    stred->addWidget(Panel2);

    InfoPanel = new QLabel(QStringLiteral("INFO"), this);
    InfoPanel->setObjectName(QStringLiteral("InfoPanel"));
    InfoPanel->setStyleSheet(QStringLiteral("background:#87CEEB;color:red;padding:8px;"));
    InfoPanel->hide();
    MenuF4 = new QMenu(this);
    MenuF8 = new QMenu(this);
    btnF4->setMenu(MenuF4);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { if (!MenuF8->isEmpty()) MenuF8->popup(DBGrid1->viewport()->mapToGlobal(p)); });

    pFIBDataSet1 = new TSeznamKnihy(this);
    DataSource1 = new TSeznamKnihyModel(pFIBDataSet1, this);
    DataSource1->oznacena = [this](int row) { return !f5key.isEmpty() && JeOznacena(klicRadku(row)); };
    DBGrid1->setModel(DataSource1);

    connect(btnNova, &QPushButton::clicked, this, [this] { btnNovaClick(btnNova); });
    connect(btnOpravit, &QPushButton::clicked, this, [this] { btnOpravitClick(btnOpravit); });
    connect(btnZapsat, &QPushButton::clicked, this, [this] { btnZapsatClick(btnZapsat); });
    connect(btnZrusit, &QPushButton::clicked, this, [this] { btnZrusitClick(btnZrusit); });
    connect(btnObnovit, &QPushButton::clicked, this, [this] { btnObnovitClick(btnObnovit); });
    connect(btnZavrit, &QPushButton::clicked, this, [this] { btnZavritClick(btnZavrit); });
    connect(btnF3, &QPushButton::clicked, this, [this] { btnF3Click(btnF3); });
    connect(btnF6, &QPushButton::clicked, this, [this] { btnF6Click(btnF6); });
    connect(btnPrvni, &QPushButton::clicked, this, [this] { pFIBDataSet1->First(); });
    connect(btnPredchozi, &QPushButton::clicked, this, [this] { pFIBDataSet1->Prior(); });
    connect(btnDalsi, &QPushButton::clicked, this, [this] { pFIBDataSet1->Next(); });
    connect(btnPosledni, &QPushButton::clicked, this, [this] {
        pFIBDataSet1->FetchAll();
        pFIBDataSet1->setCurrent(pFIBDataSet1->RecordCount() - 1);
    });
    connect(CheckBoxF5zak, &QCheckBox::toggled, this, [this](bool on) {
        if (!vytvoreno_ || f5zak == on) return;
        f5zak = on;
        UlozKlice();
        OpenDS1();
        NastKlice();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (vracimStranku_) return;
        if (!PageControl1Changing(i)) {
            vracimStranku_ = true;
            PageControl1->setCurrentIndex(predchoziStranka_);
            vracimStranku_ = false;
            return;
        }
        predchoziStranka_ = i;
        PageControl1Change(i);
    });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        DBGrid1TitleClick(c, QApplication::keyboardModifiers() & Qt::ShiftModifier);
    });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int w) {
        auto& s = DataSource1->sloupceRef();
        if (c >= 0 && c < int(s.size())) s[size_t(c)].width = w;
    });
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int row) {
        vyberRadekVGridu(row);
        UkazPozici1();
    });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { if (i.isValid()) pFIBDataSet1->setCurrent(i.row()); });
}

TFormH90::~TFormH90()
{
    // A loader still fetching the list must end before the list goes.
    pFIBDataSet1->cekejNaNacteni();
    if (vytvoreno_) {
        ZapisDenikQry(nullptr, Tabulka, QStringLiteral("CLOSE"), QStringLiteral("Zavření knihy"), QString(), QString());
        settings::write(klicRegistru(), QStringLiteral("F4_poradi"), QString::number(f4por));
        if (bF2 || bF9) {
            rusime_ = true;
            TFormH90::btnZrusitClick(nullptr);
        }
    }
    if (DataModule1 && DataModule1->handleAktivniOkno == this) DataModule1->handleAktivniOkno = nullptr;
}

QString TFormH90::klicRegistru() const
{
    return QStringLiteral("\\Software\\Korvantis\\Kniha_") + Tabulka.str();
}

// ---------------------------------------------------------------- creation

void TFormH90::Vytvor()
{
    if (PlochaOken() && parentWidget() == PlochaOken()) setGeometry(PlochaOken()->rect());
    autoSavePol = false;
    QString programDir = FormH02 ? FormH02->programDir : QString();
    autoSaveFName = programDir + TH002.WrkDirName + QLatin1Char('/') + Tabulka.str() + QStringLiteral("_as1.dat");
    poprveOnAct = true;
    bylaKontrolaPredZap = false;
    bF2 = bF9 = false;
    f4por = 1;
    pklic = 1;
    opakujF2 = false;
    seznamGrid = 1;
    textZap = QStringLiteral("změny");
    f5key.clear();
    fxkey.clear();
    seznamZmen.clear();
    tabelator.clear();
    NastavNacitani(false);
    btnZapsat->setEnabled(false);
    btnSF3->setEnabled(false);
    rbVsechny->setChecked(true);

    db::Database& data = DataModule1->pFIBDBData;
    pFIBTransactionU1 = std::make_unique<db::Transaction>(data);
    QryDenik = std::make_unique<db::Query>(*pFIBTransactionU1);
    QryDenik->setSql(QString::fromUtf8(SqlZapisDeniku));
    TransRecordCount = std::make_unique<db::Transaction>(data, db::Transaction::ReadOnly);
    QryRecordCount = std::make_unique<db::Query>(*TransRecordCount);
    pFIBDataSet1->setDatabase(&data);

    NactiDefiniciKnihy();
    NastavSloupce();
    NactiPoleF3();
    NactiPoradiF4();
    NactiPodminkyF5();
    NactiNastaveni();

    bool ok = false;
    const int f4 = settings::read(klicRegistru(), QStringLiteral("F4_poradi")).toString().toInt(&ok);
    f4por = (ok && f4 > 0) ? f4 : 1;

    stavKnihy = QStringLiteral("Prohlížení ");
    zahlaviTisku = nazevKnihy2 + QStringLiteral(" - tiskové sestavy");
    btnZavrit->setToolTip(nazevKnihy2);

    NastavZakladniFiltr();
    f5zak = !f5editW1.isEmpty();
    CheckBoxF5zak->setEnabled(f5zak);
    CheckBoxF5zak->setChecked(f5zak);

    if (Q1order.isEmpty()) {
        if (f4por >= 1 && f4por <= 15) Q1order = f4param[f4por].Nazev.trimmed();
    } else {
        f4por = 1;
    }
    vytvoreno_ = true;
    ZapniFiltr1();
    PageControl1->setCurrentIndex(0);
    OpenDS1();
    ZapisDenikQry(nullptr, Tabulka, QStringLiteral("OPEN"), QStringLiteral("Otevření knihy"), QString(), QString());
}

// ---------------------------------------------------------------- definitions

void TFormH90::Query1InitA(const QString& kodNaz, int zpus)
{
    try {
        db::Transaction t(DataModule1->pFIBDBSys, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("select case when KodNaz = :KodNaz then 1 else 2 end as PorNaz,\n"
                                      "       A.*\n"
                                      "  from HCQ1 A\n"
                                      " where (A.TABULKA = :TABULKA)\n"
                                      " order by 1"));
        q.ParamByName(QStringLiteral("KodNaz")).setString(kodNaz);
        q.ParamByName(QStringLiteral("TABULKA")).setString(Tabulka);
        q.ExecQuery();
        if (!q.Eof()) {
            Q1dotaz = q.FieldByName(QStringLiteral("DOTAZ")).AsString().trimmed();
            if (zpus == 0) {
                Q1where = q.FieldByName(QStringLiteral("PODMINKA")).AsString().trimmed();
                Q1order = q.FieldByName(QStringLiteral("TRIDENI")).AsString().trimmed();
                klic1a = q.FieldByName(QStringLiteral("KLIC1A")).AsString().trimmed();
                klic1b = q.FieldByName(QStringLiteral("KLIC1B")).AsString().trimmed();
                klic1c = q.FieldByName(QStringLiteral("KLIC1C")).AsString().trimmed();
                nazevKnihy2 = q.FieldByName(QStringLiteral("POPIS")).AsString().trimmed();
                // A third key column without a second one would ask for a field
                // without a name: it moves up into the second place.
                if (klic1b.isEmpty() && !klic1c.isEmpty()) std::swap(klic1b, klic1c);
            }
        }
        q.Close();
        t.rollbackQuietly();
    } catch (const std::exception& e) {
        ZapisLog(chyba(e));
    }
    Q1uzivp.clear();
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("select Podminka\n  from H019\n where (TABULKA = :TABULKA) and (CU = :CU)"));
        q.ParamByName(QStringLiteral("TABULKA")).setString(Tabulka);
        q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
        q.ExecQuery();
        if (!q.Eof()) Q1uzivp = q.FieldByName(QStringLiteral("PODMINKA")).AsString().trimmed();
        q.Close();
        t.rollbackQuietly();
    } catch (const std::exception& e) {
        ZapisLog(chyba(e));
    }
}

void TFormH90::NactiDefiniciKnihy()
{
    Query1InitA(QString(), 0);
    // A user who approves received invoices sees those of his approval steps.
    if (Tabulka.str() == QLatin1String("H021") && Q1uzivp.isEmpty() && TU001.FPSchvalZp > 0 && TH002.Stupen.str() == QLatin1String("1"))
        Q1uzivp = QStringLiteral("(Faktura in (select distinct Faktura from H046 where CUS = %1))").arg(TH002.CU);
    const int from = Q1dotaz.indexOf(QLatin1String("FROM"), 0, Qt::CaseInsensitive);
    TabPohl = from >= 0 ? Q1dotaz.mid(from + 4).trimmed().left(4) : QString();
    TabKeyF = klic1a;
    pklic = 1;
    if (!klic1b.isEmpty()) { TabKeyF += QLatin1Char(';') + klic1b; pklic = 2; }
    if (!klic1c.isEmpty()) { TabKeyF += QLatin1Char(';') + klic1c; pklic = 3; }
    static const QHash<QString, QString> obnov = {
        {QStringLiteral("H031"), QStringLiteral("SELECT * FROM H031 WHERE (CISLO = :OLD_CISLO)")},
        {QStringLiteral("H052"), QStringLiteral("SELECT * FROM H052 WHERE (ZDROJ = :OLD_ZDROJ) AND (DOKLAD = :OLD_DOKLAD) AND (RADEK = :OLD_RADEK)")},
        {QStringLiteral("H021"), QStringLiteral("SELECT * FROM H021 WHERE (FAKTURA = :OLD_FAKTURA)")},
        {QStringLiteral("H023"), QStringLiteral("SELECT * FROM H023 WHERE (FAKTURA = :OLD_FAKTURA)")},
        {QStringLiteral("H025"), QStringLiteral("SELECT * FROM H025 WHERE (KNIHA = :OLD_KNIHA) AND (ZNAK = :OLD_ZNAK) AND (DOKLAD = :OLD_DOKLAD)")},
        {QStringLiteral("H043"), QStringLiteral("SELECT * FROM H043 WHERE (KNIHA = :OLD_KNIHA) AND (VYPIS = :OLD_VYPIS)")},
        {QStringLiteral("H027"), QStringLiteral("SELECT * FROM H027 WHERE (DOKLAD = :OLD_DOKLAD) AND (RADEK = :OLD_RADEK)")},
        {QStringLiteral("H055"), QStringLiteral("SELECT * FROM H055 WHERE (KOD = :OLD_KOD) AND (CISLO = :OLD_CISLO)")},
        {QStringLiteral("H042"), QStringLiteral("SELECT * FROM H042 WHERE (TYP = :OLD_TYP) AND (KOD = :OLD_KOD) AND (DOKLAD = :OLD_DOKLAD) AND (RADEK = :OLD_RADEK)")},
        {QStringLiteral("S010"), QStringLiteral("SELECT * FROM S010 WHERE (CISLO = :OLD_CISLO)")},
        {QStringLiteral("V010"), QStringLiteral("SELECT * FROM S010 WHERE (CISLO = :OLD_CISLO)")},
        {QStringLiteral("S011"), QStringLiteral("SELECT * FROM S011 WHERE (SKLAD = :OLD_SKLAD) AND (CISLO = :OLD_CISLO)")},
        {QStringLiteral("S017"), QStringLiteral("select Vypis,max(DatumUz) as DatumUz,sum(PocStav) as PocStav,sum(Trzby) as Trzby,       sum(OstPrijmy) as OstPrijmy,sum(OstVydaje) as OstVydaje,sum(OdvodTrzeb) as OdvodTrzeb,       sum(PocStav + Trzby + OstPrijmy - OstVydaje - OdvodTrzeb) as Zustatek,       max(A.Kniha) as Kniha, max(A.Uzel) as Uzel, max(H014.Nazev) as Nazev  from S017 A left join H014 on H014.Uzel = A.Uzel where (Vypis = :OLD_VYPIS) group by Vypis")},
        {QStringLiteral("S021"), QStringLiteral("SELECT * FROM S021 WHERE (DOKLAD = :OLD_DOKLAD)")},
        {QStringLiteral("S041"), QStringLiteral("SELECT * FROM S041 WHERE (EVIDCIS = :OLD_EVIDCIS)")},
        {QStringLiteral("S043"), QStringLiteral("SELECT * FROM S043 WHERE (EVIDCIS = :OLD_EVIDCIS)")},
        {QStringLiteral("S025"), QStringLiteral("SELECT * FROM S025 WHERE (DOKLAD = :OLD_DOKLAD)")},
        {QStringLiteral("S131"), QStringLiteral("SELECT * FROM S131 WHERE (DOKLAD = :OLD_DOKLAD)")},
        {QStringLiteral("V021"), QStringLiteral("SELECT * FROM V021 WHERE (ZAKAZKA = :OLD_ZAKAZKA)")},
        {QStringLiteral("V046"), QStringLiteral("SELECT * FROM V046 WHERE (CISLOVP = :OLD_CISLOVP)")},
    };
    Q1obnov = obnov.value(Tabulka.str());
}

namespace {
template <int N>
int nactiSeznam(const QString& tabulka, const QString& tab, TF3Param (&pole)[N])
{
    int n = 0;
    try {
        db::Transaction t(DataModule1->pFIBDBSys, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("SELECT * FROM %1 WHERE (TABULKA=:TABULKA AND PORADI>0) ORDER BY PORADI").arg(tab));
        q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka);
        // Rows past the fifteenth have no place and are left out.
        for (q.ExecQuery(); !q.Eof() && n < N - 1; q.Next()) {
            ++n;
            pole[n].Nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
            pole[n].Popis = q.FieldByName(QStringLiteral("POPIS")).AsString().trimmed();
        }
        q.Close();
        t.rollbackQuietly();
    } catch (const std::exception& e) {
        ZapisLog(chyba(e));
    }
    return n;
}
}   // namespace

void TFormH90::NactiPoleF3()
{
    f3pocet = nactiSeznam(Tabulka, QStringLiteral("HCF3"), f3param);
}

void TFormH90::NactiPoradiF4()
{
    const int n = nactiSeznam(Tabulka, QStringLiteral("HCF4"), f4param);
    MenuF4->clear();
    for (int i = 1; i <= n; ++i) {
        QAction* a = MenuF4->addAction(f4param[i].Popis);
        a->setObjectName(QStringLiteral("mnuF4_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] {
            if (bF2 || bF9) return;
            f4por = i;
            f4naz = f4param[i].Popis;
            Q1order = f4param[i].Nazev.trimmed();
            UlozKlice();
            OpenDS1();
            NastKlice();
        });
    }
}

void TFormH90::NactiPodminkyF5()
{
    f5poc = 0;
    try {
        db::Transaction t(DataModule1->pFIBDBSys, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("SELECT * FROM HCF5 WHERE (TABULKA=:TABULKA AND PORADI>0) ORDER BY PORADI"));
        q.ParamByName(QStringLiteral("TABULKA")).setString(Tabulka);
        for (q.ExecQuery(); !q.Eof() && f5poc < 20; q.Next()) {
            TZadaniF5& z = f5par[++f5poc];
            z.Typ = q.FieldByName(QStringLiteral("TYP")).AsInteger();
            z.Popis = q.FieldByName(QStringLiteral("POPIS")).AsString().trimmed();
            z.Nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
            z.Min.clear();
            z.Max.clear();
        }
        q.Close();
        t.rollbackQuietly();
    } catch (const std::exception& e) {
        ZapisLog(chyba(e));
    }
    for (int i = f5poc + 1; i <= 20; ++i) f5par[i] = TZadaniF5{};
}

void TFormH90::NastavSloupce()
{
    TSloupce s;
    ColumnsInit(s, Tabulka, QString(), QString(), 1, Q1order);
    DataSource1->setSloupce(s);
    for (int i = 0; i < int(s.size()); ++i)
        if (s[size_t(i)].width > 0) DBGrid1->setColumnWidth(i, s[size_t(i)].width);
}

void TFormH90::UlozSirky()
{
    ColumnsSave1(DataSource1->sloupce(), Tabulka, QString(), QString(), 1, fontSize1, fontSize1);
}

void TFormH90::NactiNastaveni()
{
    if (!FormH02 || !DataModule1->pFIBDBSys.connected()) return;
    try {
        const QString t = Tabulka.str();
        // The switch of the refresh is kept under the shared owner, where the
        // settings dialog writes it.
        vypniObnov = VratParam(VlastnikInstalace, t + QStringLiteral("NOREFR")) == QLatin1String("A");
        vyhledF3 = VratParam(VlastnikInstalace, t + QStringLiteral("F3A")) == QLatin1String("A");
        filtrKnihy1 = VratParam(VlastnikInstalace, t + QStringLiteral("FILTR1")) == QLatin1String("A");
        auto velikost = [](const QString& s) {
            bool ok = false;
            const int v = s.toInt(&ok);
            return (ok && v >= 8 && v <= 20) ? v : 10;
        };
        const int f1 = velikost(VratParam(TH002.LanCisloPC, t + QStringLiteral("FSIZE1")));
        TSloupce s = DataSource1->sloupce();
        SirkaPodlePisma(s, fontSize1, f1);
        DataSource1->setSloupce(s);
        fontSize1 = f1;
        QFont f = DBGrid1->font();
        f.setPointSize(fontSize1);
        DBGrid1->setFont(f);
        for (int i = 0; i < int(s.size()); ++i)
            if (s[size_t(i)].width > 0) DBGrid1->setColumnWidth(i, s[size_t(i)].width);
        fontSize2 = velikost(VratParam(TH002.LanCisloPC, t + QStringLiteral("FSIZE2")));
    } catch (const std::exception& e) {
        ZapisLog(chyba(e));
    }
}

// ---------------------------------------------------------------- the list

void TFormH90::NastavQ1()
{
    Q1dotazX = Q1dotaz;
    Q1orderX = Q1order;
}

void TFormH90::OpenDS1()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DBGrid1->setEnabled(false);
    try {
        pFIBDataSet1->Close();
        pFIBDataSet1->SelectSQL.clear();
        NastavQ1();
        QStringList sql = Q1dotazX.split(QLatin1Char('\n'));
        QString spojka = QStringLiteral(" where ");
        auto pridej = [&](const QString& podm) {
            PridejPodminku(sql, spojka + podm);
            spojka = QStringLiteral("   and ");
        };
        if (!Q1where.isEmpty()) pridej(Q1where);
        if (f5zak && !f5editW1.isEmpty()) pridej(f5editW1);
        if (!f5editW2.isEmpty()) pridej(f5editW2);
        if (!f5editW3.isEmpty()) pridej(f5editW3);
        if (Tabulka.str() == QLatin1String("H031") && TH002.CU > 0) pridej(QStringLiteral("coalesce(OmezeniZprac,0) = 0"));
        if (!Q1uzivp.isEmpty() && !Q1uzivp.startsWith(QLatin1Char('#'))) pridej(Q1uzivp);
        if (!Q1orderX.isEmpty()) {
            QString o = Q1orderX;
            if (Tabulka.str() == QLatin1String("S011"))
                for (const char* n : {"CISLO", "NAZEV", "POPIS", "MJ", "PCENA"})
                    o.replace(QLatin1String(n), QStringLiteral("A.") + QLatin1String(n));
            sql << QStringLiteral(" ORDER BY ") + o;
        }
        pFIBDataSet1->SelectSQL = sql;
        pFIBDataSet1->UpdateTableName = TabPohl;
        pFIBDataSet1->KeyFields = TabKeyF;
        pFIBDataSet1->RefreshSQL = Q1obnov;
        pFIBDataSet1->Open(qMax(100, DBGrid1->height() / 16 + 10));
        TimeLastRefresh = pFIBDataSet1->openedAtMs;
        DBGrid1->setEnabled(true);
        NastavPocetVet1();
        vyberRadekVGridu(pFIBDataSet1->current());
        UkazPozici1();
        // Title colours by the order: first column aqua, second money green, third lime.
        auto& s = DataSource1->sloupceRef();
        const QStringList por = Q1order.split(QLatin1Char(','), Qt::SkipEmptyParts);
        static const QColor barvy[3] = {QColor(0, 255, 255), QColor(0xC0, 0xDC, 0xC0), QColor(0, 255, 0)};
        for (auto& c : s) {
            c.titleColor = QColor(0xA6, 0xCA, 0xF0);
            for (int i = 0; i < std::min<int>(3, int(por.size())); ++i)
                if (sloupecPoradi(por[i]) == c.field.toUpper()) c.titleColor = barvy[i];
        }
        DataSource1->obnovTitulky();
    } catch (const std::exception& e) {
        errText = chyba(e);
        msgText = QStringLiteral("Nelze otevřít knihu - ") + nazevKnihy2;
        pFIBDataSet1->Close();
        DataModule1->ZapisDenik1(Tabulka, klic123(), QStringLiteral("TFormH90.OpenDS1"), msgText, errText);
        ZapisLog(errText);
        DBGrid1->setEnabled(true);
        QApplication::restoreOverrideCursor();
        ui::ShowMessage(msgText);
        return;
    }
    QApplication::restoreOverrideCursor();
}

void TFormH90::NastavPocetVet1()
{
    PocetVet1 = 0;
    if (!QryRecordCount->sql().isEmpty() && QryRecordCount->database().connected()) {
        try {
            TransRecordCount->rollbackQuietly();
            QryRecordCount->ExecQuery();
            PocetVet1 = QryRecordCount->field(0).AsInteger();
            QryRecordCount->Close();
            TransRecordCount->rollbackQuietly();
        } catch (const std::exception& e) {
            TransRecordCount->rollbackQuietly();
            errText = chyba(e);
            msgText = QStringLiteral("Nelze zjistit počet vět - ") + nazevKnihy2;
            DataModule1->ZapisDenik1(Tabulka, klic123(), QStringLiteral("TFormH90.NastavPocetVet1"), msgText, errText);
            ZapisLog(errText);
            UkazPrubeh(msgText);
            PocetVet1 = 0;
        }
    } else {
        PocetVet1 = pFIBDataSet1->RecordCount();
    }
}

void TFormH90::DBGrid1TitleClick(int column, bool shift)
{
    if (bF2 || bF9) return;
    const int f = DataSource1->fieldAt(column);
    if (f < 0) return;
    const QString pole = pFIBDataSet1->fieldName(f).toUpper();
    if (!JeIdentifikator(pole)) return;
    if (shift && !Q1order.contains(pole)) Q1order = Q1order.isEmpty() ? pole : Q1order + QLatin1Char(',') + pole;
    else Q1order = pole;
    UlozKlice();
    OpenDS1();
    pFIBDataSet1->FetchAll();
    NastKlice();
    UkazPozici1();
}

void TFormH90::UkazPozici1()
{
    if (!DBGrid1->isEnabled()) return;
    UkazPozici(pFIBDataSet1->RecNo(), PocetVet1, int(f5key.size()));
    CasPosledniAkce = QDateTime::currentDateTime();
}

void TFormH90::vyberRadekVGridu(int row)
{
    if (row < 0) return;
    while (row >= DataSource1->shownRows() && DataSource1->canFetchMore({})) DataSource1->fetchMore({});
    const QModelIndex i = DataSource1->index(row, 0);
    if (i.isValid() && DBGrid1->currentIndex().row() != row) DBGrid1->setCurrentIndex(i);
}

// ---------------------------------------------------------------- keys and marks

QString TFormH90::klicRadku(int row) const
{
    QString s;
    const QString jmena[3] = {klic1a, klic1b, klic1c};
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && jmena[i].isEmpty()) break;
        const int f = pFIBDataSet1->fieldIndex(jmena[i]);
        if (i > 0) s += QStringLiteral("++");
        if (f >= 0) s += pFIBDataSet1->text(row, f);
    }
    return s.left(255);
}

QString TFormH90::klic1v() const
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return {};
    return klicRadku(pFIBDataSet1->current());
}

QString TFormH90::klic1t() const
{
    QString s = klic1a;
    if (!klic1b.isEmpty()) s += QLatin1Char(',') + klic1b;
    if (!klic1c.isEmpty()) s += QLatin1Char(',') + klic1c;
    return s.left(255);
}

QString TFormH90::klic123() const
{
    QString s = klic1;
    if (!klic1b.isEmpty()) s += QStringLiteral("++") + klic2;
    if (!klic1c.isEmpty()) s += QStringLiteral("++") + klic3;
    return s;
}

void TFormH90::UlozKlice()
{
    pklic = !klic1c.isEmpty() ? 3 : !klic1b.isEmpty() ? 2 : 1;
    klic1.clear();
    klic2.clear();
    klic3.clear();
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    klic1 = pFIBDataSet1->FieldText(klic1a);
    if (pklic > 1) klic2 = pFIBDataSet1->FieldText(klic1b);
    if (pklic > 2) klic3 = pFIBDataSet1->FieldText(klic1c);
}

void TFormH90::NastKlice()
{
    QCoreApplication::processEvents();
    QString pole = klic1a;
    QStringList hodnoty{klic1};
    if (pklic >= 2) { pole += QLatin1Char(';') + klic1b; hodnoty << klic2; }
    if (pklic >= 3) { pole += QLatin1Char(';') + klic1c; hodnoty << klic3; }
    if (klic1.isEmpty()) return;
    QWidget* tlacitka = hlavniOkno() ? hlavniOkno()->panel1() : nullptr;
    if (tlacitka) tlacitka->setEnabled(false);
    try {
        InfoPanel->setText(QStringLiteral("Moment - vyhledávám"));
        InfoPanel->adjustSize();
        InfoPanel->move((width() - InfoPanel->width()) / 2, height() / 2 + 50);
        InfoPanel->show();
        InfoPanel->raise();
        QCoreApplication::processEvents();
        pFIBDataSet1->Locate(pole, hodnoty);
    } catch (const std::exception& e) {
        ZapisLog(chyba(e));
    }
    InfoPanel->hide();
    InfoPanel->lower();
    if (tlacitka) tlacitka->setEnabled(true);
    QCoreApplication::processEvents();
}

bool TFormH90::JsouKlice() const
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return false;
    try {
        if (pFIBDataSet1->FieldText(klic1a) != klic1) return false;
        if (!klic1b.isEmpty() && pFIBDataSet1->FieldText(klic1b) != klic2) return false;
        if (!klic1c.isEmpty() && pFIBDataSet1->FieldText(klic1c) != klic3) return false;
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool TFormH90::JeOznacena(const QString& klic) const
{
    bool nalezen = false;
    hledej(f5key, klic, nalezen);
    return nalezen;
}

void TFormH90::OznacVetu()
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const QString k = klic1v();
    bool nalezen = false;
    const int i = hledej(f5key, k, nalezen);
    if (nalezen) f5key.removeAt(i);
    else f5key.insert(i, k);
    f5typ = 0;
    AfterOznac(!nalezen);
    const int row = pFIBDataSet1->current();
    emit DataSource1->dataChanged(DataSource1->index(row, 0), DataSource1->index(row, DataSource1->columnCount() - 1));
    if (!pFIBDataSet1->Eof()) pFIBDataSet1->Next();
    UkazPozici1();
}

QString TFormH90::seznamKlicu(QChar qChar) const
{
    QStringList polozky;
    for (const QString& k : f5key) {
        bool uvozovat = k.isEmpty() || k.contains(qChar) || k.contains(QLatin1Char(','));
        for (QChar c : k) if (c.unicode() <= 32) uvozovat = true;
        if (uvozovat) {
            QString d = k;
            d.replace(qChar, QString(qChar) + qChar);
            polozky << QString(qChar) + d + qChar;
        } else {
            polozky << k;
        }
    }
    return polozky.join(QLatin1Char(','));
}

// ---------------------------------------------------------------- commands

void TFormH90::tlacitkaPorizeni(const QString& zrusitText)
{
    for (QPushButton* b : {btnNova, btnOpravit, btnObnovit, btnZavrit, btnPrvni, btnPredchozi, btnDalsi, btnPosledni})
        b->setEnabled(false);
    btnZapsat->setEnabled(true);
    btnZrusit->setEnabled(true);
    btnZrusit->setText(zrusitText);
}

void TFormH90::tlacitkaProhlizeni()
{
    bF2 = bF9 = false;
    for (QPushButton* b : {btnNova, btnOpravit, btnZrusit, btnObnovit, btnZavrit, btnPrvni, btnPredchozi, btnDalsi, btnPosledni})
        b->setEnabled(true);
    btnZapsat->setEnabled(false);
    btnZrusit->setText(QStringLiteral("Zrušit položku"));
}

namespace {
// Page changes the book makes itself pass the guard.
struct VlastniZmena {
    bool& f;
    explicit VlastniZmena(bool& flag) : f(flag) { f = true; }
    ~VlastniZmena() { f = false; }
};
}

void TFormH90::btnNovaClick(QObject*)
{
    const auto mod = QApplication::keyboardModifiers();
    f2shift = mod & Qt::ShiftModifier;
    f2ctrl = mod & Qt::ControlModifier;
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F2"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zápis !"));
        return;
    }
    ActPage = PageControl1->currentIndex();
    UlozKlice();
    tlacitkaPorizeni(QStringLiteral("Zrušit zápis"));
    bF2 = true;
    bF9 = false;
    PripravPorizeni();
    if (vzhled == 1) {
        static const QString vyjimky = QStringLiteral("H031,H052,V021,S010,S021,S121,R011,R021,R031,A011");
        VlastniZmena z(vracimStranku_);
        if (PageControl1->currentIndex() > 1 && !vyjimky.contains(Tabulka.str())) PageControl1->setCurrentIndex(1);
        if (PageControl1->currentIndex() == 0) {
            PageControl1->setCurrentIndex(1);
            PageControl1->setTabText(1, QStringLiteral("Zápis"));
        }
        predchoziStranka_ = PageControl1->currentIndex();
    }
    if (PageControl1->currentIndex() != 0) DetailSetFocus();
    stavKnihy = QStringLiteral("Zápis");
    popisZmeny.clear();
    seznamZmen.clear();
    nastavStavovyRadek();
    StartPorizeni();
    autoSavePol = true;
}

void TFormH90::btnOpravitClick(QObject*)
{
    const auto mod = QApplication::keyboardModifiers();
    f2shift = mod & Qt::ShiftModifier;
    f2ctrl = mod & Qt::ControlModifier;
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    ActPage = PageControl1->currentIndex();
    UlozKlice();
    pFIBTransactionU1->rollbackQuietly();
    pFIBTransactionU1->start();
    tlacitkaPorizeni(QStringLiteral("Zrušit opravu"));
    bF2 = false;
    bF9 = true;
    PripravPorizeni();
    if (vzhled == 1 && PageControl1->currentIndex() == 0) {
        VlastniZmena z(vracimStranku_);
        PageControl1->setCurrentIndex(1);
        PageControl1->setTabText(1, QStringLiteral("Oprava"));
        predchoziStranka_ = 1;
    }
    if (PageControl1->currentIndex() != 0) DetailSetFocus();
    stavKnihy = QStringLiteral("Oprava");
    popisZmeny.clear();
    seznamZmen.clear();
    nastavStavovyRadek();
    StartPorizeni();
    autoSavePol = true;
}

void TFormH90::KontrolaPredZap()
{
    chybaZap = false;
    bylaKontrolaPredZap = false;
}

void TFormH90::zapisDenikU1(const QString& klice, const QString& zmena)
{
    if (!pFIBTransactionU1->active()) pFIBTransactionU1->start();
    ZapisDenikQry(QryDenik.get(), Tabulka, klice, zmena, popisZmeny, seznamZmen.join(QLatin1Char('\n')));
}

void TFormH90::btnZapsatClick(QObject*)
{
    if (bylaKontrolaPredZap) bylaKontrolaPredZap = false;
    else KontrolaPredZap();
    if (chybaZap) return;
    bool dokoncit = false;
    btnZapsat->setEnabled(false);
    const bool nova = bF2;
    QString zmena;
    if (nova) {
        UlozKlice();
        zmena = QStringLiteral("Nová položka");
    } else {
        zmena = QStringLiteral("Oprava položky");
    }
    autoSavePol = false;
    zapisDenikU1(klic123(), zmena);
    ZapisData(dokoncit);
    // Whatever the descendant did, nothing of this write stays pending.
    pFIBTransactionU1->rollbackQuietly();
    if (nova) ++PocetVet1;
    if (nova && opakujF2 && !f2shift) {
        btnZapsat->setEnabled(true);
        StartPorizeni();
        return;
    }
    {
        VlastniZmena z(vracimStranku_);
        PageControl1->setCurrentIndex(ActPage);
        predchoziStranka_ = ActPage;
    }
    stavKnihy = QStringLiteral("Prohlížení");
    PageControl1->setTabText(1, QStringLiteral("Detail"));
    otevriNaRadku();
    if (dokoncit) {
        if (nova) UkazPozici1();
        NastKlice();
    }
    tlacitkaProhlizeni();
    nastavStavovyRadek();
    StartProhlizeni();
    SetFocus1();
}

void TFormH90::otevriNaRadku()
{
    if (TabKeyF.isEmpty() || !pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) {
        OpenDS1();
        return;
    }
    QStringList hodnoty;
    try {
        for (const QString& k : TabKeyF.split(QLatin1Char(';'))) hodnoty << pFIBDataSet1->FieldText(k);
    } catch (const std::exception&) {
        hodnoty.clear();
    }
    OpenDS1();
    try {
        if (!hodnoty.isEmpty()) pFIBDataSet1->Locate(TabKeyF, hodnoty);
    } catch (const std::exception& e) {
        ZapisLog(chyba(e));
    }
}

void TFormH90::btnZrusitClick(QObject*)
{
    if (!bF2 && !bF9) {
        if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("FX"))) {
            ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zrušení (storno) !"));
        } else {
            bool zrusit = false;
            TestZrusit(zrusit);
            if (zrusit && pFIBDataSet1->current() >= 0 && ui::Question(QStringLiteral("Zrušit položku ?"))) {
                try {
                    pFIBTransactionU1->rollbackQuietly();
                    pFIBTransactionU1->start();
                    zapisDenikU1(klic1v(), QStringLiteral("Výmaz položky"));
                    const QStringList klice = TabKeyF.split(QLatin1Char(';'), Qt::SkipEmptyParts);
                    bool ok = JeIdentifikator(TabPohl.str()) && !klice.isEmpty();
                    QStringList podm;
                    for (int i = 0; i < klice.size(); ++i) {
                        ok = ok && JeIdentifikator(klice[i]);
                        podm << QStringLiteral("(%1 = :K%2)").arg(klice[i]).arg(i);
                    }
                    if (!ok) throw std::runtime_error("the book has no table or key to delete by");
                    db::Query q(*pFIBTransactionU1, QStringLiteral("delete from %1 where %2").arg(TabPohl.str(), podm.join(QStringLiteral(" and "))));
                    for (int i = 0; i < klice.size(); ++i) q.ParamByName(QStringLiteral("K%1").arg(i)).setValue(pFIBDataSet1->FieldValue(klice[i]));
                    q.ExecQuery();
                    pFIBTransactionU1->commit();
                    --PocetVet1;
                    // The row after the deleted one takes its place; after the last, the one before.
                    pFIBDataSet1->removeRow(pFIBDataSet1->current());
                    UlozKlice();
                } catch (const std::exception& e) {
                    errText = chyba(e);
                    msgText = QStringLiteral("Záznam se nepovedlo zrušit !");
                    UlozKlice();
                    pFIBTransactionU1->rollbackQuietly();
                    DataModule1->ZapisDenik1(Tabulka, klic123(), QStringLiteral("TFormH90.btnZrusitClick"), msgText, errText);
                    ZapisLog(errText);
                    ui::ShowMessage(msgText);
                }
            }
            otevriNaRadku();
        }
    } else {
        const bool oprava = bF9;
        tlacitkaProhlizeni();
        if (oprava && autoSavePol && QFile::exists(autoSaveFName)) {
            const QString bak = QFileInfo(autoSaveFName).path() + QLatin1Char('/') + QFileInfo(autoSaveFName).completeBaseName() + QStringLiteral(".bak");
            QFile::remove(bak);
            QFile::rename(autoSaveFName, bak);
        }
        autoSavePol = false;
        if (!rusime_) {
            VlastniZmena z(vracimStranku_);
            PageControl1->setCurrentIndex(ActPage);
            predchoziStranka_ = ActPage;
            PageControl1->setTabText(1, QStringLiteral("Detail"));
        }
        stavKnihy = QStringLiteral("Prohlížení");
        pFIBTransactionU1->rollbackQuietly();
        if (!rusime_) {
            otevriNaRadku();
            NastKlice();
        }
    }
    tlacitkaProhlizeni();
    if (!rusime_) {
        nastavStavovyRadek();
        StartProhlizeni();
        SetFocus1();
    }
}

void TFormH90::btnObnovitClick(QObject*)
{
    if (bF2 || bF9) return;
    UlozKlice();
    otevriNaRadku();
    if (!JsouKlice()) NastKlice();
    UkazPozici1();
    UkazPrubeh(QStringLiteral("Obnoveno"));
    SetFocus1();
}

void TFormH90::btnZavritClick(QObject*)
{
    if (!FormCloseQuery()) return;
    deleteLater();
}

void TFormH90::btnF3Click(QObject*)
{
    if (bF2 || bF9) return;
    // The search dialog comes with its own window; the list is completed
    // meanwhile in the background.
    f3handle = nullptr;
    NactiVse1();
}

void TFormH90::btnF6Click(QObject*)
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F6"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro tisk !"));
        SetFocus1();
        return;
    }
    SetFocus1();
}

void TFormH90::FormKeyPress(QChar& key)
{
    if (key.unicode() != 10 || !btnZapsat->isEnabled()) return;
    key = QChar();
    KontrolaPredZap();
    if (chybaZap) return;
    bylaKontrolaPredZap = true;
    if (ui::Question(QStringLiteral("Opravdu zapsat ") + textZap + QStringLiteral(" ?"))) btnZapsatClick(nullptr);
    else bylaKontrolaPredZap = false;
}

bool TFormH90::FormCloseQuery()
{
    if (bF2 || bF9) {
        ui::ShowMessage(QStringLiteral("V knize ") + nazevKnihy2 + QStringLiteral(" probíhá zápis - ukončete !"));
        return false;
    }
    return true;
}

void TFormH90::closeEvent(QCloseEvent* e)
{
    if (FormCloseQuery()) e->accept();
    else e->ignore();
}

// ---------------------------------------------------------------- pages, activation, keys

bool TFormH90::PageControl1Changing(int naStranku)
{
    const QString slovo = bF2 ? QStringLiteral("zápis") : bF9 ? QStringLiteral("opravu") : QString();
    if (!slovo.isEmpty() && predchoziStranka_ != 0 && naStranku != 0) {
        ui::ShowMessage(QStringLiteral("Musíte dokončit ") + slovo + QStringLiteral(" !"));
        return false;
    }
    return true;
}

void TFormH90::PageControl1Change(int index)
{
    if (index != 0) {
        DetailSetFocus();
        CheckBoxF5zak->setEnabled(false);
    } else {
        CheckBoxF5zak->setEnabled(!f5editW1.isEmpty());
        if (DBGrid1->isEnabled()) DBGrid1->setFocus();
    }
}

void TFormH90::SetFocus1()
{
    if (PageControl1->currentIndex() == 0) DBGrid1->setFocus();
    else DetailSetFocus();
}

void TFormH90::nastavStavovyRadek()
{
    if (pFIBDataSet1->Active())
        UkazInfoStav(stavKnihy.str().trimmed() + QLatin1Char(' ') + nazevKnihy2 + QStringLiteral(" - ") + f4naz);
}

void TFormH90::FormActivate(QObject*)
{
    DateTimePicker1->setDate(TH002.DatumZapis);
    if (poprveOnAct) {
        poprveOnAct = false;
    } else {
        if (TH002.Tabulka1.str() == Tabulka.str() || bF2 || bF9 || vypniObnov) SetFocus1();
        else btnObnovitClick(nullptr);
        UkazPrubeh(QStringLiteral("Aktivace ") + Tabulka.str());
    }
    TH002.Tabulka1 = Tabulka.str();
    nastavStavovyRadek();
    if (DataModule1) DataModule1->handleAktivniOkno = this;
}

void TFormH90::NastavAktivni()
{
    FormActivate(nullptr);
    NastavDatumZapis();
}

void TFormH90::NactiVse1()
{
    if (pFIBDataSet1->nacita.load()) return;   // this list is being fetched already
    NastavNacitani(false);
    auto* w = new TNactiTabulku(pFIBDataSet1, &f3handle);
    UkazPrubeh(QStringLiteral("Načítám data..."));
    // The flag is up before the user-interface thread goes on, so that nothing
    // reopens the list while the loader reads it.
    NastavNacitani(true);
    pFIBDataSet1->nacita = true;
    w->start();
}

bool TFormH90::event(QEvent* e)
{
    if (e->type() == ZpravaOkna::typ()) {
        auto* z = static_cast<ZpravaOkna*>(e);
        if (z->cislo == 2025) {
            if (z->param1 == 1) btnObnovitClick(nullptr);
            else NactiNastaveni();
            return true;
        }
        if (z->cislo == 2028) {
            NastavAktivni();
            return true;
        }
    }
    return OknoModulu::event(e);
}

bool TFormH90::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() == Qt::NoModifier && PageControl1->currentIndex() == 0 && !bF2 && !bF9) {
            if (k->key() == Qt::Key_Space || k->key() == Qt::Key_Insert) {
                OznacVetu();
                return true;
            }
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                PageControl1->setCurrentIndex(1);
                return true;
            }
        }
    }
    return OknoModulu::eventFilter(o, e);
}

void TFormH90::keyPressEvent(QKeyEvent* e)
{
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool prohlizeni = !bF2 && !bF9;
    switch (e->key()) {
    case Qt::Key_F2:
        if (ctrl) { if (prohlizeni) btnObnovitClick(nullptr); }
        else if (prohlizeni) btnNovaClick(nullptr);
        return;
    case Qt::Key_F9:
        if (prohlizeni) btnOpravitClick(nullptr);
        return;
    case Qt::Key_F3:
        if (prohlizeni) btnF3Click(nullptr);
        return;
    case Qt::Key_F6:
        if (prohlizeni) btnF6Click(nullptr);
        return;
    case Qt::Key_Delete:
        if (shift) btnZrusitClick(nullptr);
        return;
    case Qt::Key_Return: case Qt::Key_Enter:
        if (ctrl && btnZapsat->isEnabled()) {
            QChar c(10);
            FormKeyPress(c);
            return;
        }
        break;
    default: break;
    }
    OknoModulu::keyPressEvent(e);
}
