#include "admin/formh14.h"
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/popisknihy.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"

namespace {

QString txtH14(const char* t) { return QString::fromUtf8(t); }

QPlainTextEdit* textH14(QWidget* rodic, const char* jmeno)
{
    auto* m = new QPlainTextEdit(rodic);
    m->setObjectName(QLatin1String(jmeno));
    return m;
}

QTableWidget* mrizH14(QWidget* rodic, const char* jmeno)
{
    auto* g = new QTableWidget(rodic);
    g->setObjectName(QLatin1String(jmeno));
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setSortingEnabled(true);
    g->verticalHeader()->hide();
    return g;
}

} // namespace

TFormH14::TFormH14(QWidget* parent)
    : OknoModulu(parent), sluzba_(DataModule1->pFIBDBData, &DataModule1->pFIBDBSys)
{
    setObjectName(QStringLiteral("FormH14"));
    setWindowTitle(txtH14("Údržba databáze"));
    auto* obal = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    obal->addWidget(PageControl1, 1);
    auto* dotazy = new QWidget(PageControl1);
    PageControl1->addTab(dotazy, QStringLiteral("Dotazy"));
    auto* d = new QVBoxLayout(dotazy);
    auto* vyber = new QGroupBox(txtH14("Výběr tabulky"), dotazy);
    auto* v = new QHBoxLayout(vyber);
    cmbSkupina = new QComboBox(vyber);
    cmbSkupina->setObjectName(QStringLiteral("cmbSkupina"));
    cmbTabulka = new QComboBox(vyber);
    cmbTabulka->setObjectName(QStringLiteral("cmbTabulka"));
    cmbTabulka2 = new QComboBox(vyber);
    cmbTabulka2->setObjectName(QStringLiteral("cmbTabulka2"));
    rbTabulka1 = new QRadioButton(QStringLiteral("Tabulka 1"), vyber);
    rbTabulka2 = new QRadioButton(QStringLiteral("Tabulka 2 "), vyber);
    rbTabulka1->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{cmbSkupina, cmbTabulka, cmbTabulka2, rbTabulka1, rbTabulka2}) v->addWidget(w);
    btnPriprav = ui::Tlacitko(vyber, v, QStringLiteral("btnPriprav"), txtH14("Připrav dotaz"));
    d->addWidget(vyber);
    auto* udaje = new QGroupBox(txtH14("Výběr údajů"), dotazy);
    udaje->setObjectName(QStringLiteral("gbUdaje"));
    auto* u = new QHBoxLayout(udaje);
    lbDostupne = new QListWidget(udaje);
    lbDostupne->setObjectName(QStringLiteral("lbDostupne"));
    lbDostupne->setSelectionMode(QAbstractItemView::ExtendedSelection);
    u->addWidget(lbDostupne);
    auto* sipky = new QVBoxLayout;
    u->addLayout(sipky);
    btnPridej = ui::Tlacitko(udaje, sipky, QStringLiteral("btnPridej"), QStringLiteral(">"));
    btnOdeber = ui::Tlacitko(udaje, sipky, QStringLiteral("btnOdeber"), QStringLiteral("<"));
    btnPridejVse = ui::Tlacitko(udaje, sipky, QStringLiteral("btnPridejVse"), QStringLiteral(">>"));
    btnOdeberVse = ui::Tlacitko(udaje, sipky, QStringLiteral("btnOdeberVse"), QStringLiteral("<<"));
    lbPouzite = new QListWidget(udaje);
    lbPouzite->setObjectName(QStringLiteral("lbPouzite"));
    lbPouzite->setSelectionMode(QAbstractItemView::ExtendedSelection);
    u->addWidget(lbPouzite);
    Memo1 = textH14(udaje, "Memo1");
    Memo2 = textH14(udaje, "Memo2");
    u->addWidget(Memo1);
    u->addWidget(Memo2);
    d->addWidget(udaje);
    auto* delic = new QSplitter(Qt::Vertical, dotazy);
    DBGrid1 = mrizH14(delic, "DBGrid1");
    DBGrid2 = mrizH14(delic, "DBGrid2");
    d->addWidget(delic, 1);
    auto* dole = new QHBoxLayout;
    d->addLayout(dole);
    btnOtevri = ui::Tlacitko(dotazy, dole, QStringLiteral("btnOtevri"), txtH14("Otevřít tabulky"));
    btnUloz = ui::Tlacitko(dotazy, dole, QStringLiteral("btnUloz"), txtH14("Uložit změny"));
    btnZrus = ui::Tlacitko(dotazy, dole, QStringLiteral("btnZrus"), txtH14("Zrušit změny"));
    btnZavri = ui::Tlacitko(dotazy, dole, QStringLiteral("btnZavri"), txtH14("Zavřít tabulky"));
    dole->addStretch(1);
    btnKonec = ui::Tlacitko(dotazy, dole, QStringLiteral("btnKonec"), txtH14("Zavřít knihu"));
    auto* udrzba = new QWidget(PageControl1);
    PageControl1->addTab(udrzba, txtH14("Údržba"));
    auto* r = new QVBoxLayout(udrzba);
    auto* rh = new QHBoxLayout;
    r->addLayout(rh);
    btnReindex = ui::Tlacitko(udrzba, rh, QStringLiteral("btnReindex"), QStringLiteral("Reindex"));
    rh->addStretch(1);
    Memo3 = textH14(udrzba, "Memo3");
    Memo3->setReadOnly(true);
    Memo3->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    r->addWidget(Memo3, 1);

    connect(cmbSkupina, &QComboBox::currentIndexChanged, this, &TFormH14::zvolSkupinu);
    connect(cmbTabulka, &QComboBox::currentIndexChanged, this, &TFormH14::zvolTabulku);
    connect(cmbTabulka2, &QComboBox::currentIndexChanged, this, &TFormH14::zvolTabulku2);
    connect(rbTabulka1, &QRadioButton::toggled, this, [this] { naplnUdaje(); });
    connect(btnPriprav, &QPushButton::clicked, this, [this] { pripravDotaz(rbTabulka2->isChecked() ? 1 : 0); });
    connect(btnPridej, &QPushButton::clicked, this, [this] { presun(lbDostupne, lbPouzite, false); });
    connect(btnOdeber, &QPushButton::clicked, this, [this] { presun(lbPouzite, lbDostupne, false); });
    connect(btnPridejVse, &QPushButton::clicked, this, [this] { presun(lbDostupne, lbPouzite, true); });
    connect(btnOdeberVse, &QPushButton::clicked, this, [this] { presun(lbPouzite, lbDostupne, true); });
    connect(btnOtevri, &QPushButton::clicked, this, &TFormH14::btnOtevriClick);
    connect(btnUloz, &QPushButton::clicked, this, &TFormH14::btnUlozClick);
    connect(btnZrus, &QPushButton::clicked, this, &TFormH14::btnZrusClick);
    connect(btnZavri, &QPushButton::clicked, this, &TFormH14::btnZavriClick);
    connect(btnKonec, &QPushButton::clicked, this, &QObject::deleteLater);
    connect(btnReindex, &QPushButton::clicked, this, &TFormH14::btnReindexClick);
    for (int k = 0; k < 2; ++k)
        connect(mriz(k), &QTableWidget::cellChanged, this, [this, k](int radek, int sloupec) { zmeneno(k, radek, sloupec); });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int radek, int, int stary, int) {
        if (radek != stary) radek1(radek);
    });

    tlacitka(false);
    btnZavri->setEnabled(false);
    try {
        plnim_ = true;
        cmbSkupina->addItems(sluzba_.Skupiny());
        plnim_ = false;
        zvolSkupinu(cmbSkupina->currentIndex());
    } catch (const std::exception& e) {
        plnim_ = false;
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

void TFormH14::zvolSkupinu(int i)
{
    if (plnim_) return;
    plnim_ = true;
    cmbTabulka->clear();
    if (i >= 0)
        for (const TTabulkaUdrzby& t : sluzba_.Tabulky(i + 1, TH002.JU)) cmbTabulka->addItem(t.polozka());
    plnim_ = false;
    zvolTabulku(cmbTabulka->currentIndex());
}

void TFormH14::zvolTabulku(int i)
{
    if (plnim_) return;
    tabulka_[0] = i >= 0 ? cmbTabulka->itemText(i).left(4) : QString();
    if (auto* g = findChild<QGroupBox*>(QStringLiteral("gbUdaje"))) g->setTitle(txtH14("Výběr údajů - ") + tabulka_[0]);
    sloupce_[0] = tabulka_[0].isEmpty() ? QStringList() : sluzba_.Sloupce(tabulka_[0]);
    if (rbTabulka1->isChecked()) naplnUdaje();
    pripravDotaz(0);
    plnim_ = true;
    cmbTabulka2->clear();
    cmbTabulka2->addItem(QStringLiteral("-"));
    for (const TTabulkaUdrzby& t : sluzba_.Souvisejici(tabulka_[0])) cmbTabulka2->addItem(t.polozka());
    plnim_ = false;
    cmbTabulka2->setCurrentIndex(cmbTabulka2->count() > 1 ? 1 : 0);
    zvolTabulku2(cmbTabulka2->currentIndex());
}

void TFormH14::zvolTabulku2(int i)
{
    if (plnim_) return;
    if (i <= 0) {
        tabulka_[1].clear();
        sloupce_[1].clear();
        Memo2->clear();
        return;
    }
    tabulka_[1] = cmbTabulka2->itemText(i).left(4);
    sloupce_[1] = sluzba_.Sloupce(tabulka_[1]);
    if (rbTabulka2->isChecked()) naplnUdaje();
    pripravDotaz(1);
}

// The columns of the table chosen under "Připravit", none used yet.
void TFormH14::naplnUdaje()
{
    lbDostupne->clear();
    lbPouzite->clear();
    lbDostupne->addItems(sloupce_[rbTabulka2->isChecked() ? 1 : 0]);
    tlacitkaUdaju();
}

void TFormH14::presun(QListWidget* z, QListWidget* kam, bool vse)
{
    for (int i = 0; i < z->count();) {
        if (vse || z->item(i)->isSelected()) kam->addItem(z->takeItem(i)->text());
        else ++i;
    }
    tlacitkaUdaju();
}

void TFormH14::tlacitkaUdaju()
{
    btnPridej->setEnabled(lbDostupne->count() > 0);
    btnPridejVse->setEnabled(lbDostupne->count() > 0);
    btnOdeber->setEnabled(lbPouzite->count() > 0);
    btnOdeberVse->setEnabled(lbPouzite->count() > 0);
}

void TFormH14::pripravDotaz(int ktery)
{
    QStringList pouzite;
    if (rbTabulka2->isChecked() == (ktery == 1))
        for (int i = 0; i < lbPouzite->count(); ++i) pouzite << lbPouzite->item(i)->text();
    if (ktery == 0) {
        Memo1->setPlainText(tabulka_[0].isEmpty() ? QString() : TSluzbaUdrzby::Dotaz(tabulka_[0], pouzite));
        return;
    }
    if (tabulka_[1].isEmpty()) return;
    vazby_ = sluzba_.Vazby(tabulka_[0], tabulka_[1]);
    Memo2->setPlainText(TSluzbaUdrzby::Dotaz(tabulka_[1], pouzite, vazby_));
}

void TFormH14::btnOtevriClick()
{
    btnZavriClick();
    if (Memo1->toPlainText().trimmed().isEmpty()) pripravDotaz(0);
    if (!otevri(0, {})) return;
    ukaz(0);
    DBGrid2->setVisible(!Memo2->toPlainText().trimmed().isEmpty());
    radek1(DBGrid1->rowCount() > 0 ? 0 : -1);
    tlacitka(false);
    btnZavri->setEnabled(true);
    DBGrid1->setFocus();
}

// Reads one query into its grid's data; false (and the message) when it did not open.
bool TFormH14::otevri(int ktery, const QVariantMap& hodnoty)
{
    const QString sql = (ktery == 0 ? Memo1 : Memo2)->toPlainText();
    opravy_[ktery].clear();
    otevreno_[ktery] = false;
    if (sql.trimmed().isEmpty()) return ktery == 1;
    try {
        data_[ktery] = sluzba_.Nacti(sql, hodnoty);
    } catch (const TChybaKnihy& e) {
        data_[ktery] = {};
        ui::ShowMessage(e.zprava);
        return false;
    }
    otevreno_[ktery] = true;
    return true;
}

// The data into the grid; the key columns and all of a read-only table not editable.
void TFormH14::ukaz(int ktery)
{
    QTableWidget* g = mriz(ktery);
    const TDataUdrzby& d = data_[ktery];
    const bool plnil = plnim_;
    plnim_ = true;
    g->setSortingEnabled(false);
    g->clear();
    g->setColumnCount(int(d.sloupce.size()));
    g->setHorizontalHeaderLabels(d.sloupce);
    g->setRowCount(int(d.radky.size()));
    g->setEditTriggers(d.zapisovatelne() ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < d.radky.size(); ++r)
        for (int c = 0; c < d.sloupce.size(); ++c) {
            auto* it = new QTableWidgetItem(d.radky[r].value(c).toString());
            it->setData(Qt::UserRole, r);
            if (!d.zapisovatelne()) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            g->setItem(r, c, it);
        }
    g->setSortingEnabled(true);
    plnim_ = plnil;
}

// The related rows of table 1's current row.
void TFormH14::radek1(int radek)
{
    if (!otevreno_[0] || Memo2->toPlainText().trimmed().isEmpty()) return;
    QVariantMap hodnoty;
    if (radek >= 0 && DBGrid1->item(radek, 0)) {
        const int puvodni = DBGrid1->item(radek, 0)->data(Qt::UserRole).toInt();
        for (const QString& k : vazby_) {
            const int c = int(data_[0].sloupce.indexOf(k));
            if (c >= 0) hodnoty[k] = data_[0].radky.value(puvodni).value(c);
        }
    }
    if (otevri(1, hodnoty)) ukaz(1);
}

void TFormH14::zmeneno(int ktery, int radek, int sloupec)
{
    if (plnim_ || !otevreno_[ktery]) return;
    QTableWidgetItem* it = mriz(ktery)->item(radek, sloupec);
    if (!it) return;
    const TDataUdrzby& d = data_[ktery];
    const int puvodni = it->data(Qt::UserRole).toInt();
    TOpravaUdrzby& o = opravy_[ktery][puvodni];
    for (const QString& k : d.klice) o.klic[k] = d.radky.value(puvodni).value(int(d.sloupce.indexOf(k)));
    o.zmeny[d.sloupce.value(sloupec)] = it->text();
    tlacitka(true);
}

void TFormH14::tlacitka(bool zmeny)
{
    btnUloz->setEnabled(zmeny);
    btnZrus->setEnabled(zmeny);
    btnOtevri->setEnabled(!zmeny);
}

void TFormH14::btnUlozClick()
{
    for (int k = 0; k < 2; ++k) {
        if (opravy_[k].isEmpty()) continue;
        const TVysledekUkonu v = sluzba_.Zapis(data_[k], opravy_[k].values());
        if (!v.hotovo()) {
            ui::ShowMessage(v.zprava);
            return;
        }
    }
    btnZrusClick();
}

// Reads both open tables again: what was not written is gone.
void TFormH14::btnZrusClick()
{
    const int radek = DBGrid1->currentRow();
    if (otevreno_[0] && otevri(0, {})) ukaz(0);
    if (radek >= 0 && radek < DBGrid1->rowCount()) DBGrid1->setCurrentCell(radek, 0);
    radek1(DBGrid1->currentRow() >= 0 ? DBGrid1->currentRow() : 0);
    tlacitka(false);
}

void TFormH14::btnZavriClick()
{
    for (int k = 0; k < 2; ++k) {
        otevreno_[k] = false;
        opravy_[k].clear();
        data_[k] = {};
        ukaz(k);
    }
    DBGrid2->setVisible(true);
    tlacitka(false);
    btnZavri->setEnabled(false);
}

void TFormH14::loguj(const QString& text)
{
    Memo3->appendPlainText(programtime::now().toString(QStringLiteral("d.M.yyyy H:mm:ss ")) + text);
}

void TFormH14::btnReindexClick()
{
    loguj(txtH14("otevření databáze %1:%2").arg(TH002.ServerName.str().trimmed(), TH002.DataDBName.trimmed()));
    const TVysledekUkonu v = TSluzbaUdrzby(DataModule1->pFIBDBData).Reindex([this](const QString& r) { loguj(r); });
    if (v.stav == TVysledekUkonu::Stav::Odmitnuto) ui::ShowMessage(v.zprava);
    else if (!v.hotovo()) loguj(v.chyba);
}

void RegistrujUdrzbuDatabaze()
{
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormH14"),
        .prikaz = QStringLiteral("mnuUdrzbaDat"),
        .titulek = txtH14("Údržba databáze"),
        .otevri = OtevreniOknaTridy<TFormH14>(),
    });
}
