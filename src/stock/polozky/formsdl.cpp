#include "stock/polozky/formsdl.h"
#include <QHBoxLayout>
#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"

TFormRadkyPolozky::TFormRadkyPolozky(const QString& nazevTabulky, QWidget* parent)
    : QDialog(parent), Tabulka(nazevTabulky)
{
    auto* l = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    EditCislo = new QLineEdit(this);
    EditNazev = new QLineEdit(this);
    EditPopis = new QLineEdit(this);
    for (QLineEdit* e : {EditCislo, EditNazev, EditPopis}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        h->addWidget(e);
    }
    l->addLayout(h);
    DBGrid1 = new QTableView(this);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(DBGrid1);
    auto* b = new QHBoxLayout;
    btnNovy = new QPushButton(QStringLiteral("Nový řádek (Ins)"), this);
    btnZapsat = new QPushButton(QStringLiteral("Zapsat změny"), this);
    btnVlozit = new QPushButton(QStringLiteral("Vložit ozn.položkám"), this);
    btnKonec = new QPushButton(QStringLiteral("Konec (Esc)"), this);
    btnVlozit->hide();
    for (QPushButton* p : {btnNovy, btnZapsat, btnVlozit, btnKonec}) b->addWidget(p);
    l->addLayout(b);
    btnZapsat->setEnabled(false);
    btnVlozit->setEnabled(false);
    connect(btnNovy, &QPushButton::clicked, this, [this] {
        if (!Tabulka.isActive()) return;
        if (Tabulka.state() != MemTable::State::Browse && !Tabulka.Post()) return;
        Tabulka.Append();
        if (Tabulka.hasField(QStringLiteral("CISLO"))) Tabulka.FieldByName(QStringLiteral("CISLO")).setAsString(cislo);
        NovyRadek();
        zmeneno();
        DBGrid1->setFocus();
        if (Model && Model->rowCount() > 0) DBGrid1->setCurrentIndex(Model->index(Model->rowCount() - 1, 0));
    });
    connect(btnZapsat, &QPushButton::clicked, this, [this] { done(Zapsat); });
    connect(btnVlozit, &QPushButton::clicked, this, [this] { done(VlozitOznacenym); });
    connect(btnKonec, &QPushButton::clicked, this, &TFormRadkyPolozky::reject);
    resize(820, 360);
}

void TFormRadkyPolozky::NastavPolozku(const QString& c, const QString& nazev, const QString& popis)
{
    cislo = c.trimmed();
    EditCislo->setText(cislo);
    EditNazev->setText(nazev.trimmed());
    EditPopis->setText(popis.trimmed());
}

void TFormRadkyPolozky::Zobraz(const QStringList& sloupce, const QStringList& titulky)
{
    if (!Tabulka.isActive()) Tabulka.Open();
    Model = new MemTableModel(&Tabulka, this);
    Model->setColumns(sloupce);
    for (int i = 0; i < titulky.size() && i < sloupce.size(); ++i) {
        const int f = Tabulka.fieldIndex(sloupce.at(i));
        if (f >= 0) Tabulka.fieldDef(f).displayLabel = titulky.at(i);
    }
    DBGrid1->setModel(Model);
    // A cell typed into is looked up once its editor closes (the value is in the row then).
    connect(Model, &QAbstractItemModel::dataChanged, this, [this] { zmeneno(); });
    connect(DBGrid1->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        zmeneno();
        const QModelIndex i = DBGrid1->currentIndex();
        if (!i.isValid() || vZmene) return;
        vZmene = true;
        PoZmene(Model->fieldName(i.column()));
        vZmene = false;
    });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { if (i.isValid()) Tabulka.moveToShownRow(i.row()); });
    DBGrid1->setFocus();
}

void TFormRadkyPolozky::zmeneno()
{
    btnZapsat->setEnabled(true);
    btnVlozit->setEnabled(btnVlozit->isVisible());
}

void TFormRadkyPolozky::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Insert) {
        btnNovy->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFormRadkyPolozky::reject()
{
    if (btnZapsat->isEnabled() && !otazkaPreruseni.isEmpty() && !ui::Question(otazkaPreruseni)) return;
    done(Konec);
}

// ---------------------------------------------------------------- supplier data

TFormSDL::TFormSDL(QWidget* parent) : TFormRadkyPolozky(QStringLiteral("S013"), parent)
{
    setWindowTitle(QStringLiteral("Dodavatelské údaje"));
    otazkaPreruseni = QStringLiteral("Přerušit zápis dodavatelských cen ?");
}

void TFormSDL::NovyRadek()
{
    if (Tabulka.hasField(QStringLiteral("KOEF"))) Tabulka.FieldByName(QStringLiteral("KOEF")).setAsCurrency(Currency::fromInt(1));
    if (Tabulka.hasField(QStringLiteral("CISDOD"))) Tabulka.FieldByName(QStringLiteral("CISDOD")).setAsInteger(0);
}

void TFormSDL::PoZmene(const QString& pole)
{
    if (pole.compare(QLatin1String("NAZEVDO"), Qt::CaseInsensitive) != 0 || !DataModule1) return;
    const QString text = Tabulka.FieldByName(QStringLiteral("NAZEVDO")).AsString().trimmed();
    if (text.isEmpty()) return;
    // the firm whose name begins so, when there is one alone
    struct Firma {
        QString nazev;
        int cislo = 0;
        int pocet = 0;
    };
    const Firma f = VCteniFirmy([&](db::Transaction& tr) {
        Firma x;
        db::Query q(tr, QStringLiteral("select first 2 CISLO, NAZEV from H031 where upper(NAZEV) starting with :NAZEV order by NAZEV"));
        q.ParamByName(QStringLiteral("NAZEV")).setString(text.toUpper());
        q.ExecQuery();
        while (!q.Eof()) {
            if (x.pocet++ == 0) {
                x.cislo = q.FieldByName(QStringLiteral("CISLO")).AsInteger();
                x.nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString();
            }
            q.Next();
        }
        return x;
    });
    if (f.pocet != 1) {
        ui::ShowMessage(f.pocet == 0 ? QStringLiteral("Dodavatel \"") + text + QStringLiteral("\" není v adresáři !")
                                     : QStringLiteral("Název \"") + text + QStringLiteral("\" odpovídá více firmám adresáře, zadejte jej přesněji !"));
        return;
    }
    if (Tabulka.state() == MemTable::State::Browse) Tabulka.Edit();
    Tabulka.FieldByName(QStringLiteral("NAZEVDO")).setAsString(f.nazev);
    Tabulka.FieldByName(QStringLiteral("CISDOD")).setAsInteger(f.cislo);
    Tabulka.Post();
}

// ---------------------------------------------------------------- package contents

TFormSDZ::TFormSDZ(bool oznacene, QWidget* parent) : TFormRadkyPolozky(QStringLiteral("S029"), parent)
{
    setWindowTitle(QStringLiteral("Editace obalů"));
    otazkaPreruseni = QStringLiteral("Přerušit zápis obsahu obalů ?");
    btnVlozit->setVisible(oznacene);
}

void TFormSDZ::PoZmene(const QString& pole)
{
    if (pole.compare(QLatin1String("CISLONL"), Qt::CaseInsensitive) != 0 || !DataModule1) return;
    const QString c = Tabulka.FieldByName(QStringLiteral("CISLONL")).AsString().trimmed();
    if (c.isEmpty()) return;
    struct Pol {
        bool je = false;
        QString nazev, popis, mj;
    };
    const Pol p = VCteniFirmy([&](db::Transaction& tr) {
        Pol x;
        db::Query q(tr, QStringLiteral("select NAZEV, POPIS, MJ from S010 where CISLO = :CISLO"));
        q.ParamByName(QStringLiteral("CISLO")).setString(c);
        q.ExecQuery();
        if (!q.Eof()) {
            x.je = true;
            x.nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString();
            x.popis = q.FieldByName(QStringLiteral("POPIS")).AsString();
            x.mj = q.FieldByName(QStringLiteral("MJ")).AsString();
        }
        return x;
    });
    if (!p.je) {
        ui::ShowMessage(QStringLiteral("Položka ") + c + QStringLiteral(" neexistuje !"));
        return;
    }
    if (Tabulka.state() == MemTable::State::Browse) Tabulka.Edit();
    Tabulka.FieldByName(QStringLiteral("NAZEV")).setAsString(p.nazev);
    Tabulka.FieldByName(QStringLiteral("POPIS")).setAsString(p.popis);
    Tabulka.FieldByName(QStringLiteral("MJ")).setAsString(p.mj);
    Tabulka.Post();
}

// ---------------------------------------------------------------- serial numbers

TFormSDJ::TFormSDJ(QWidget* parent) : TFormRadkyPolozky(QStringLiteral("S014"), parent)
{
    setWindowTitle(QStringLiteral("Opravy evidenčních čísel"));
    otazkaPreruseni = QStringLiteral("Přerušit zápis evidenčních čísel ?");
    auto* h = new QHBoxLayout;
    Label1 = new QLabel(this);
    Edit1 = new QLineEdit(this);
    Edit1->setReadOnly(true);
    Edit1->setFocusPolicy(Qt::NoFocus);
    h->addWidget(Label1);
    h->addWidget(Edit1);
    if (auto* l = qobject_cast<QVBoxLayout*>(layout())) l->insertLayout(1, h);
}

// ---------------------------------------------------------------- alternative barcodes

TFormSGF::TFormSGF(QWidget* parent) : TFormRadkyPolozky(QStringLiteral("S015"), parent)
{
    setWindowTitle(QStringLiteral("Opravy alternativních čárových kódů položky"));
    otazkaPreruseni = QStringLiteral("Přerušit zápis alternativních čárových kódů ?");
}
