#pragma once
// "Výrobní postup": the choice of one of the routings of a produced item. The
// list has the focus; Enter or "Vybrat" takes the current routing, Esc or
// "Konec (Esc)" leaves without a choice.
#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

class TFormVDA : public QDialog {
    Q_OBJECT
public:
    explicit TFormVDA(QWidget* parent = nullptr);

    QListWidget* ListPostupy = nullptr;
    QPushButton *btnVybrat = nullptr, *btnKonec = nullptr;

    // The routings offered, the first of them current.
    void NastavPostupy(const QStringList& postupy);
    // The current routing; empty when there is none.
    QString Vybrany() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
};

// The routing an item is produced by, of the routings its BOM names: none
// gives an empty text, one is taken as it is, several are offered in
// TFormVDA on the first of them: the routing chosen, or on Esc the last one
// of the list (the one read last).
QString VyberVyrobniPostup(const QStringList& postupy, QWidget* parent = nullptr);
