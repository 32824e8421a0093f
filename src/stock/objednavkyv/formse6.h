#pragma once
// "Ruční spárování položky příjemky s objednávkou": the open lines of the
// receipt line's item on the orders issued to the receipt's supplier (and to
// the firms sharing its short code), oldest order first. The caller sets the
// receipt's supplier and the line's item, runs NaplnP044, shows the dialog
// and on Accepted reads EVIDCIS, ID and RADEK of the current P044 row.
#include <QDialog>
#include "platform/memtable/memtable.h"

class QLabel;
class QPushButton;
class QTableView;
class MemTableModel;

class TFormSE6 : public QDialog {
    Q_OBJECT
public:
    explicit TFormSE6(QWidget* parent = nullptr);
    ~TFormSE6() override;

    // Set by the caller before NaplnP044.
    QString nazevDO;                 // the receipt's supplier
    QString cislo, nazev, popis, mj; // the receipt line's item
    Currency mnoz;                   // the line's quantity (shown nowhere)

    MemTable P044{QStringLiteral("P044")};
    MemTableModel* ModelP044 = nullptr;
    QLabel* PanelHlavicka = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton* btnPokryt = nullptr;   // "Pokrýt objednávku"
    QPushButton* btnKonec = nullptr;    // "Konec (Esc)"

    // Fills the list for the item and supplier set; the first row current.
    void NaplnP044();
    // The chosen row: false when the list is empty.
    bool Vybrano() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};
