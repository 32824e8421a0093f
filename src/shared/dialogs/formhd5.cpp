#include "shared/dialogs/formhd5.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/formhdk.h"
#include "shared/transfer/posta.h"
#include "shared/text/texts.h"
#include "shared/context/th002.h"

namespace formhd5 {

void pridejRadky(MemTable& t, db::Query& q)
{
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        t.Append();
        for (const char* f : {"NAZEV", "JMENO", "EMAIL", "MISTO", "ULICE"})
            t.FieldByName(QString::fromLatin1(f)).setAsString(q.FieldByName(QString::fromLatin1(f)).AsString());
        t.Post();
    }
    q.Close();
}

} // namespace formhd5

using namespace formhd5;

void PripravAdresyMailu(MemTable& t)
{
    t.clearFields();
    t.addField(QStringLiteral("NAZEV"), MemFieldType::String, 40);
    t.addField(QStringLiteral("JMENO"), MemFieldType::String, 50);
    t.addField(QStringLiteral("EMAIL"), MemFieldType::String, 80);
    t.addField(QStringLiteral("MISTO"), MemFieldType::String, 40);
    t.addField(QStringLiteral("ULICE"), MemFieldType::String, 40);
    t.fieldDef(0).displayLabel = QStringLiteral("Název firmy");
    t.fieldDef(1).displayLabel = QStringLiteral("Jméno");
    t.fieldDef(2).displayLabel = QStringLiteral("E-mail");
    t.fieldDef(3).displayLabel = QStringLiteral("Místo");
    t.fieldDef(4).displayLabel = QStringLiteral("Ulice");
    t.Open();
}

namespace {

std::function<QStringList(db::Transaction&, bool, bool)>& dotazyAdresMailu()
{
    static std::function<QStringList(db::Transaction&, bool, bool)> d;
    return d;
}

}   // namespace

void RegistrujAdresyMailu(std::function<QStringList(db::Transaction& t, bool jenNazevFirmy, bool sTextem)> dotazy)
{
    dotazyAdresMailu() = std::move(dotazy);
}

void NactiAdresyMailu(MemTable& t, const QString& text, bool jenNazevFirmy)
{
    if (t.fieldCount() == 0) PripravAdresyMailu(t);
    if (!t.isActive()) t.Open();
    t.DisableControls();
    t.EmptyTable();
    if (DataModule1 && DataModule1->pFIBDBData.connected()) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        const QString nazev = text.toUpper();
        const QString email = OdstranDiakritiku(text);
        db::Query q(tr);
        const QStringList dotazy =
            dotazyAdresMailu() ? dotazyAdresMailu()(tr, jenNazevFirmy, !text.isEmpty()) : QStringList();
        for (const QString& dotaz : dotazy) {
            q.setSql(dotaz);
            if (q.hasParam(QStringLiteral("NAZEV"))) q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
            if (q.hasParam(QStringLiteral("EMAIL"))) q.ParamByName(QStringLiteral("EMAIL")).setString(email);
            pridejRadky(t, q);
        }
        g.commit();
    }
    t.setIndexFieldNames(QStringLiteral("NAZEV CIS"));
    t.First();
    t.EnableControls();
}

// ---------------------------------------------------------------- compose window

TFormHD5::TFormHD5(QWidget* parent) : QDialog(parent), DatAdr(std::make_unique<MemTable>())
{
    setWindowTitle(QStringLiteral("Nová zpráva"));
    auto* lay = new QVBoxLayout(this);
    auto radek = [&](const QString& popis, QWidget* pole, QPushButton* tlacitko = nullptr) {
        auto* h = new QHBoxLayout;
        if (tlacitko) h->addWidget(tlacitko);
        else h->addWidget(new QLabel(popis));
        h->addWidget(pole, 1);
        lay->addLayout(h);
    };
    auto* btnKomu = new QPushButton(QStringLiteral("Komu      (F3)"));
    auto* btnMuj = new QPushButton(QStringLiteral("<-- Můj email"));
    EditKomu = new QLineEdit;
    EditKomu->setObjectName(QStringLiteral("EditKomu"));
    {
        auto* h = new QHBoxLayout;
        h->addWidget(btnKomu);
        h->addWidget(EditKomu, 1);
        h->addWidget(btnMuj);
        lay->addLayout(h);
    }
    EditPredmet = new QLineEdit;
    EditPredmet->setObjectName(QStringLiteral("EditPredmet"));
    radek(QStringLiteral("Předmět:"), EditPredmet);
    auto* btnPripojit = new QPushButton(QStringLiteral("Připojit  (F5)"));
    ListBox1 = new QListWidget;
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setMaximumHeight(80);
    radek(QString(), ListBox1, btnPripojit);

    stack_ = new QStackedWidget;
    RichEdit1 = new QPlainTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    PripravAdresyMailu(*DatAdr);
    DatAdr->Close();
    model_ = new MemTableModel(DatAdr.get(), this);
    model_->setReadOnly(true);
    DBGrid1->setModel(model_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    stack_->addWidget(RichEdit1);
    stack_->addWidget(DBGrid1);
    lay->addWidget(stack_, 1);

    auto* tlacitka = new QHBoxLayout;
    auto* btnOdeslat = new QPushButton(QStringLiteral("Odeslat  (F8)"));
    auto* btnKonec = new QPushButton(QStringLiteral("Konec  (Esc)"));
    tlacitka->addStretch();
    tlacitka->addWidget(btnOdeslat);
    tlacitka->addWidget(btnKonec);
    lay->addLayout(tlacitka);
    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    panelPrilohy = new QLabel;
    panelJmeno = new QLabel(QStringLiteral("Jméno:  ") + TH002.SMTP_name.str());
    panelOd = new QLabel(QStringLiteral("Od:  ") + TH002.SMTP_mail.str());
    status->addWidget(panelPrilohy);
    status->addWidget(panelJmeno);
    status->addWidget(panelOd, 1);
    lay->addWidget(status);

    connect(btnKomu, &QPushButton::clicked, this, &TFormHD5::Komu);
    connect(btnMuj, &QPushButton::clicked, this, &TFormHD5::MujEmail);
    connect(btnPripojit, &QPushButton::clicked, this, &TFormHD5::Pripojit);
    connect(btnOdeslat, &QPushButton::clicked, this, &TFormHD5::Odeslat);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QTableView::clicked, this, &TFormHD5::VyberAdresu);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TFormHD5::VyberAdresu);
    new QShortcut(QKeySequence(Qt::Key_F3), this, [this] { Komu(); });
    new QShortcut(QKeySequence(Qt::Key_F5), this, [this] { Pripojit(); });
    new QShortcut(QKeySequence(Qt::Key_F8), this, [this] { Odeslat(); });
    for (QWidget* w : {static_cast<QWidget*>(EditKomu), static_cast<QWidget*>(EditPredmet),
                       static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(DBGrid1)})
        w->installEventFilter(this);
    ukazPocet();
}

TFormHD5::~TFormHD5() = default;

void TFormHD5::Napln(const QString& adresa, const QString& predmet, const QString& priloha, const QString& zprava)
{
    QString komu = adresa;
    if (komu.startsWith(QLatin1Char('#'))) {
        NajdiMailyFirmy(komu.mid(1));
        komu = DatAdr->IsEmpty() ? QString() : DatAdr->FieldByName(QStringLiteral("EMAIL")).AsString();
    }
    EditKomu->setText(komu);
    EditPredmet->setText(predmet);
    ListBox1->clear();
    for (const QString& p : priloha.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts))
        ListBox1->addItem(p);
    RichEdit1->setPlainText(zprava);
    ukazPocet();
}

void TFormHD5::NajdiMailyFirmy(const QString& naz1)
{
    NactiAdresyMailu(*DatAdr, naz1, true);
}

bool TFormHD5::adresyViditelne() const { return stack_->currentWidget() == DBGrid1; }

void TFormHD5::ukazPocet() { panelPrilohy->setText(QStringLiteral("Přílohy: ") + QString::number(ListBox1->count())); }

void TFormHD5::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ukazPocet();
    if (DatAdr->isActive() && DatAdr->RecordCount() >= 2) {
        zadaniAdresy = true;
        stack_->setCurrentWidget(DBGrid1);
        DBGrid1->setFocus();
        DBGrid1->selectRow(0);
    } else if (EditKomu->text().isEmpty()) {
        EditKomu->setFocus();
    } else if (EditPredmet->text().isEmpty()) {
        EditPredmet->setFocus();
    } else {
        RichEdit1->setFocus();
    }
}

bool TFormHD5::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    const int key = static_cast<QKeyEvent*>(e)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (o == EditKomu && enter) {
        HledejAdresu();
        return true;
    }
    if ((o == EditPredmet || o == ListBox1) && enter) {
        focusNextChild();
        return true;
    }
    if (o == DBGrid1 && enter) {
        VyberAdresu();
        return true;
    }
    if (o == ListBox1 && key == Qt::Key_Delete) {
        OdstranPrilohu();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFormHD5::HledejAdresu()
{
    if (!EditKomu->text().toUpper().contains(QLatin1Char('@'))) zadaniAdresy = true;
    if (!zadaniAdresy) return;
    NactiAdresyMailu(*DatAdr, EditKomu->text());
    stack_->setCurrentWidget(DBGrid1);
    DBGrid1->setFocus();
    if (!DatAdr->IsEmpty()) DBGrid1->selectRow(0);
    zadaniAdresy = false;
}

void TFormHD5::VyberAdresu()
{
    if (!DatAdr->isActive() || DatAdr->IsEmpty()) return;
    const QModelIndex i = DBGrid1->currentIndex();
    if (i.isValid()) DatAdr->setRecNo(i.row() + 1);
    const QString email = DatAdr->FieldByName(QStringLiteral("EMAIL")).AsString();
    if (email.isEmpty()) return;
    EditKomu->setText(email);
    stack_->setCurrentWidget(RichEdit1);
    if (EditPredmet->text().isEmpty()) EditPredmet->setFocus();
    else RichEdit1->setFocus();
    zadaniAdresy = false;
}

void TFormHD5::Komu()
{
    TFormHDK okno(this);
    okno.NastavKomu(EditKomu->text());
    if (SpustDialog(okno) != QDialog::Accepted) return;
    EditKomu->setText(okno.EditKomu->text());
    ccList = okno.EditKopie->text();
    bccList = okno.EditSkryta->text();
}

void TFormHD5::Pripojit()
{
    const QString f = ui::ChooseFile(QStringLiteral("Připojit soubor jako přílohu"), QString(), QString());
    if (f.isEmpty()) return;
    ListBox1->addItem(QLatin1Char('"') + f + QLatin1Char('"'));
    ukazPocet();
}

void TFormHD5::OdstranPrilohu()
{
    const int r = ListBox1->currentRow();
    if (r < 0) return;
    if (!ui::Question(QStringLiteral("Opravdu odstranit přílohu ? "))) return;
    delete ListBox1->takeItem(r);
    if (ListBox1->count() > 0) ListBox1->setCurrentRow(std::min(r, ListBox1->count() - 1));
    ukazPocet();
}

void TFormHD5::MujEmail()
{
    const QString u = TH002.EmailU.str();
    EditKomu->setText(u.isEmpty() ? TH002.AdresaEmail.str() : u);
    RichEdit1->setFocus();
}

void TFormHD5::Odeslat()
{
    if (EditPredmet->text().isEmpty() && !ui::Question(QStringLiteral("Není zadán předmět zprávy !\rOpravdu odeslat ?")))
        return;
    QStringList prilohy;
    for (int i = 0; i < ListBox1->count(); ++i) prilohy << ListBox1->item(i)->text();
    const StavMailu s = OdesliMail(EditKomu->text(), ccList, bccList, EditPredmet->text(), prilohy.join(QLatin1Char('\n')),
                                   RichEdit1->toPlainText(), TH002.CU, MailKodZeme);
    // a mail that did not go keeps the window open with everything entered
    if (s == StavMailu::Odeslano) accept();
}
