#pragma once
// "Uložit tiskovou sestavu do PDF souboru": where a previewed report is saved
// as PDF and whether it is encrypted with a password. The caller writes the
// file and remembers the last target of this workstation ("SAVETOPDF1").
#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TFormHDL : public QDialog {
    Q_OBJECT
public:
    explicit TFormHDL(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;   // file name without extension
    QLineEdit* Edit2 = nullptr;   // folder
    QLineEdit* Edit3 = nullptr;   // password (always shown masked)
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* btnDir = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnKonec = nullptr;
    QString fname1;

    // "...": the save chooser proposes the name in the folder; a choice fills both and closes with OK.
    void VyberSoubor();
    // The target: folder, a separator when missing, the name and ".pdf" unless it ends so (any case).
    QString Cil() const;

protected:
    void showEvent(QShowEvent* e) override;
};

// The target of a name in a folder as the dialog builds it.
QString CilUlozeniPdf(const QString& slozka, const QString& jmeno);
