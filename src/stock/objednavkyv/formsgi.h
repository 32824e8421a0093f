#pragma once
// "Aktualizace stavu objednávek": the delivery date and time, the transport
// and the date the advice was sent of one order issued, each with a box that
// is ticked exactly while its value differs from the stored one. The dialog
// writes nothing; NastavDataObjV writes what is ticked.
#include <QDialog>
#include <cstdint>
#include <memory>
#include "stock/objednavkyv/udajeobjednavkyv.h"

class MemTable;
class QCheckBox;
class QLineEdit;
class QPushButton;

class TFormSGI : public QDialog {
    Q_OBJECT
public:
    explicit TFormSGI(QWidget* parent = nullptr);
    ~TFormSGI() override;

    // The values being edited (P043) and the stored ones (S043): one row each.
    std::unique_ptr<MemTable> P043, S043;

    QLineEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;   // the order's number and supplier, read-only
    QLineEdit *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit5 = nullptr, *DBEdit6 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr;
    QPushButton *btnZapsat = nullptr, *btnKonec = nullptr;

    // Both tables take the order's stored values; the edits show them.
    void Napln(const stock::objednavkyv::UdajeObjednavkyV& u);
    // What the edits hold and which boxes are ticked.
    stock::objednavkyv::UdajeObjednavkyV Udaje() const;
    stock::objednavkyv::ZmenyUdajuV Zmeny() const;

    void FormShow();
    void DBEditChange(QLineEdit* edit);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString pole(QLineEdit* e) const;
    QCheckBox* box(QLineEdit* e) const;
    bool plneni_ = false;
};

// "Aktualizace údajů" of the book: the dialog over order `evidCis` and, on
// "Zapsat", the write of what was ticked. True when something was written.
bool NastavDataObjV(QWidget* rodic, int64_t evidCis);
