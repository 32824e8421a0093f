#pragma once
// "Výdej materiálu": the issue date and the group to issue, one button a
// choice ("1 - Odpis materiálu", the groups "A"–"I" and "K", "V - Všechny
// skupiny "), also chosen by its key while no edit has the focus; Esc none.
#include <QDate>
#include <QDialog>
#include <QMap>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormVD3 : public QDialog {
    Q_OBJECT
public:
    // `nazvy` the groups' captions by group; `pracovni` the working date.
    TFormVD3(const QMap<QString, QString>& nazvy, const QDate& pracovni, QWidget* parent = nullptr);

    QLabel* Panel1 = nullptr;            // set by the caller
    QLineEdit* EditDatum = nullptr;      // "Datum výdeje"
    QLabel* LabelCas = nullptr;          // shown for an order
    QLineEdit* EditCas = nullptr;        // "Čas výdeje", hh:mm
    std::vector<QPushButton*> volby;     // "1", "A"–"I", "K", "V"
    int zpusob = 0;                      // 0 issue of material, 1 material order

    // The dialog of a material order: its caption, the term's time, no
    // write-off material nor all groups by button; every close keeps to the
    // term's rules.
    void NastavObjednavku();
    QString Cas() const;
    void done(int r) override;

    QChar Volba() const { return volba_; }
    QDate Datum() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void zvol(QChar c);
    QChar volba_;
};
