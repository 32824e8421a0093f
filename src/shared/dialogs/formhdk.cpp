#include "shared/dialogs/formhdk.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/formhd5.h"
#include "shared/transfer/posta.h"

TFormHDK::TFormHDK(QWidget* parent)
    : QDialog(parent), Adresy(std::make_unique<MemTable>()), Kolegove(std::make_unique<MemTable>())
{
    setWindowTitle(QStringLiteral("Zadání email adresy"));
    auto* lay = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    EditHledej = new QLineEdit;
    EditHledej->setObjectName(QStringLiteral("EditHledej"));
    EditFirma = new QLineEdit(MailFirma);
    EditFirma->setObjectName(QStringLiteral("EditFirma"));
    EditFirma->setReadOnly(true);
    horni->addWidget(new QLabel(QStringLiteral("Hledat:")));
    horni->addWidget(EditHledej, 1);
    horni->addWidget(new QLabel(QStringLiteral("Firma:")));
    horni->addWidget(EditFirma, 1);
    lay->addLayout(horni);

    auto* zobrazit = new QGroupBox(QStringLiteral("Zobrazit"));
    auto* zl = new QHBoxLayout(zobrazit);
    rbKontakty = new QRadioButton(QStringLiteral("Kontakty firmy"));
    rbAdresar = new QRadioButton(QStringLiteral("Celý adresář"));
    rbKolegove = new QRadioButton(QStringLiteral("Kolegové"));
    zl->addWidget(rbKontakty);
    zl->addWidget(rbAdresar);
    zl->addWidget(rbKolegove);
    lay->addWidget(zobrazit);

    PripravAdresyMailu(*Adresy);
    Kolegove->addField(QStringLiteral("Jmeno"), MemFieldType::String, 40);
    Kolegove->addField(QStringLiteral("Email"), MemFieldType::String, 50);
    Kolegove->addField(QStringLiteral("Telefon"), MemFieldType::String, 20);
    Kolegove->Open();
    modelAdres_ = new MemTableModel(Adresy.get(), this);
    modelKolegu_ = new MemTableModel(Kolegove.get(), this);
    modelAdres_->setReadOnly(true);
    modelKolegu_->setReadOnly(true);
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(modelAdres_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(DBGrid1, 1);

    auto pole = [&](const QString& text, QLineEdit*& edit, void (TFormHDK::*akce)()) {
        auto* h = new QHBoxLayout;
        auto* b = new QPushButton(text);
        edit = new QLineEdit;
        h->addWidget(b);
        h->addWidget(edit, 1);
        lay->addLayout(h);
        connect(b, &QPushButton::clicked, this, akce);
    };
    pole(QStringLiteral("Komu ->"), EditKomu, &TFormHDK::PridejKomu);
    pole(QStringLiteral("Kopie ->"), EditKopie, &TFormHDK::PridejKopie);
    pole(QStringLiteral("Skrytá ->"), EditSkryta, &TFormHDK::PridejSkryta);
    EditKomu->setObjectName(QStringLiteral("EditKomu"));
    EditKopie->setObjectName(QStringLiteral("EditKopie"));
    EditSkryta->setObjectName(QStringLiteral("EditSkryta"));
    auto* tl = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"));
    auto* storno = new QPushButton(QStringLiteral("Storno"));
    tl->addStretch();
    tl->addWidget(ok);
    tl->addWidget(storno);
    lay->addLayout(tl);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    connect(rbKontakty, &QRadioButton::toggled, this, [this](bool on) { if (on) Adresar1(); });
    connect(rbAdresar, &QRadioButton::toggled, this, [this](bool on) { if (on) Adresar2(); });
    connect(rbKolegove, &QRadioButton::toggled, this, [this](bool on) { if (on) ZobrazKolegy(); });
    connect(EditHledej, &QLineEdit::textChanged, this, [this] { filtruj(); });
    connect(DBGrid1, &QTableView::doubleClicked, this, &TFormHDK::VyberKontakt);
    EditHledej->installEventFilter(this);
    DBGrid1->installEventFilter(this);

    NactiKolegy();
    rbKontakty->setChecked(true);
    EditHledej->setFocus();
}

TFormHDK::~TFormHDK()
{
    // the grid's models go before their tables
    DBGrid1->setModel(nullptr);
    delete modelAdres_;
    delete modelKolegu_;
}

void TFormHDK::NastavKomu(const QString& komu)
{
    QString k = komu.trimmed();
    if (!k.isEmpty()) {
        if (k.endsWith(QLatin1Char(';'))) k.chop(1);
        k += QStringLiteral("; ");
    }
    EditKomu->setText(k);
    EditHledej->setFocus();
}

void TFormHDK::NactiKolegy()
{
    Kolegove->EmptyTable();
    if (!DataModule1 || !DataModule1->pFIBDBData.connected()) return;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select Uzivatel as Jmeno, Email, Telefon"
                                   "  from H011"
                                   " where CU > 0"
                                   " order by Uzivatel"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        Kolegove->Append();
        Kolegove->FieldByName(QStringLiteral("Jmeno")).setAsString(q.FieldByName(QStringLiteral("JMENO")).AsString());
        Kolegove->FieldByName(QStringLiteral("Email")).setAsString(q.FieldByName(QStringLiteral("EMAIL")).AsString());
        Kolegove->FieldByName(QStringLiteral("Telefon")).setAsString(q.FieldByName(QStringLiteral("TELEFON")).AsString());
        Kolegove->Post();
    }
    q.Close();
    g.commit();
    Kolegove->First();
}

void TFormHDK::Adresar1()
{
    NactiAdresyMailu(*Adresy, MailFirma);
    DBGrid1->setModel(modelAdres_);
    filtruj();
    EditHledej->setFocus();
}

void TFormHDK::Adresar2()
{
    NactiAdresyMailu(*Adresy, QString());
    DBGrid1->setModel(modelAdres_);
    filtruj();
    EditHledej->setFocus();
}

void TFormHDK::ZobrazKolegy()
{
    DBGrid1->setModel(modelKolegu_);
    Kolegove->First();
    EditHledej->setFocus();
}

void TFormHDK::filtruj()
{
    const QString hledej = EditHledej->text().toUpper();
    if (hledej.isEmpty()) {
        Adresy->clearFilter();
    } else {
        Adresy->setFilter([hledej](const MemTable& t) {
            return t.FieldByName(QStringLiteral("JMENO")).AsString().toUpper().contains(hledej)
                   || t.FieldByName(QStringLiteral("EMAIL")).AsString().toUpper().contains(hledej);
        });
    }
    if (DBGrid1->model() == modelAdres_ && !Adresy->IsEmpty()) DBGrid1->selectRow(0);
}

QString TFormHDK::adresaRadku() const
{
    const bool kolegove = DBGrid1->model() == modelKolegu_;
    MemTable& t = kolegove ? *Kolegove : *Adresy;
    if (!t.isActive() || t.IsEmpty()) return {};
    const QModelIndex i = DBGrid1->currentIndex();
    if (i.isValid()) t.setRecNo(i.row() + 1);
    return t.FieldByName(kolegove ? QStringLiteral("Email") : QStringLiteral("EMAIL")).AsString().trimmed();
}

void TFormHDK::pridej(QLineEdit* pole)
{
    const QString a = adresaRadku();
    if (a.isEmpty() || pole->text().contains(a)) return;
    pole->setText(pole->text() + a + QStringLiteral("; "));
}

void TFormHDK::PridejKomu() { pridej(EditKomu); }
void TFormHDK::PridejKopie() { pridej(EditKopie); }
void TFormHDK::PridejSkryta() { pridej(EditSkryta); }

void TFormHDK::VyberKontakt()
{
    const QString a = adresaRadku();
    if (a.isEmpty()) return;
    EditKomu->setText(a);
    accept();
}

bool TFormHDK::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        VyberKontakt();
        return true;
    }
    if (o == EditHledej && DBGrid1->model()) {
        const int rows = DBGrid1->model()->rowCount();
        int r = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
        int krok = 0;
        if (key == Qt::Key_Down) krok = 1;
        else if (key == Qt::Key_Up) krok = -1;
        else if (key == Qt::Key_PageDown) krok = 10;
        else if (key == Qt::Key_PageUp) krok = -10;
        if (krok != 0) {
            if (rows > 0) DBGrid1->selectRow(std::clamp(r + krok, 0, rows - 1));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
