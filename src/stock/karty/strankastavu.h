#pragma once
// The page "Stavy a obraty zásob" of the stock-card book: the entries (warehouse
// range, two dates of the stock year, accounting groups, statistical groups),
// the choice of evaluation, the compute button and the result grids. A view:
// the evaluations are the stock service's; the page keeps the last entries per
// user and year and its results for the life of the window.
#include <QSet>
#include <QWidget>
#include <functional>
#include "platform/memtable/memtable.h"
#include "stock/karty/stavyzasob.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QPushButton;
class QTableView;
class MemTableModel;
class TRadioGroup;

class TStrankaStavu : public QWidget {
    Q_OBJECT
public:
    enum Vyhodnoceni { Sklady = 0, UcetniSkupiny = 1, Polozky = 2, StatSkupiny1 = 3 };

    // `oznacene`: the book's marked cards at the moment asked.
    TStrankaStavu(std::function<QStringList()> oznacene, QWidget* parent = nullptr);
    ~TStrankaStavu() override;

    QLineEdit *DBEditA63 = nullptr, *DBEditA64 = nullptr;   // warehouses from - to
    QLineEdit *DBEditA61 = nullptr, *DBEditA62 = nullptr;   // dates from - to
    QLineEdit *DBEditA65 = nullptr, *DBEditA66 = nullptr;   // accounting groups from - to
    QLineEdit* DBEditA67 = nullptr;                         // statistical groups
    QLabel* LabelStat = nullptr;
    TRadioGroup *RadioGroupA60 = nullptr, *RadioGroupA61 = nullptr;   // "Vyhodnotit obraty", "Zobrazit"
    QCheckBox *CheckBoxA61 = nullptr, *CheckBoxA62 = nullptr, *CheckBoxA63 = nullptr, *CheckBoxA64 = nullptr;
    QPushButton* btnVypocetStavu = nullptr;
    QTableView *CRDBGridA61 = nullptr, *CRDBGridA62 = nullptr, *GridSoucty = nullptr;

    MemTable DatA61{QStringLiteral("DatA61")}, DatA62{QStringLiteral("DatA62")}, DatA63{QStringLiteral("DatA63")},
        DatA64{QStringLiteral("DatA64")}, DatA65{QStringLiteral("DatA65")}, Soucty{QStringLiteral("Soucty")};

    // The page's entries as the evaluations take them.
    stock::ZadaniObratu zadani() const;
    // The chosen evaluation is computed; false with the message shown when it could not be.
    void btnVypocetStavuClick();
    void RadioGroupA60Click();
    void NastavSloupceStavu();
    void FiltrujObdobiSkladu();
    void CheckBoxA62Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void prvniZobrazeni();
    void kontrolaPole(QLineEdit* e);
    void ulozZadani(bool cb63);
    void zobrazZadani(const stock::ZadaniObratu& z);
    void prectiSoucty();
    void pohybyPolozky();
    void napojVyber();
    void postavMrizky(QVBoxLayout* v);
    QString klic(const char* pripona) const;

    std::function<QStringList()> oznacene_;
    MemTableModel *modelA61_ = nullptr, *modelA62_ = nullptr, *modelA63_ = nullptr, *modelA64_ = nullptr,
                  *modelA65_ = nullptr, *modelSoucty_ = nullptr;
    bool zobrazeno_ = false;
};
