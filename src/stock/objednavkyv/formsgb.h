#pragma once
// "Přehled potvrzených dodávek zásob": the deliveries suppliers confirmed,
// summed by delivery day; the deliveries (an order and its transport) of the
// day chosen, the lines and the transport documents of the delivery chosen.
// "Nastavit dodáno !" marks the order of the current delivery as delivered;
// such an order stays in the overview until the day ends. The deliveries'
// pop-up menu sets the transport, date, time and note of a delivery and
// attaches a transport document; a double click opens one. The day's
// deliveries print ("Tisk denního přehledu (F6)"), and the labels of the
// current delivery's lines. The rows are the deliveries service's
// (dodavky.h); the window shows them and asks.
#include <QDate>
#include <QDialog>
#include <memory>
#include "stock/objednavkyv/dodavky.h"

class MemTable;
class MemTableModel;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;

class TFormSGB : public QDialog {
    Q_OBJECT
public:
    explicit TFormSGB(QWidget* parent = nullptr);
    ~TFormSGB() override;

    // ---- set by the caller before showing
    stock::objednavkyv::VyberDodavek vyber;   // the period of delivery days and the item
    QString nazev, popis;                     // the item's name and description for the head

    // The summary by day, the deliveries of the current day, the lines of the current delivery.
    std::unique_ptr<MemTable> DatA1, DatA2, DatA3, DatA4;   // DatA4: the transport documents of the delivery
    QTableView *DBGridA1 = nullptr, *DBGridA2 = nullptr, *DBGridA3 = nullptr, *DBGridA4 = nullptr;
    QMenu* PopupA2 = nullptr;                 // the deliveries' pop-up menu
    QCheckBox* CheckBoxKamion = nullptr;      // "Zobrazit jen kamionové dodávky materiálu"
    QPushButton *btnDodano = nullptr, *btnTiskDne = nullptr, *btnEtikety = nullptr, *btnKonec = nullptr;
    QLabel* LabelVyber = nullptr;

    // Everything read again; the summary stands on today when it has today.
    void Vypocet1();
    // "Nastavit dodáno !" for the current delivery.
    void btnDodanoClick();
    // "Tisk denního přehledu (F6)": the deliveries of the current day.
    void btnTiskDneClick();
    // "Tisk etiket": the labels of the current delivery's order.
    void btnEtiketyClick();
    // "Připojit transportní list" to the current delivery's order.
    void PripojTransportniList();
    // Opens the newest transport document of the current delivery (`dokId` 0)
    // or the one given.
    void OtevriTransportniList(int64_t dokId);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void nactiDodavky();
    void nactiRadky();
    void prikazyA2();
    int64_t cisloDodavky() const;
    void znovuNaObjednavce(int64_t cislo);
    QTableView* mrizka(MemTable& t, MemTableModel*& m, const QStringList& sloupce);
    void barvy();
    MemTableModel *modelA1_ = nullptr, *modelA2_ = nullptr, *modelA3_ = nullptr, *modelA4_ = nullptr;
    QDate dnes_;
    bool pocitam_ = false;
};
