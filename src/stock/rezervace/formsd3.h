#pragma once
// "Rezervace zboží": the reservations of one item with the reserved totals
// and the free quantity; free reservations are entered ("Nová (F2)"),
// changed ("Opravit (F9)"), written (Ctrl+Enter, with the seller's code
// where the firm asks for it) and cancelled ("Zrušit (Ctrl-Del)");
// "Zákazník (F7)" shows the customer's card, "Prodej (F8)" closes with 28
// and the current reservation for the caller's sale. In the tyre trade the
// reserved counts of warehouses 1 and 4 and the price the customer's level
// gets are shown. The work is rezervacezbozi.h's.
#include <QDialog>
#include <memory>
#include "platform/memtable/memtable.h"
#include "stock/rezervace/rezervacezbozi.h"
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
    // "Zákazník (F7)": the firm card of the customer shown.
    void Zakaznik();
    // The customer typed is looked up in the address book; a firm chosen
    // gives its name and, in the tyre trade, the price of its level.
    void KontrolaZakaznika();
    // The warehouse typed is looked up in the warehouse list.
    void KontrolaSkladu();
    // What the caller takes back.
    stock::VolbaRezervaceZbozi Volba() const;

    MemTable Seznam{QStringLiteral("REZERVACE")};
    MemTableModel* Model = nullptr;
    QTableView* DBGrid1 = nullptr;
    QLabel* LabelCelkem = nullptr;     // reserved in total
    QLabel* LabelVolnych = nullptr;    // free
    QLabel* LabelEvid = nullptr;       // the quantity in the item's unit
    QLabel* LabelRez1 = nullptr;       // reserved in warehouse 1 (tyre trade)
    QLabel* LabelRez4 = nullptr;       // reserved in warehouse 4 (tyre trade)
    QLineEdit* EditSklad = nullptr;
    QLineEdit* EditMnoz = nullptr;
    QLineEdit* EditZakaznik = nullptr;
    QLineEdit* EditPoznamka3 = nullptr;
    QLineEdit* EditPCenaD = nullptr;   // the price with VAT (tyre trade)
    QLineEdit* EditZakazka = nullptr;  // the job (internal orders only)
    QLineEdit* EditText = nullptr;
    QPushButton* btnNova = nullptr;
    QPushButton* btnOpravit = nullptr;
    QPushButton* btnZapsat = nullptr;
    QPushButton* btnZrusit = nullptr;
    QPushButton* btnInfo = nullptr;
    QPushButton* btnTisk = nullptr;          // what to print is not settled: disabled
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
    bool prihlaseni();
    void nastavInfo();

    stock::ZadaniRezervaceZbozi zadani_;
    TDotazyUkonu& dotazy_;
    bool vZadani_ = false;       // an entry is open
    int64_t id_ = 0;             // the reservation changed (0: new)
    std::unique_ptr<db::Transaction> tr_;
    stock::RadekRezervace vybrana_;
    stock::rezervace::UdajePolozkyRezervace udaje_;
    QString overenyZakaznik_;   // the customer last looked up
};
