// The progress, info and text windows.
#include "shared/dialogs/formhdi.h"
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/dialogs/formtd1.h"
#include "shared/context/hlavniokno.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"

namespace {

QWidget* hlavni()
{
    HlavniOkno* h = hlavniOkno();
    return h ? h->okno() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- progress

TFormHDI::TFormHDI(QWidget* vlastnik) : QDialog(nullptr), vlastnik_(vlastnik ? vlastnik : hlavni())
{
    // A window of its own, so that it stays usable while the main window is disabled.
    setObjectName(QStringLiteral("FormHDI"));
    setWindowTitle(QStringLiteral("Informace"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    auto* l = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
    Label1->setWordWrap(true);
    ProgressBar1 = new QProgressBar(this);
    Edit1 = new QLineEdit(this);
    btnPrerus = new QPushButton(QStringLiteral("Přerušit"), this);
    btnPrerus->setStyleSheet(QStringLiteral("color: red"));
    l->addWidget(Label1);
    l->addWidget(ProgressBar1);
    l->addWidget(Edit1);
    l->addWidget(btnPrerus);
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] {
        ++poc;
        QCoreApplication::processEvents();
    });
    connect(btnPrerus, &QPushButton::clicked, this, [this] {
        bPrerus = true;
        btnPrerus->setEnabled(false);
    });
    Edit1->hide();
    Edit1->clear();
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->hide();
}

TFormHDI::~TFormHDI()
{
    if (vlastnik_) vlastnik_->setEnabled(true);
}

void TFormHDI::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (vlastnik_) {
        move(vlastnik_->geometry().center() - rect().center());
        vlastnik_->setEnabled(false);
    }
}

void TFormHDI::hideEvent(QHideEvent* e)
{
    if (vlastnik_) vlastnik_->setEnabled(true);
    QDialog::hideEvent(e);
}

void TFormHDI::UkazInfo1(bool prerusEnable, const QString& aText)
{
    btnPrerus->setEnabled(prerusEnable);
    Label1->setText(aText);
    show();
    repaint();
}

void TFormHDI::Titulek(const QString& aText)
{
    setWindowTitle(aText);
    repaint();
}

void TFormHDI::UkazatelInit(int aStyl, int aMax, int aStep)
{
    styl_ = aStyl;
    Timer1->stop();
    pozice_ = 0;
    switch (aStyl) {
    case 0:
        ProgressBar1->hide();
        break;
    case 2:
        // A running bar: the timer keeps the window alive between the caller's steps.
        maximum_ = 100;
        krok_ = 1;
        ProgressBar1->setRange(0, 0);
        ProgressBar1->show();
        Timer1->setInterval(100);
        Timer1->start();
        break;
    default:
        maximum_ = std::max(1, aMax);
        krok_ = std::max(1, aStep);
        ProgressBar1->setRange(0, maximum_);
        ProgressBar1->setValue(0);
        ProgressBar1->show();
        break;
    }
    if (isHidden()) show();
}

void TFormHDI::UkazatelStep()
{
    pozice_ += krok_;
    if (pozice_ > maximum_ - 1) pozice_ = 0;
    if (styl_ != 2) ProgressBar1->setValue(pozice_);
    ProgressBar1->repaint();
    QCoreApplication::processEvents();
}

void TFormHDI::UkazatelRefresh()
{
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------- info

TFormHD4::TFormHD4(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormHD4"));
    setWindowTitle(QStringLiteral("Info"));
    auto* l = new QVBoxLayout(this);
    Panel1 = new QFrame(this);
    auto* p = new QHBoxLayout(Panel1);
    btnKonec = new QPushButton(QStringLiteral("Konec       (Esc)"), Panel1);
    btnOK = new QPushButton(QStringLiteral("OK"), Panel1);
    btnOK->setStyleSheet(QStringLiteral("color: red"));
    btnTisk = new QPushButton(QStringLiteral("Tisk"), Panel1);
    for (QPushButton* b : {btnKonec, btnOK, btnTisk}) {
        b->setAutoDefault(false);
        p->addWidget(b);
    }
    p->addStretch(1);
    l->addWidget(Panel1);
    PageControl1 = new QTabWidget(this);
    Memo1 = new QPlainTextEdit;
    DBGrid1 = new QTableView;
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->installEventFilter(this);
    PageControl1->addTab(Memo1, QStringLiteral("INFO text"));
    PageControl1->addTab(DBGrid1, QStringLiteral("Položky"));
    l->addWidget(PageControl1, 1);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnTisk, &QPushButton::clicked, this, [this] { btnTiskClick(); });
    Memo1->clear();
    btnTisk->hide();
}

TFormHD4::~TFormHD4()
{
    DBGrid1->setModel(nullptr);
}

void TFormHD4::NastavPolozky(MemTable* radky)
{
    DBGrid1->setModel(nullptr);
    radky_ = radky;
    model_ = radky ? std::make_unique<MemTableModel>(radky) : nullptr;
    if (model_) model_->setReadOnly(true);
    DBGrid1->setModel(model_.get());
}

void TFormHD4::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (PageControl1->currentWidget() == Memo1) Memo1->setFocus();
    else DBGrid1->setFocus();
}

bool TFormHD4::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Down the rows; from the last row on to the next column while there is one.
            const QModelIndex i = DBGrid1->currentIndex();
            QAbstractItemModel* m = DBGrid1->model();
            if (m && i.isValid()) {
                if (i.row() + 1 < m->rowCount()) DBGrid1->setCurrentIndex(m->index(i.row() + 1, i.column()));
                else if (i.column() + 1 < m->columnCount()) DBGrid1->setCurrentIndex(m->index(i.row(), i.column() + 1));
            }
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormHD4::TiskInit(const QString& nazevSest, const QString& zahlavi)
{
    static const struct { const char* nazev; const char* popis; } Sestavy[] = {
        {"TPROBJ31", "Seznam položek, které nejsou skladem"},
        {"TSKUZNA1", "Uzávěrka nákupu - rozdílné ceny"},
        {"TVYOBJ02", "Seznam nedodaných položek objednávky"},
        {"TDENVYRX", "Redukované položky denní výroby"},
    };
    TPoleTisku pole{};
    int pocet = 0;
    for (const auto& s : Sestavy)
        if (nazevSest == QLatin1String(s.nazev)) {
            pole[0] = {QString::fromLatin1(s.nazev), QString::fromUtf8(s.popis)};
            pocet = 1;
        }
    TFormTD1* d = VratFormTD1();
    d->NaplnSeznam(pole, pocet);
    d->setWindowTitle(zahlavi);
    btnTisk->setVisible(pocet > 0);
}

void TFormHD4::btnTiskClick()
{
    TFormTD1* d = VratFormTD1();
    const int zpus = SpustDialog(*d);
    if (zpus <= 20 || d->ListBox1->count() < 1) return;
    TiskovaUloha u;
    u.nazev = d->f6param[0].NAZEV.str();
    u.parametry = {u.nazev, TH002.Nazev.str()};
    u.radky = radky_;
    u.kopie = d->SpinEditKopie->value();
    u.odStranky = d->SpinEditOd->value();
    u.doStranky = d->SpinEditDo->value();
    u.jedenZaznam = false;
    u.mailAdresa = d->Edit2->text();
    u.mailPredmet = d->Edit3->text();
    u.tiskarna = AktualniTiskarna();
    SpustSestavu(u, zpus);
}

// ---------------------------------------------------------------- text editor

TFormHDP::TFormHDP(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormHDP"));
    setWindowTitle(QStringLiteral("Editace textu"));
    auto* l = new QVBoxLayout(this);
    Panel1 = new QFrame(this);
    auto* p = new QHBoxLayout(Panel1);
    btnUlozit = new QPushButton(QStringLiteral("Uložit"), Panel1);
    btnKonec = new QPushButton(QStringLiteral("Konec"), Panel1);
    p->addWidget(btnUlozit);
    p->addWidget(btnKonec);
    p->addStretch(1);
    l->addWidget(Panel1);
    Memo1 = new QPlainTextEdit(this);
    l->addWidget(Memo1, 1);
    connect(btnUlozit, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { btnUlozit->setEnabled(true); });
    Memo1->clear();
}

void TFormHDP::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    btnUlozit->setEnabled(false);
    Memo1->setFocus();
}
