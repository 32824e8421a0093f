#pragma once
// "Vystavení výdejního listu": the head of an issue note of goods chosen on
// stock cards (the customer and a note) with its lines shown read-only. The
// dialog only edits the head: F6 "Tisk A4" closes it with 31, F7 "Tisk
// paragon" (a workstation with a receipt printer) with 32, Esc with 2; the
// modifier keys held at the choice are kept for the caller's print mode.
#include <QDialog>

class MemTable;
class QLineEdit;
class QPushButton;
class QTableView;

class TFormSEO : public QDialog {
    Q_OBJECT
public:
    enum Vysledek { TiskA4 = 31, TiskParagon = 32, Konec = 2 };
    TFormSEO(MemTable& vl1, MemTable& vl2, QWidget* parent = nullptr);

    QLineEdit *EditNazevDO = nullptr, *EditPoznamka = nullptr;
    QTableView* DBGridVL2 = nullptr;
    QPushButton *btnTiskA4 = nullptr, *btnParagon = nullptr, *btnZapsat = nullptr, *btnKonec = nullptr;
    Qt::KeyboardModifiers shift1;
    // Leaving the customer changed: the firm from the address book with its
    // addresses; a text no firm is chosen for stays as typed.
    void OdchodZakaznika();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void zvol(int vysledek, Qt::KeyboardModifiers klavesy);
    MemTable& vl1_;
    QString zakaznik_;   // the customer as last taken
};
