#pragma once
// The program block: registers the modules' book rules, creates the
// process-wide objects of the program in their order (the data module, the
// main window, the shared-routine form) and
// destroys them in reverse. The main window's first activation runs the
// start-up, which creates the hidden module forms. See shared/globaly.h.
#include <QString>
#include <memory>

class TDataModule1;
class TDataModule2;
class TDataModule3;
class TFormH01;
class TFormH02;
class QTranslator;

class Program {
public:
    Program(const QString& programDir, const QString& parametr);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TDataModule1& dm() const { return *dm_; }
    TFormH01& h01() const { return *h01_; }
    TFormH02& h02() const { return *h02_; }

private:
    // Qt's own texts (the standard buttons, the file dialogs, the edits' menus) in Czech.
    std::unique_ptr<QTranslator> prekladQt_;
    std::unique_ptr<TDataModule1> dm_;
    std::unique_ptr<TDataModule2> dm2_;   // the zip component
    std::unique_ptr<TDataModule3> dm3_;   // the SFTP client
    std::unique_ptr<TFormH01> h01_;
    std::unique_ptr<TFormH02> h02_;
};
