#include "admin/formhd3.h"
#include <QColor>
#include <QColorDialog>
#include <QComboBox>
#include <QStyledItemDelegate>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/denik.h"
#include "shared/startup/formh02.h"

namespace {

QString txtHD3(const char* t) { return QString::fromUtf8(t); }

// The pages and the lists each shows.
constexpr const char* strankyHD3[] = {"Kniha - seznam", "Kniha - položky", "Hledání - F3", "Třídění - F4", "Filtr - F5",
                                      "Tisk - F6"};

QList<int> seznamyStranky(int stranka)
{
    switch (stranka) {
    case 0: return {TFormHD3::Seznam1};
    case 1: return {TFormHD3::Varianty, TFormHD3::Polozky};
    default: return {TFormHD3::F3 + stranka - 2};
    }
}

// The kind of an F5 entry is one of "1" to "5", chosen from a list.
class TDruhF5Delegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* rodic, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* c = new QComboBox(rodic);
        c->setObjectName(QStringLiteral("cbDruhF5"));
        c->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& i) const override
    {
        auto* c = static_cast<QComboBox*>(editor);
        c->setCurrentIndex(std::max(0, c->findText(i.data().toString().trimmed())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override
    {
        m->setData(i, static_cast<QComboBox*>(editor)->currentText());
    }
};

} // namespace

void OtevriNastaveniKnih()
{
    TFormHD3 okno;
    SpustDialog(okno);
}

TFormHD3::TFormHD3(QWidget* parent) : QDialog(parent), sluzba_(DataModule1->pFIBDBSys)
{
    setObjectName(QStringLiteral("FormHD3"));
    setWindowTitle(txtHD3("Nastavení parametrů knih"));
    postav();
    nacti(Knihy);
    nactiStranku(0);
    konecOpravy();
}

void TFormHD3::postav()
{
    auto* lay = new QVBoxLayout(this);
    for (int i = 0; i < Pocet; ++i) {
        auto* g = new QTableWidget(this);
        g->setObjectName(QStringLiteral("DBGrid") + TSluzbaDefinic::Tabulky()[i]);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->verticalHeader()->hide();
        g->verticalHeader()->setDefaultSectionSize(20);
        g->installEventFilter(this);
        grid[i] = g;
        connect(g, &QTableWidget::itemChanged, this, [this, i](QTableWidgetItem* it) {
            if (plneni_ || it->row() >= seznamy_[i].radky.size()) return;
            seznamy_[i].radky[it->row()][it->column()] = it->text();
        });
    }
    druhF5_ = new TDruhF5Delegat(this);
    lay->addWidget(grid[Knihy], 2);
    auto* pc = new QHBoxLayout;
    pc->addWidget(new QLabel(txtHD3("Číslo PC"), this));
    edCisloPC = new QLineEdit(this);
    edCisloPC->setObjectName(QStringLiteral("edCisloPC"));
    edCisloPC->setMaxLength(5);
    edCisloPC->setFixedWidth(60);
    pc->addWidget(edCisloPC);
    pc->addWidget(new QLabel(txtHD3("F8 - zadání barvy"), this));
    pc->addStretch(1);
    lay->addLayout(pc);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (int s = 0; s < 6; ++s) {
        auto* w = new QWidget(PageControl1);
        auto* l = new QVBoxLayout(w);
        for (int i : seznamyStranky(s)) {
            grid[i]->setParent(w);
            l->addWidget(grid[i]);
        }
        PageControl1->addTab(w, txtHD3(strankyHD3[s]));
    }
    lay->addWidget(PageControl1, 3);
    auto* tl = new QHBoxLayout;
    const auto tlacitko = [this, tl](const char* jmeno, const char* text) {
        auto* b = new QPushButton(txtHD3(text), this);
        b->setObjectName(QLatin1String(jmeno));
        b->setAutoDefault(false);
        tl->addWidget(b);
        return b;
    };
    btnOpravit = tlacitko("btnOpravit", "Opravit");
    btnZapsat = tlacitko("btnZapsat", "Zapsat");
    btnStorno = tlacitko("btnStorno", "Storno");
    btnSQL = tlacitko("btnSQL", "Uložit jako SQL");
    tl->addStretch(1);
    btnKonec = tlacitko("btnKonec", "Konec");
    lay->addLayout(tl);
    connect(btnOpravit, &QPushButton::clicked, this, [this] { btnOpravitClick(); });
    connect(btnZapsat, &QPushButton::clicked, this, [this] { btnZapsatClick(); });
    connect(btnStorno, &QPushButton::clicked, this, [this] { btnStornoClick(); });
    connect(btnSQL, &QPushButton::clicked, this, [this] { btnSQLClick(); });
    connect(btnKonec, &QPushButton::clicked, this, [this] { reject(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int s) {
        if (plneni_) return;
        if (opravuje_) {
            const QSignalBlocker b(PageControl1);
            PageControl1->setCurrentIndex(stranka_);
            ui::ShowMessage(txtHD3("Nejdříve dokončete opravu !"));
            return;
        }
        nactiStranku(s);
    });
    connect(grid[Knihy], &QTableWidget::currentCellChanged, this, [this](int r, int, int pr) {
        if (plneni_ || opravuje_ || r == pr) return;
        nactiStranku(stranka_);
    });
    connect(grid[Varianty], &QTableWidget::currentCellChanged, this, [this](int r, int, int pr) {
        if (plneni_ || opravuje_ || r == pr) return;
        nacti(Polozky);
    });
    connect(edCisloPC, &QLineEdit::textChanged, this, [this] {
        if (opravuje_) return;
        if (stranka_ == 0) nacti(Seznam1);
        if (stranka_ == 1) nacti(Polozky);
    });
    resize(900, 640);
}

TVyberDefinic TFormHD3::vyber() const
{
    TVyberDefinic v;
    const auto bunka = [this](int i, const char* sloupec) {
        const int r = grid[i]->currentRow();
        const int c = seznamy_[i].sloupec(QLatin1String(sloupec));
        return r >= 0 && r < seznamy_[i].radky.size() && c >= 0 ? seznamy_[i].radky[r][c].toString() : QString();
    };
    v.kniha = bunka(Knihy, "TABULKA");
    v.tabulka2 = bunka(Varianty, "TABLENAME");
    v.varianta = bunka(Varianty, "VARIANTA");
    bool ok = false;
    v.cisloPC = edCisloPC->text().trimmed().toInt(&ok);
    if (!ok || v.cisloPC < 0) v.cisloPC = 0;
    return v;
}

void TFormHD3::nacti(int i)
{
    try {
        seznamy_[i] = sluzba_.Nacti(TSluzbaDefinic::Tabulky()[i], vyber());
    } catch (const std::exception& e) {
        HlasChybu(TSluzbaDefinic::Tabulky()[i], QString(), QStringLiteral("TFormHD3.FormCreate"),
                  txtHD3("Nelze otevřít tabulku ") + TSluzbaDefinic::Tabulky()[i] + QStringLiteral(" !"),
                  QString::fromUtf8(e.what()));
        seznamy_[i] = TSeznamDefinic{};
        seznamy_[i].tabulka = TSluzbaDefinic::Tabulky()[i];
    }
    ukaz(i);
}

void TFormHD3::ukaz(int i)
{
    plneni_ = true;
    QTableWidget* g = grid[i];
    const int radek = g->currentRow();
    const TSeznamDefinic& s = seznamy_[i];
    g->setRowCount(0);
    g->setColumnCount(int(s.sloupce.size()));
    g->setHorizontalHeaderLabels(s.sloupce);
    for (const QVariantList& r : s.radky) {
        const int n = g->rowCount();
        g->insertRow(n);
        for (int c = 0; c < r.size(); ++c) g->setItem(n, c, new QTableWidgetItem(r[c].toString()));
    }
    if (g->rowCount() > 0) g->setCurrentCell(std::clamp(radek, 0, g->rowCount() - 1), 0);
    if (i == F5 && g->columnCount() >= 3) g->setItemDelegateForColumn(2, druhF5_);
    plneni_ = false;
    // The variants' columns follow the variant.
    if (i == Varianty) nacti(Polozky);
}

void TFormHD3::nactiStranku(int stranka)
{
    stranka_ = stranka;
    for (int i : seznamyStranky(stranka))
        if (i != Polozky) nacti(i);
    if (stranka == 1 && grid[Varianty]->rowCount() == 0) nacti(Polozky);
}

void TFormHD3::konecOpravy()
{
    opravuje_ = false;
    for (QTableWidget* g : grid) {
        g->setEnabled(true);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setStyleSheet(QString());
    }
    const bool spravce = TFormH02::JeSpravce();
    btnOpravit->setEnabled(spravce);
    btnOpravit->setToolTip(spravce ? QString() : txtHD3("Definice knih může měnit jen správce"));
    btnKonec->setEnabled(true);
    btnZapsat->setEnabled(false);
    btnStorno->setEnabled(false);
}

void TFormHD3::btnOpravitClick()
{
    if (opravuje_ || !btnOpravit->isEnabled()) return;
    const TVyberDefinic v = vyber();
    if ((aktualni_ == Seznam1 || aktualni_ == Polozky) && v.cisloPC > 0 && seznamy_[aktualni_].radky.isEmpty()) {
        try {
            seznamy_[aktualni_] = sluzba_.KopiePracoviste(TSluzbaDefinic::Tabulky()[aktualni_], v);
        } catch (const std::exception& e) {
            HlasChybu(TSluzbaDefinic::Tabulky()[aktualni_], QString(), QStringLiteral("TFormHD3.btnOpravitClick"),
                      txtHD3("Nelze zkopírovat nastavení sloupců !"), QString::fromUtf8(e.what()));
        }
        ukaz(aktualni_);
    }
    opravuje_ = true;
    for (int i = 0; i < Pocet; ++i) grid[i]->setEnabled(i == aktualni_);
    QTableWidget* g = grid[aktualni_];
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    g->setStyleSheet(QStringLiteral("QTableWidget { color: red; }"));
    g->setFocus();
    if (g->currentRow() < 0 && g->rowCount() > 0) g->setCurrentCell(0, 0);
    btnOpravit->setEnabled(false);
    btnKonec->setEnabled(false);
    btnZapsat->setEnabled(true);
    btnStorno->setEnabled(true);
}

void TFormHD3::btnZapsatClick()
{
    if (!opravuje_) return;
    if (QWidget* f = focusWidget()) ui::UkonciEditorBunky(f);
    const int i = aktualni_;
    const TVysledekUkonu v = sluzba_.Zapis(seznamy_[i], TFormH02::JeSpravce());
    // A refused or failed write leaves nothing behind: the list is read as the database holds it.
    if (!v) ui::ShowMessage(v.zprava);
    konecOpravy();
    nacti(i);
    grid[i]->setFocus();
}

void TFormHD3::btnStornoClick()
{
    if (!opravuje_) return;
    if (QWidget* f = focusWidget()) ui::UkonciEditorBunky(f);
    const int i = aktualni_;
    konecOpravy();
    nacti(i);
    grid[i]->setFocus();
}

void TFormHD3::btnSQLClick()
{
    const TSeznamDefinic& s = seznamy_[aktualni_];
    const QString soubor = ui::ChooseFile(txtHD3("Uložit jako SQL skript"), QCoreApplication::applicationDirPath(),
                                          QStringLiteral("SQL (*.SQL)"), true);
    if (soubor.isEmpty()) return;
    const QString cesta = QFileInfo(soubor).suffix().isEmpty() ? soubor + QStringLiteral(".SQL") : soubor;
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        ui::ShowMessage(txtHD3("Nelze zapsat soubor ") + cesta + QStringLiteral(" !"));
        return;
    }
    for (const QString& l : TSluzbaDefinic::SqlSkript(s)) f.write((l + QLatin1Char('\n')).toUtf8());
    if (!f.flush()) ui::ShowMessage(txtHD3("Nelze zapsat soubor ") + cesta + QStringLiteral(" !"));
}

void TFormHD3::barva()
{
    QTableWidget* g = grid[aktualni_];
    const int r = g->currentRow(), c = g->currentColumn();
    if (r < 0 || c < 0) return;
    const QString n = seznamy_[aktualni_].sloupce.value(c);
    if (n != QLatin1String("COLOR") && n != QLatin1String("FONTCOLOR")) return;
    QColorDialog d(this);
    bool ok = false;
    const int tc = g->item(r, c) ? g->item(r, c)->text().trimmed().toInt(&ok) : 0;
    // The colour is kept as red + green × 256 + blue × 65536.
    if (ok) d.setCurrentColor(QColor(tc & 0xFF, (tc >> 8) & 0xFF, (tc >> 16) & 0xFF));
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QColor b = d.currentColor();
    const int nova = b.red() + b.green() * 256 + b.blue() * 65536;
    if (g->item(r, c)) g->item(r, c)->setText(QString::number(nova));
}

bool TFormHD3::eventFilter(QObject* o, QEvent* e)
{
    for (int i = 0; i < Pocet; ++i) {
        if (o != grid[i]) continue;
        if (e->type() == QEvent::FocusIn && !opravuje_) aktualni_ = i;
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_F8 && opravuje_ && i == aktualni_) {
                barva();
                return true;
            }
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && opravuje_ && i == aktualni_) {
                QTableWidget* g = grid[i];
                int r = g->currentRow(), c = g->currentColumn() + 1;
                if (c >= g->columnCount()) {
                    c = 0;
                    ++r;
                }
                if (r < g->rowCount()) g->setCurrentCell(r, c);
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}
