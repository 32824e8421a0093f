// The invoices a cash document pays: the panel below the lines with the
// search edits, the list of issued or received invoices, and the line filled
// from the invoice chosen with Enter.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/pokladny/bufferypokladny.h"
#include "accounting/pokladny/fakturypokladny.h"
#include "accounting/pokladny/formu14.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02_knihy.h"

namespace {

QString txtFaktury(const char* t) { return QString::fromUtf8(t); }

const char* const kSloupce[] = {"VARSYM", "FAKTURA", "NAZEV1", "DATVYST", "DATSPLAT", "KCCELK", "KCZAPL", "KCNEZAPL", "MENA"};
const char* const kNazvy[] = {"VarSym", "Faktura", "Firma", "Vystaveno", "Splatnost", "Celkem Kč", "Zaplaceno Kč",
                              "Nezaplaceno Kč", "Měna"};

} // namespace

void TFormU14::postavFaktury(QVBoxLayout* l)
{
    Panel13 = new QWidget(TabList2);
    Panel13->setObjectName(QStringLiteral("Panel13"));
    auto* v = new QVBoxLayout(Panel13);
    v->setContentsMargins(0, 0, 0, 0);
    auto* h = new QHBoxLayout;
    v->addLayout(h);
    const auto edit = [&](QLineEdit*& e, const char* jmeno, const char* popis, int rezim) {
        h->addWidget(new QLabel(txtFaktury(popis), Panel13));
        e = new QLineEdit(Panel13);
        e->setObjectName(QLatin1String(jmeno));
        e->setProperty("rezimFaktur", rezim);
        e->installEventFilter(this);
        h->addWidget(e);
    };
    edit(EditFaktura, "EditFaktura", "Faktura:", 1);
    edit(EditVarSym, "EditVarSym", "VarSym:", 2);
    edit(EditNazev, "EditNazev", "Firma:", 3);
    edit(EditKc, "EditKc", "Částka:", 4);
    CheckBox41 = new QCheckBox(txtFaktury("Neuhrazené"), Panel13);
    CheckBox41->setObjectName(QStringLiteral("CheckBox41"));
    h->addWidget(CheckBox41);
    RadioGroupFx = new QGroupBox(txtFaktury("Úhrady faktur"), Panel13);
    RadioGroupFx->setObjectName(QStringLiteral("RadioGroupFx"));
    auto* r = new QHBoxLayout(RadioGroupFx);
    rbPrijatych = new QRadioButton(txtFaktury("Přijatých"), RadioGroupFx);
    rbVydanych = new QRadioButton(txtFaktury("Vystavených"), RadioGroupFx);
    r->addWidget(rbPrijatych);
    r->addWidget(rbVydanych);
    rbVydanych->setChecked(true);
    h->addWidget(RadioGroupFx);
    DatF = new QStandardItemModel(0, int(std::size(kSloupce)), this);
    for (int i = 0; i < int(std::size(kNazvy)); ++i) DatF->setHeaderData(i, Qt::Horizontal, txtFaktury(kNazvy[i]));
    DBGrid31 = new QTableView(Panel13);
    DBGrid31->setObjectName(QStringLiteral("DBGrid31"));
    DBGrid31->setModel(DatF);
    DBGrid31->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid31->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid31->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid31->verticalHeader()->setVisible(false);
    DBGrid31->installEventFilter(this);
    DBGrid31->setMaximumHeight(160);
    v->addWidget(DBGrid31);
    l->addWidget(Panel13);
    connect(CheckBox41, &QCheckBox::toggled, this, [this] {
        ukazFaktury();
        DBGrid31->setFocus();
    });
}

bool TFormU14::vydaneFaktury() const { return rbVydanych->isChecked(); }

void TFormU14::NastavDruhFaktur()
{
    // An expenditure pays received invoices, a receipt issued ones.
    (znak == QLatin1Char('V') ? rbPrijatych : rbVydanych)->setChecked(true);
}

void TFormU14::VycistiHledaniFaktur()
{
    for (QLineEdit* e : {EditFaktura, EditVarSym, EditNazev, EditKc}) e->clear();
    fakturyF.clear();
    CheckBox41->setChecked(false);
    ukazFaktury();
}

void TFormU14::NactiFaktury(int rezim, const QString& text, bool presne, const QString& smlouva)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pokl::SeznamFaktur s;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        pokl::HledaniFaktur h;
        h.rezim = rezim;
        h.text = text;
        h.presne = presne;
        h.smlouva = smlouva;
        s = pokl::NactiFaktury(tr, vydaneFaktury(), h);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        s.chyba = txtFaktury("Faktury se nepodařilo načíst !");
    }
    QApplication::restoreOverrideCursor();
    fakturyF = std::move(s.faktury);
    ukazFaktury();
    if (!s.chyba.isEmpty()) {
        ui::ShowMessage(s.chyba);
        return;
    }
    DBGrid31->setFocus();
    if (DatF->rowCount() > 0) DBGrid31->setCurrentIndex(DatF->index(0, 0));
}

void TFormU14::ukazFaktury()
{
    DatF->removeRows(0, DatF->rowCount());
    const bool neuhrazene = CheckBox41->isChecked() && CheckBox41->isEnabled();
    radkyF.clear();
    for (int i = 0; i < int(fakturyF.size()); ++i) {
        const pokl::FakturaKUhrade& f = fakturyF[size_t(i)];
        if (neuhrazene && f.kcNezapl.isZero()) continue;
        const QString nazev = f.nazev1.isEmpty() ? f.nazev : f.nazev1;
        const QStringList hodnoty{QString::number(f.varSym), QString::number(f.faktura), nazev,
                                  f.datVyst.toString(QStringLiteral("d.M.yyyy")), f.datSplat.toString(QStringLiteral("d.M.yyyy")),
                                  format::formatN(f.kcCelk, 0).trimmed(), format::formatN(f.kcZapl, 0).trimmed(),
                                  format::formatN(f.kcNezapl, 0).trimmed(), f.mena};
        QList<QStandardItem*> radek;
        for (const QString& h : hodnoty) radek << new QStandardItem(h);
        DatF->appendRow(radek);
        radkyF << i;
    }
}

void TFormU14::EditFakturaExit(QLineEdit* e, bool shift)
{
    QString t = e->text().trimmed().toUpper();
    if (t.isEmpty()) return;
    int rezim = e->property("rezimFaktur").toInt();
    QString smlouva;
    if (rezim == 2 && t.startsWith(QLatin1Char('+'))) {
        const QString zbytek = t.mid(1).trimmed();
        QString firma;
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            firma = pokl::FirmaPodleSmlouvy(tr, zbytek);
        } catch (const std::exception& ex) {
            ZapisLog(QString::fromUtf8(ex.what()));
        }
        if (zbytek.isEmpty()) {
            // Nothing to look for: an empty list.
            fakturyF.clear();
            ukazFaktury();
            return;
        }
        if (!firma.isEmpty()) {
            EditNazev->setText(firma.toUpper());
            rezim = 3;
            t = firma.toUpper();
            shift = true;
        } else {
            t = zbytek;
        }
    }
    NactiFaktury(rezim, t, rezim == 3 && shift, smlouva);
}

void TFormU14::VyberFakturu()
{
    const QModelIndex i = DBGrid31->currentIndex();
    if (!upravy() || !i.isValid() || i.row() >= radkyF.size()) return;
    const pokl::FakturaKUhrade f = fakturyF[size_t(radkyF[i.row()])];
    if (!U026.isActive()) return;
    if (U026.shownRowCount() == 0) U026.Append();
    else if (U026.state() == MemTable::State::Browse) U026.Edit();
    doklad::RadekPokladny r = pokl::RadekZBufferu(U026);
    // A line read with the document keeps its amounts unless the user wants them anew.
    const bool castky = r.novyRadek || ui::Question(txtFaktury("Přepsat částky podle faktury ?"));
    pokl::VyplnRadekFakturou(r, f, vydaneFaktury(), znak, castky, bF2, TU001.JUPoznUhrF != 0);
    if (f.kurz != Currency::fromInt(1) && !f.kurz.isZero()) CheckBoxCM->setChecked(true);
    pokl::RadekDoBufferu(r, U026);
    try {
        U026.Post();
    } catch (const MemTableError&) {
    }
    Soucty();
    const int c = ModelU026->columnOf(QStringLiteral("KCBD"));
    DBGrid21->setFocus();
    if (c >= 0) DBGrid21->setCurrentIndex(ModelU026->index(qMax(0, U026.shownCurrentRow()), c));
}

void TFormU14::UkazFakturuSeznamu()
{
    const QModelIndex i = DBGrid31->currentIndex();
    if (!i.isValid() || i.row() >= radkyF.size()) return;
    const QString faktura = QString::number(fakturyF[size_t(radkyF[i.row()])].faktura);
    OtevriKnihu2(vydaneFaktury() ? QStringLiteral("H023") : QStringLiteral("H021"),
                 [faktura](const QString& pole) -> std::optional<QString> {
                     if (pole.compare(QLatin1String("FAKTURA"), Qt::CaseInsensitive) == 0) return faktura;
                     return std::nullopt;
                 });
}

bool TFormU14::klavesaFaktur(QObject* o, QKeyEvent* k)
{
    if (o == DBGrid31) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            VyberFakturu();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            DBGrid21->setFocus();
            return true;
        }
        if (k->key() == Qt::Key_F7 && !(k->modifiers() & Qt::ShiftModifier)) {
            UkazFakturuSeznamu();
            return true;
        }
        return false;
    }
    auto* e = qobject_cast<QLineEdit*>(o);
    if (!e || !e->property("rezimFaktur").isValid()) return false;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        EditFakturaExit(e, k->modifiers() & Qt::ShiftModifier);
        return true;
    }
    return false;
}
