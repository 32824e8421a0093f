#pragma once
// "Rezervace zboží": the reservations of one item with the reserved totals
// and the free quantity; free reservations are entered ("Nová (F2)"),
// changed ("Opravit (F9)"), written (Ctrl+Enter) and cancelled
// ("Zrušit (Ctrl-Del)"); "Prodej (F8)" closes with 28 and the current
// reservation for the caller's sale. The work is rezervacezbozi.h's.
#include <QDialog>
#include <memory>
#include "platform/memtable/memtable.h"
#include "stock/sluzby/rezervace.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class MemTableModel;
class TDotazyUkonu;
namespace db { class Transaction; }

class TFormSD3 : public QDialog {
    Q_OBJECT
public:
    TFormSD3(const stock::ZadaniRezervaceZbozi& zadani, TDotazyUkonu& dotazy, QWidget* parent = nullptr);
    ~TFormSD3() override;

    // Reads the list and the totals; without a reservation a new one starts.
    void Otevri();
    void Nova();
    void Opravit();
    void Zapsat();
    void Zrusit();
    void Prodej();
    // What the caller takes back.
    stock::VolbaRezervaceZbozi Volba() const;

    MemTable Seznam{QStringLiteral("REZERVACE")};
    MemTableModel* Model = nullptr;
    QTableView* DBGrid1 = nullptr;
    QLabel* LabelCelkem = nullptr;     // reserved in total
    QLabel* LabelVolnych = nullptr;    // free
    QLabel* LabelEvid = nullptr;       // the quantity in the item's unit
    QLineEdit* EditSklad = nullptr;
    QLineEdit* EditMnoz = nullptr;
    QLineEdit* EditZakaznik = nullptr;
    QLineEdit* EditPoznamka3 = nullptr;
    QPushButton* btnNova = nullptr;
    QPushButton* btnOpravit = nullptr;
    QPushButton* btnZapsat = nullptr;
    QPushButton* btnZrusit = nullptr;
    QPushButton* btnInfo = nullptr;          // the customer's card: not in this program yet
    QPushButton* btnProdej = nullptr;
    QPushButton* btnPrevzitNazev = nullptr;
    QPushButton* btnKonec = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void ukazRadek();
    void nastavStav(bool zadani);
    void obnov();

    stock::ZadaniRezervaceZbozi zadani_;
    TDotazyUkonu& dotazy_;
    bool vZadani_ = false;       // an entry is open
    int64_t id_ = 0;             // the reservation changed (0: new)
    std::unique_ptr<db::Transaction> tr_;
    stock::RadekRezervace vybrana_;
};
