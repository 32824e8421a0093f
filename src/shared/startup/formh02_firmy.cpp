// The firm choice: a grid of the installation's firms with a search box and
// two ticks, and the switch to the firm chosen in it.
#include "shared/startup/formh02.h"
#include "shared/context/datamodule1.h"
#include "shared/context/hlavniokno.h"
#include "shared/records/parametry.h"
#include "shared/context/seznamoken.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/th002.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kCislo = 0, kNazev = 1, kRok = 2, kIco = 3;   // columns of the firm grid
constexpr int kBarvaRole = Qt::UserRole + 1;

QColor barvaFirmyBgr(int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

// The number column in the firm's own colour (a light blue for none); a
// selected number in black.
class CisloFirmyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(o, index);
        const int barva = index.data(kBarvaRole).toInt();
        const QColor c = barva != 0 ? barvaFirmyBgr(barva) : QColor(177, 243, 243);
        o->backgroundBrush = QBrush(c);
        o->palette.setColor(QPalette::Highlight, c);
        o->palette.setColor(QPalette::HighlightedText, Qt::black);
    }
};

class VolbaFirmyDialog : public QDialog {
public:
    VolbaFirmyDialog(TFormH02& f, bool podleNazvu, bool jenAktualni) : f_(f)
    {
        setWindowTitle(QStringLiteral("VOLBA FIRMY"));
        setObjectName(QStringLiteral("VolbaFirmy"));
        auto* lay = new QVBoxLayout(this);
        auto* panel2 = new QWidget(this);
        panel2->setObjectName(QStringLiteral("Panel2"));
        auto* pl = new QHBoxLayout(panel2);
        pl->setContentsMargins(0, 0, 0, 0);
        auto* l = new QLabel(QStringLiteral("Název firmy"), panel2);
        l->setObjectName(QStringLiteral("Label1"));
        Edit1 = new QLineEdit(panel2);
        Edit1->setObjectName(QStringLiteral("Edit1"));
        l->setBuddy(Edit1);
        CheckBox1 = new QCheckBox(QStringLiteral("Podle názvu"), panel2);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        CheckBox2 = new QCheckBox(QStringLiteral("Jen aktuální"), panel2);
        CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
        pl->addWidget(l);
        pl->addWidget(Edit1, 1);
        pl->addWidget(CheckBox1);
        pl->addWidget(CheckBox2);
        DBGrid = new QTableWidget(this);
        DBGrid->setObjectName(QStringLiteral("DBGrid"));
        DBGrid->setColumnCount(4);
        DBGrid->setHorizontalHeaderLabels({QStringLiteral("Číslo"), QStringLiteral("Název"), QStringLiteral("Rok"),
                                           QStringLiteral("IČO")});
        DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
        DBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
        DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        DBGrid->horizontalHeader()->setStretchLastSection(true);
        DBGrid->verticalHeader()->setDefaultSectionSize(20);
        DBGrid->setItemDelegateForColumn(kCislo, new CisloFirmyDelegate(DBGrid));
        lay->addWidget(panel2);
        lay->addWidget(DBGrid, 1);
        nactiFirmy(podleNazvu);
        CheckBox1->setChecked(podleNazvu);
        CheckBox2->setChecked(jenAktualni);
        filtrovat_ = jenAktualni;
        filtruj();
        connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
        connect(CheckBox1, &QCheckBox::toggled, this, [this] { seradit(); });
        connect(CheckBox2, &QCheckBox::toggled, this, [this] {
            filtrovat_ = CheckBox2->isChecked() || !Edit1->text().isEmpty();
            filtruj();
        });
        connect(DBGrid, &QTableWidget::cellDoubleClicked, this, [this] { PrepniFirmu(); });
        Edit1->installEventFilter(this);
        DBGrid->installEventFilter(this);
        // More than nine firms take the main window's height less 100 pixels.
        int vyska = 320;
        if (DBGrid->rowCount() > 9) {
            const QWidget* h = hlavniOkno() ? hlavniOkno()->okno() : nullptr;
            vyska = h ? std::max(320, h->height() - 100) : 560;
        }
        resize(480, vyska);
        if (hlavniOkno() && hlavniOkno()->okno()) {
            const QRect r = hlavniOkno()->okno()->geometry();
            move(r.center() - QPoint(width() / 2, vyska / 2));
        }
    }

    QLineEdit* Edit1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QTableWidget* DBGrid;

    // The firm of the current row; a refused firm keeps the choice open.
    void PrepniFirmu()
    {
        const int r = DBGrid->currentRow();
        if (r < 0 || DBGrid->isRowHidden(r)) return;
        bool ok = false;
        const int cislo = DBGrid->item(r, kCislo)->text().trimmed().toInt(&ok);
        if (f_.PrepniFirmu(ok ? cislo : 0, CheckBox1->isChecked(), CheckBox2->isChecked())) accept();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            PrepniFirmu();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (o == Edit1 && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            posun(k->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
        // A character typed in the grid goes on into the search box.
        if (o == DBGrid && !k->text().isEmpty() && k->text().at(0).isPrint()) {
            Edit1->setFocus();
            Edit1->insert(k->text());
            return true;
        }
        return QDialog::eventFilter(o, e);
    }

private:
    void nactiFirmy(bool podleNazvu)
    {
        db::TransactionGuard cteni(*f_.TransS3, db::TransactionGuard::Fresh);
        f_.QryS3->setSql(QStringLiteral("select CisloFirmy,Nazev,Rok,ICO,BarvaPanelu from H003")
                         + (podleNazvu ? QStringLiteral(" order by Nazev") : QStringLiteral(" order by CisloFirmy")));
        f_.QryS3->ExecQuery();
        DBGrid->setSortingEnabled(false);
        for (; !f_.QryS3->Eof(); f_.QryS3->Next()) {
            const int r = DBGrid->rowCount();
            DBGrid->insertRow(r);
            auto s = [this](const char* c) { return f_.QryS3->FieldByName(QString::fromLatin1(c)).AsString(); };
            auto* cislo = new QTableWidgetItem(s("CISLOFIRMY"));
            cislo->setData(kBarvaRole, f_.QryS3->FieldByName(QStringLiteral("BARVAPANELU")).AsInteger());
            DBGrid->setItem(r, kCislo, cislo);
            DBGrid->setItem(r, kNazev, new QTableWidgetItem(s("NAZEV")));
            DBGrid->setItem(r, kRok, new QTableWidgetItem(s("ROK")));
            DBGrid->setItem(r, kIco, new QTableWidgetItem(s("ICO")));
        }
        f_.QryS3->Close();
        najdiFirmu(TH002.CisloFirmy);
    }

    void najdiFirmu(int cislo)
    {
        for (int r = 0; r < DBGrid->rowCount(); ++r)
            if (DBGrid->item(r, kCislo)->text().trimmed().toInt() == cislo) {
                DBGrid->setCurrentCell(r, kCislo);
                return;
            }
    }

    // The loaded list by name or by number, in memory; the current firm stays current.
    void seradit()
    {
        const int r = DBGrid->currentRow();
        const int cislo = r >= 0 ? DBGrid->item(r, kCislo)->text().trimmed().toInt() : -1;
        QVector<QVector<QTableWidgetItem*>> radky;
        for (int i = 0; i < DBGrid->rowCount(); ++i) {
            QVector<QTableWidgetItem*> radek;
            for (int c = 0; c < DBGrid->columnCount(); ++c) radek << DBGrid->takeItem(i, c);
            radky << radek;
        }
        const bool podleNazvu = CheckBox1->isChecked();
        std::stable_sort(radky.begin(), radky.end(), [podleNazvu](const auto& a, const auto& b) {
            if (podleNazvu) return QString::localeAwareCompare(a[kNazev]->text(), b[kNazev]->text()) < 0;
            return a[kCislo]->text().trimmed().toInt() < b[kCislo]->text().trimmed().toInt();
        });
        for (int i = 0; i < radky.size(); ++i)
            for (int c = 0; c < DBGrid->columnCount(); ++c) DBGrid->setItem(i, c, radky[i][c]);
        filtruj();
        if (cislo >= 0) najdiFirmu(cislo);
    }

    // A number from 1 to 999 jumps to that firm; any other text filters the list.
    void Edit1Change()
    {
        const QString t = Edit1->text();
        bool ok = false;
        int n = t.trimmed().toInt(&ok);
        if (!ok) n = 0;
        cisloHledani_ = !t.isEmpty() && n >= 1 && n <= 999;
        filtrovat_ = t.isEmpty() || cisloHledani_ ? CheckBox2->isChecked() : true;
        filtruj();
        if (cisloHledani_) najdiFirmu(n);
    }

    bool viditelna(int r) const
    {
        if (!filtrovat_) return true;
        if (CheckBox2->isChecked() && DBGrid->item(r, kRok)->text().trimmed().toInt() <= f_.ted().date().year() - 2)
            return false;
        const QString hledej = Edit1->text().toUpper();
        if (cisloHledani_ || hledej.isEmpty()) return true;
        return DBGrid->item(r, kNazev)->text().toUpper().contains(hledej) || DBGrid->item(r, kIco)->text().contains(hledej);
    }

    void filtruj()
    {
        for (int r = 0; r < DBGrid->rowCount(); ++r) DBGrid->setRowHidden(r, !viditelna(r));
        if (DBGrid->currentRow() < 0 || DBGrid->isRowHidden(DBGrid->currentRow())) {
            DBGrid->setCurrentCell(-1, -1);
            posun(1);
        }
    }

    void posun(int smer)
    {
        const int r = DBGrid->currentRow();
        for (int i = r + smer; i >= 0 && i < DBGrid->rowCount(); i += smer)
            if (!DBGrid->isRowHidden(i)) {
                DBGrid->setCurrentCell(i, kCislo);
                return;
            }
    }

    TFormH02& f_;
    bool filtrovat_ = false;
    bool cisloHledani_ = false;
};

} // namespace

void TFormH02::VolbaFirmy()
{
    const bool podleNazvu = VratParam(TH002.CU, QStringLiteral("VYBERFIRF4")) == QLatin1String("1");
    const bool jenAktualni = VratParam(TH002.CU, QStringLiteral("VYBERFIRF5")) == QLatin1String("1");
    KoleckoNaSipky = true;
    VolbaFirmyDialog d(*this, podleNazvu, jenAktualni);
    d.Edit1->clear();
    d.Edit1->setFocus();
    SpustDialog(d);
}

bool TFormH02::PrepniFirmu(int firma, bool podleNazvu, bool jenAktualni)
{
    bool pravo = true;
    PravoFirmy(firma, pravo);
    if (!pravo) {
        ui::ShowMessage(QStringLiteral("Do vybrané firmy nemáte přístup !"));
        return false;
    }
    // While a firm is open the choice switches to the new firm at once; at the
    // login of the start-up the start-up opens it afterwards.
    const bool otevrena = DataModule1 && DataModule1->pFIBDBData.connected();
    if (otevrena) {
        if (zavriOkna) zavriOkna();
        TH002.Archiv = QString();
        NastavData(firma, QString());
        if (AplikaceKonci()) return false;
        QryS3->Close();
        AktualizaceH011();
        UkazPrubeh(QStringLiteral("Databáze nastavena"));
        NactiVzorPrav();
        NactiPravaUziv();
        NastavPravaMenu();
    } else {
        TH002.CisloFirmy = firma;
    }
    ZapisParam(TH002.CU, QStringLiteral("VYBERFIRF4"), podleNazvu ? QStringLiteral("1") : QStringLiteral("0"));
    ZapisParam(TH002.CU, QStringLiteral("VYBERFIRF5"), jenAktualni ? QStringLiteral("1") : QStringLiteral("0"));
    if (otevrena && TH002.CU > 0 && otevriKnihy) otevriKnihy();
    return true;
}
