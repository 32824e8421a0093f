#pragma once
// "Výběr objednávky": the partner's open orders above, the lines of the
// current one below, and the marked orders in the memo. Typing in the order
// list filters it by the partner's name; a click, Space or Enter marks an
// order (marked orders are red). "Vybrat objednávku (F8)" takes the current
// order (result 21), "Vybrat označené (F9)" the marked ones (22), "Bez výběru
// (Esc)" none (2). The dialog reads in its own read transaction, open until
// it is destroyed, so the fill can read the chosen orders' lines through it.
#include <QDialog>
#include <QStringList>
#include <memory>
#include "platform/memtable/memtable.h"
#include "stock/pohyb/vyberobjednavek.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class MemTableModel;
namespace db { class Transaction; }

class TFormSD2 : public QDialog {
    Q_OBJECT
public:
    enum Vysledek { VybranaJedna = 21, VybraneOznacene = 22, BezVyberu = 2 };

    // `seznObj`: the opener's list of chosen orders, emptied here.
    // `pokladna`: the cash-sale window, where Enter chooses at once.
    TFormSD2(const stock::pohyb::TabulkyObjednavek& tab, QStringList& seznObj, int objPTridPol, bool pokladna,
             QWidget* parent = nullptr);
    ~TFormSD2() override;

    // Reads the open orders (of the partner `nazevDO`, or all); false when none.
    bool Nacti(const QString& nazevDO);
    // Makes order `evidcis` current when it is listed.
    void Nastav(int64_t evidcis);
    // The lines of an order, read in the dialog's transaction.
    void NactiRadky(int64_t evidcis, MemTable& radky);
    // Marks or unmarks the current order.
    void PrepniOznaceni();

    const stock::pohyb::TabulkyObjednavek tabulky;
    MemTable Objednavky{QStringLiteral("OBJ")};
    MemTable Radky{QStringLiteral("RADKY")};
    MemTableModel* ModelObj = nullptr;
    MemTableModel* ModelRadky = nullptr;
    QLabel* LabelPartner = nullptr;
    QLineEdit* EditFiltr = nullptr;
    QTableView* DBGrid1 = nullptr;     // orders
    QTableView* DBGrid2 = nullptr;     // lines of the current order
    QPlainTextEdit* Memo1 = nullptr;   // the marked orders
    QPushButton* btnOznacitVse = nullptr;
    QPushButton* btnZrusitOznaceni = nullptr;
    QPushButton* btnVybrat = nullptr;
    QPushButton* btnVybratOznacene = nullptr;
    QPushButton* btnBezVyberu = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int64_t aktualni() const;
    void ukazRadky();
    void ukazOznacene();
    void filtruj();

    QStringList& seznObj_;
    const int objPTridPol_;
    const bool pokladna_;
    std::unique_ptr<db::Transaction> tr_;
};
