#pragma once
// "Děti pracovníka" and "Srážky se mzdy": one small grid dialog over a copy
// of the employee's children or standing deductions while the record is
// entered or corrected. "Uložit" keeps what was typed for the record's write,
// "Neukládat" drops it. The caller gives the columns and their checks; the
// dialog only edits texts.
#include <QDialog>
#include <QSet>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

class TFormMD1 : public QDialog {
    Q_OBJECT
public:
    explicit TFormMD1(QWidget* parent = nullptr);

    QLabel* LabelNadpis = nullptr;     // the employee
    QTableWidget* CRDBGrid1 = nullptr;
    QPushButton *btnUlozit = nullptr, *btnNeukladat = nullptr;

    struct Sloupec {
        QString nazev;         // column of the table (upper case)
        QString titulek;
        bool jenCteni = false;
    };
    // Columns and rows (texts in the columns' order); an empty list starts with an empty row.
    void Priprav(const QString& titulek, const QString& nadpis, const std::vector<Sloupec>& sloupce,
                 const std::vector<QStringList>& radky);
    // The rows with anything typed, texts in the columns' order.
    std::vector<QStringList> Radky() const;

    QString text(int radek, const QString& sloupec) const;
    void nastav(int radek, const QString& sloupec, const QString& text);
    int sloupec(const QString& nazev) const;

    // A cell was changed: the caller's checks and derived values of its row.
    std::function<void(int radek, const QString& sloupec)> poZmene;

    // Enter: the next column that can be written, after the last one the
    // first of the next row, a new row at the end.
    void dalsiBunka();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::vector<Sloupec> sloupce_;
    bool plni_ = false;
};
