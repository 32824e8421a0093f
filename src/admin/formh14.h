#pragma once
// "Údržba databáze": an administrator looks at the rows of a table the
// maintenance definitions list, with the rows of one related table that belong
// to the current row, corrects them in place and writes or discards the
// corrections; the page "Údržba" rebuilds the indexes. A table is corrected
// only by the keys the definitions give it; a typed query only reads. The
// work is admin/udrzbadb.h's. Opened from "Správce → Údržba databáze", once.
#include <QList>
#include <QMap>
#include "admin/udrzbadb.h"
#include "shared/context/seznamoken.h"

class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

class TFormH14 : public OknoModulu {
    Q_OBJECT
public:
    explicit TFormH14(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QComboBox *cmbSkupina = nullptr, *cmbTabulka = nullptr, *cmbTabulka2 = nullptr;
    QRadioButton *rbTabulka1 = nullptr, *rbTabulka2 = nullptr;
    QPushButton* btnPriprav = nullptr;
    QListWidget *lbDostupne = nullptr, *lbPouzite = nullptr;
    QPushButton *btnPridej = nullptr, *btnOdeber = nullptr, *btnPridejVse = nullptr, *btnOdeberVse = nullptr;
    QPlainTextEdit *Memo1 = nullptr, *Memo2 = nullptr;
    QTableWidget *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    QPushButton *btnOtevri = nullptr, *btnUloz = nullptr, *btnZrus = nullptr, *btnZavri = nullptr, *btnKonec = nullptr;
    QPushButton* btnReindex = nullptr;
    QPlainTextEdit* Memo3 = nullptr;

    const TDataUdrzby& data1() const { return data_[0]; }

    void btnOtevriClick();
    void btnUlozClick();
    void btnZrusClick();
    void btnZavriClick();
    void btnReindexClick();

private:
    void zvolSkupinu(int i);
    void zvolTabulku(int i);
    void zvolTabulku2(int i);
    void naplnUdaje();
    void pripravDotaz(int ktery);
    void presun(QListWidget* z, QListWidget* kam, bool vse);
    void tlacitkaUdaju();
    bool otevri(int ktery, const QVariantMap& hodnoty);
    void ukaz(int ktery);
    void radek1(int radek);
    void zmeneno(int ktery, int radek, int sloupec);
    void tlacitka(bool zmeny);
    void loguj(const QString& text);
    QTableWidget* mriz(int ktery) const { return ktery == 0 ? DBGrid1 : DBGrid2; }

    TSluzbaUdrzby sluzba_;
    QString tabulka_[2];
    QStringList sloupce_[2];
    QStringList vazby_;
    TDataUdrzby data_[2];
    bool otevreno_[2] = {false, false};
    QMap<int, TOpravaUdrzby> opravy_[2];   // by the row read
    bool plnim_ = false;
};

void RegistrujUdrzbuDatabaze();
